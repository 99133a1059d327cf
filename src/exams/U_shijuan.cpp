/*
 * Shows the comprehensive test. It has a top toolbar with five buttons and a clock at the right
 * end, and a paper headed by the paper name, the grade title and a dotted line. A footer is added
 * when the paper is finished. open stores the paper name and its folder. The first show after open
 * builds the paper from Data\ceshi\<folder>\<name>.xml and starts the timer. It also starts
 * tim_hand when a hand offer is pending. Printing and a second hand-in are both refused once the
 * paper is handed in. An accepted close hides the host pnl_shijuan.
 */
#include "exams/U_shijuan.h"

#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"
#include "shell/Icons.h"
#include "shell/U_Main.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// A 1-px-high frame drawn only as a dotted top border. FormResize gives it its real width later.
QFrame *dottedLine(const char *name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setStyleSheet(QStringLiteral("QFrame { border: none; border-top: 1px dotted #10779E; }"));
    line->resize(100, 1);
    return line;
}

} // namespace

Tfrm_shijuan::Tfrm_shijuan(Tfrm_Main &main, QWidget *parent)
    : PaperWindow(main, PaperMode::Paper, "frm_shijuan", parent)
{
    setWindowTitle(QStringLiteral("《Kelvano》——综合测试"));
    setFont(windowsFont(QStringLiteral("仿宋_GB2312"), 19));
    TOBzhuanti = new QToolBar(this);
    TOBzhuanti->setObjectName(QStringLiteral("TOBzhuanti"));
    TOBzhuanti->setStyleSheet(QStringLiteral(
        "QToolBar { border: none; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #CDF0F7, stop:1 #C6D3EF); }"
        "QToolButton:hover { background: #B4B4DA; }"));
    TOBzhuanti->setIconSize(QSize(32, 32));
    struct ButtonDef
    {
        QToolButton **button;
        const char *name, *icon;
        QString caption;
    } defs[] = {{&btnbg, "btnbg", "paper_bg", QStringLiteral("  背  景  ")},
                {&btnprint, "btnprint", "paper_print", QStringLiteral("  打   印  ")},
                {&ToolButton2, "ToolButton2", "paper_explain", QStringLiteral("说　明")},
                {&btnkey, "btnkey", "paper_key", QStringLiteral("   交  卷   ")},
                {&btnexit, "btnexit", "paper_exit", QStringLiteral("  退  出  ")}};
    for (const ButtonDef &d : defs) {
        // The separator goes only before the exit button, which sets exit apart from the other
        // four.
        if (d.button == &btnexit)
            TOBzhuanti->addSeparator();
        auto *b = new QToolButton(TOBzhuanti);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setText(d.caption);
        b->setIcon(toolbarIcon(QString::fromLatin1(d.icon)));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFont(windowsFont(QStringLiteral("宋体"), 16));
        b->setFixedSize(103, 55);
        TOBzhuanti->addWidget(b);
        *d.button = b;
    }
    pnltime = new QLabel(QStringLiteral("计时开始"), TOBzhuanti);
    pnltime->setObjectName(QStringLiteral("pnltime"));
    pnltime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnltime->setFont(windowsFont(QStringLiteral("微软雅黑"), 19, true));
    setTextColour(pnltime, QColor(0x00, 0x80, 0x00));
    pnltime->setContentsMargins(0, 0, 20, 0);
    // The clock keeps to the right end of the bar: a stretch takes the room
    // between the buttons and it, so that the bar never folds the clock away.
    auto *stretch = new QWidget(TOBzhuanti);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    TOBzhuanti->addWidget(stretch);
    TOBzhuanti->addWidget(pnltime);
    // The toolbar is docked first, 56 px high, and the paper area takes the space below it.
    dock(TOBzhuanti, Dock::Top, 56);
    dockPaperArea();

    connect(btnbg, &QToolButton::clicked, this, &PaperWindow::btnbgClick);
    connect(btnprint, &QToolButton::clicked, this, &Tfrm_shijuan::btnprintClick);
    connect(ToolButton2, &QToolButton::clicked, this, &Tfrm_shijuan::ToolButton2Click);
    connect(btnkey, &QToolButton::clicked, this, &Tfrm_shijuan::btnkeyClick);
    connect(btnexit, &QToolButton::clicked, this, &Tfrm_shijuan::btnexitClick);

    // The heading rows stack as the topic at 0 to 80, the grade title at 80 to 150 and the dotted
    // line at 150.
    lbl_ceshitopic =
        textLabel(QString(), windowsFont(QStringLiteral("微软雅黑"), 33), Qt::black, paper);
    lbl_ceshitopic->setObjectName(QStringLiteral("lbl_ceshitopic"));
    lbl_ceshitopic->setAlignment(Qt::AlignCenter);
    lbl_ceshitopic->setGeometry(0, 0, 600, 80);
    lblbiaoti = textLabel(QString(), windowsFont(QStringLiteral("微软雅黑"), 37), Qt::black, paper);
    lblbiaoti->setObjectName(QStringLiteral("lblbiaoti"));
    lblbiaoti->setAlignment(Qt::AlignCenter);
    lblbiaoti->setGeometry(0, 80, 600, 70);
    shpline = dottedLine("shpline", paper);
    shpline->move(0, 150);
}

