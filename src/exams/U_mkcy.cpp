/*
 * Shows the per-lesson test on the shared paper window in lesson mode. The constructor builds a
 * red heading and three buttons. open stores the bank name and the lesson key. The first show
 * after open builds the paper from Data\xml\<bank>.xml for that key, so open must run before the
 * window is shown. Handing in hides the buttons and lets the heading take the full width again.
 * The clock is the main window's pnltime, which FormResize keeps at the right end of the status
 * bar.
 */
#include "exams/U_mkcy.h"

#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"
#include "shell/Icons.h"
#include "shell/U_Main.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

Tfrm_mkcy::Tfrm_mkcy(Tfrm_Main &main, QWidget *parent)
    : PaperWindow(main, PaperMode::Lesson, "frm_mkcy", parent)
{
    setWindowTitle(QStringLiteral("每课测验"));
    setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 19));
    dockPaperArea();
    lblbiaoti = new QLabel(paper);
    lblbiaoti->setObjectName(QStringLiteral("lblbiaoti"));
    lblbiaoti->setFont(windowsFont(QStringLiteral("微软雅黑"), 33, true));
    lblbiaoti->setAlignment(Qt::AlignCenter);
    setTextColour(lblbiaoti, QColor(0xCC, 0x00, 0x00));
    lblbiaoti->setGeometry(0, 0, 600, 89);
    struct ButtonDef
    {
        QPushButton **button;
        const char *name, *icon;
        QString caption;
        int width;
    } defs[] = {{&btnkey, "btnkey", "paper_key", QStringLiteral("交卷"), 83},
                {&btnprint, "btnprint", "paper_print", QStringLiteral("打印"), 83},
                {&btnbg, "btnbg", "paper_bg", QStringLiteral("背景"), 77}};
    for (const ButtonDef &d : defs) {
        *d.button = new QPushButton(toolbarIcon(QString::fromLatin1(d.icon)), d.caption, this);
        (*d.button)->setObjectName(QString::fromLatin1(d.name));
        (*d.button)->setFont(windowsFont(QStringLiteral("宋体"), 16));
        (*d.button)->resize(d.width, 37);
    }
    btnbg->setToolTip(QStringLiteral("点击我，可以更改试卷背景"));
    connect(btnkey, &QPushButton::clicked, this, &Tfrm_mkcy::btnkeyClick);
    connect(btnprint, &QPushButton::clicked, this, &Tfrm_mkcy::btnprintClick);
    connect(btnbg, &QPushButton::clicked, this, &PaperWindow::btnbgClick);
    // Places the buttons against the window's current width and sets the heading's first layout.
    FormResize();
}

void Tfrm_mkcy::open(const QString &heading, const QString &bankName, const QString &lessonKey)
{
    lblbiaoti->setText(QStringLiteral("【") + heading + QStringLiteral("】测验"));
    m_bankName = bankName;
    m_key = lessonKey;
}

void Tfrm_mkcy::showEvent(QShowEvent *event)
{
    PaperWindow::showEvent(event);
    FormShow();
}

void Tfrm_mkcy::FormShow()
{
    // Shows after the first one, and shows before open, do nothing. A show with no bank name
    // leaves m_built false, so a later show after open still builds the paper.
    if (m_built || m_bankName.isEmpty())
        return;
    m_built = true;
    setPaperColour(fromWindowsColor(paperColour()));
    move(0, 0);
    pnlkey->hide();
    txtkey->clear();
    // The heading's height is the starting offset, so the questions begin below the red heading.
    if (!buildPaper(QStringLiteral("Data\\xml\\") + m_bankName + QStringLiteral(".xml"),
                    TestFileKind::LessonBank, m_key, lblbiaoti->height())) {
        main().services().dialogs.error(
            QStringLiteral("题库文件丢失或损坏"),
            QStringLiteral("没有找到题库文件（或者是您的题库结构已经损坏）！\r"
                           "请重新安装软件，或与客服联系。"));
        // m_built is already true, so a failed build is never retried by this window.
        close();
        return;
    }
    // Once the paper exists, the heading spans the paper's width.
    lblbiaoti->resize(paper->width(), lblbiaoti->height());
    btnkey->move(width() - 125, 32);
    btnkey->show();
    txtkey->setFocus();
    Timer1->start();
    main().pnltime->show();
    main().pnltime->raise();
    FormResize();
}

void Tfrm_mkcy::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    PaperWindow::hideEvent(event);
}

void Tfrm_mkcy::resizeEvent(QResizeEvent *event)
{
    PaperWindow::resizeEvent(event);
    FormResize();
}

void Tfrm_mkcy::FormResize()
{
    btnkey->move(width() - 125, 32);
    btnprint->move(btnkey->x() - btnprint->width() - 20, 32);
    btnbg->move(btnprint->x() - btnbg->width() - 20, 32);
    for (QPushButton *b : {btnkey, btnprint, btnbg})
        b->raise();
    Tfrm_Main &w = main();
    const QRect bar = w.statusBar()->geometry();
    // Pins the clock to the status bar's right edge, 1 px in from its top and bottom. Example: a
    // bar with right edge 799 and a clock 120 wide puts the clock at x 680.
    w.pnltime->setGeometry(bar.right() + 1 - w.pnltime->width(), bar.top() + 1, w.pnltime->width(),
                           bar.height() - 2);
    // The heading is centred across the window; while the buttons are up, a
    // heading that would run under them is centred in the room left of them.
    int headingWidth = std::max(width(), paper->width());
    if (!btnbg->isHidden()) {
        const int room = btnbg->x() - 10;
        const int text = lblbiaoti->fontMetrics().horizontalAdvance(lblbiaoti->text());
        // The centred text ends at (headingWidth + text) / 2. Example: a window 800 wide with text
        // 300 and btnbg at x 450 gives room 440. Since 550 > 440, the width becomes 440 and the
        // text spans 70 to 370, which stays clear of the buttons.
        if ((headingWidth + text) / 2 > room)
            headingWidth = std::max(room, text);
    }
    lblbiaoti->setGeometry(0, 0, headingWidth, lblbiaoti->height());
}

void Tfrm_mkcy::btnkeyClick()
{
    // Hiding the buttons makes hand-in a one-time action. With btnbg hidden, FormResize also stops
    // narrowing the heading.
    for (QPushButton *b : {btnkey, btnprint, btnbg})
        b->hide();
    handIn();
    FormResize(); // the heading has the whole width again
    // When nothing in the test could be marked, the learner is told to check the answers by hand.
    if (!result().scored)
        main().services().dialogs.information(
            QStringLiteral("每课测验说明！"),
            QStringLiteral("这一课的测验里没有能判断对错的题目，所以不计成绩。\r"
                           "请对照右边的题目答案，自己检查一下吧！"));
    txtkey->setFocus();
}

void Tfrm_mkcy::btnprintClick()
{
    printPaper();
}

void Tfrm_mkcy::showTime(const QString &text)
{
    main().pnltime->setText(text);
}

// Returns a reference into the shared state, so a colour stored through it lasts beyond this
// window.
int &Tfrm_mkcy::paperColour()
{
    return main().shared().lesson_paper_color;
}

QStringList Tfrm_mkcy::headingLines() const
{
    return {lblbiaoti->text()};
}