void Tfrm_shijuan::open(const QString &paperName, const QString &bookFolder,
                        const QString &gradeTitle)
{
    m_paperName = paperName;
    m_bookFolder = bookFolder;
    lblbiaoti->setText(gradeTitle);
    lbl_ceshitopic->setText(QStringLiteral("【") + paperName + QStringLiteral("】"));
    pnltime->setText(QStringLiteral("计时开始"));
}

void Tfrm_shijuan::showEvent(QShowEvent *event)
{
    PaperWindow::showEvent(event);
    FormShow();
}

void Tfrm_shijuan::FormShow()
{
    // Same guard as a one-time build: nothing happens before open or after the first build.
    if (m_built || m_paperName.isEmpty())
        return;
    m_built = true;
    setPaperColour(fromWindowsColor(paperColour()));
    const QString file = QStringLiteral("Data\\ceshi\\") + m_bookFolder + QLatin1Char('\\') +
                         m_paperName + QStringLiteral(".xml");
    // The questions start 28 px below the dotted line, at 178 with the line at 150.
    if (!buildPaper(file, TestFileKind::Paper, QString(), shpline->y() + 28)) {
        main().services().dialogs.error(QStringLiteral("测试文件丢失或损坏"),
                                        QStringLiteral("没有找到本测试文件！\r"
                                                       "请重新安装软件，或与客服联系。"));
        // m_built stays true, so this window never tries the file again.
        close();
        return;
    }
    txtkey->setFocus();
    Timer1->start();
    pnltime->show();
    FormResize();
    // A pending hand offer in the shared state starts the main window's tim_hand once the paper is
    // up.
    if (main().shared().hand_offer_pending)
        main().tim_hand->start();
}

// Adds three rows at cursor: an empty 33-px row, a dotted line at +33 and the footer from +34 to
// +104. Returns the cursor below the footer. Example: cursor 900 returns 1004.
int Tfrm_shijuan::finishPaper(int cursor)
{
    // The bottom of the paper: an empty row, a dotted line and the footer.
    Label6 = new QLabel(paper);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(0, cursor, paper->width(), 33);
    shp_bot = dottedLine("shp_bot", paper);
    shp_bot->setGeometry(0, cursor + 33, paper->width(), 1);
    lbl_bot = textLabel(QStringLiteral("Kelvano 小学语文同步学习"),
                        windowsFont(QStringLiteral("宋体"), 12), QColor(0x10, 0x77, 0x9E), paper);
    lbl_bot->setObjectName(QStringLiteral("lbl_bot"));
    lbl_bot->setAlignment(Qt::AlignCenter);
    lbl_bot->setGeometry(0, cursor + 34, paper->width(), 70);
    return cursor + 104;
}

void Tfrm_shijuan::resizeEvent(QResizeEvent *event)
{
    PaperWindow::resizeEvent(event);
    FormResize();
}

void Tfrm_shijuan::FormResize()
{
    // Takes the larger of the visible width and the paper's width, so the headings and the footer
    // span whichever is wider.
    const int w = std::max(sbox->viewport()->width(), paper->width());
    for (QWidget *wide : {static_cast<QWidget *>(lblbiaoti), static_cast<QWidget *>(lbl_ceshitopic),
                          static_cast<QWidget *>(shpline), static_cast<QWidget *>(Label6),
                          static_cast<QWidget *>(shp_bot), static_cast<QWidget *>(lbl_bot)})
        if (wide)
            wide->resize(w, wide->height());
}

void Tfrm_shijuan::btnkeyClick()
{
    // handedIn blocks a second marking. Only a notice is shown.
    if (handedIn()) {
        main().services().dialogs.information(QStringLiteral("Kelvano说明！"),
                                              QStringLiteral("交卷后，不能重复再交卷啦！"));
        return;
    }
    handIn();
    FormResize(); // the headings across the paper's new width
    main().services().dialogs.information(
        QStringLiteral("试卷判断说明"),
        QStringLiteral("【特别说明】：\r\r1、在交卷判分时，对答案不固定的题目，软件不会扣分。\r\r"
                       "2、答案不固定题目，会标上“核实”或“请人工给此题判分”。\r\r"
                       " \u3000请根据给出的答案和实际答题情况，进行判断，再确定最后得分。"));
    txtkey->setFocus();
}

void Tfrm_shijuan::btnprintClick()
{
    // After hand-in the paper shows marks, and printing is refused.
    if (handedIn()) {
        main().services().dialogs.information(QStringLiteral("试卷打印说明！"),
                                              QStringLiteral("试卷测试完成后不能再打印了！\r\r\r"
                                                             "请在试卷测试之前进行试卷打印！"));
        return;
    }
    printPaper();
}

void Tfrm_shijuan::ToolButton2Click()
{
    const QString space2 = QStringLiteral("\u3000\u3000");
    main().services().dialogs.information(
        QStringLiteral("试卷判断说明"),
        QStringLiteral("１、因为采用电脑进行判断，有些答案内容不固定，无\r\r") + space2 +
            QStringLiteral("法准确判断。这种题在评卷时不会扣分，会在题目\r\r") + space2 +
            QStringLiteral("答案区标上“核实”或“请人工给此题判分”。\r\r\r"
                           "２、遇到答案不固定的题目，请孩子或家长根据我们给\r\r") +
            space2 + QStringLiteral("出的参考答案进行相应评判！"));
}

void Tfrm_shijuan::btnexitClick()
{
    close();
}

void Tfrm_shijuan::closeEvent(QCloseEvent *event)
{
    // The timer stops even when the base class rejects the close.
    Timer1->stop();
    PaperWindow::closeEvent(event);
    // Only the pnl_shijuan host is hidden. Any other parent stays as it is.
    if (event->isAccepted() && parentWidget() &&
        parentWidget()->objectName() == QStringLiteral("pnl_shijuan"))
        parentWidget()->hide();
}

// The time goes to this window's own toolbar clock, not to the main window's pnltime.
void Tfrm_shijuan::showTime(const QString &text)
{
    pnltime->setText(text);
}

int &Tfrm_shijuan::paperColour()
{
    // The full-paper colour is kept apart from the lesson test's colour.
    return main().shared().full_paper_color;
}

QStringList Tfrm_shijuan::headingLines() const
{
    // Two heading lines, in this order: the topic, then the grade title.
    return {lbl_ceshitopic->text(), lblbiaoti->text()};
}
