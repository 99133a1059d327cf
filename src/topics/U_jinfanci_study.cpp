/*
 * Runs a multiple-choice practice on the topic's pair table inside a scroll area. showEvent resets
 * the count to 10 and calls buildQuestions, which draws a quiz, lays one block per question down
 * the paper (a question label over a panel of radio options) and fills the answer key. Each option
 * that turns on stores 100 or 0 in its panel's "tag" property. btnkeyClick reads those tags once,
 * places tick or cross markers, locks the options, fills the score panel and shows the key panel
 * on the right. The elapsed time is the chooser's Timer2 and timer2Tag, counted by Timer2Timer
 * into the main window's pnltime, and FormResize places the bands by what is visible.
 */
#include "topics/U_jinfanci_study.h"
#include "shell/Skins.h"

#include "platform/print/WidgetReport.h"
#include "shell/Fonts.h"
#include "shell/U_Main.h"
#include "shell/WheelScroll.h"
#include "topics/Topics.h"
#include "topics/U_zhuanti_choice.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int startColor = 15531729; // a pale green
constexpr int optionPoints = 21;
constexpr int optionPixels = 28;   // 21 points on a 96 dpi screen
constexpr int questionPixels = 29; // 22 points

// The tick or cross drawn by the program when the data folder has no picture.
QPixmap markPicture(bool right)
{
    // 105 px square, the same size btnkeyClick gives its marker labels.
    QPixmap pixmap(105, 105);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(right ? QColor(0x2E, 0xB8, 0x4B) : QColor(0xE5, 0x25, 0x25), 10, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        p.drawPolyline(QPolygonF({QPointF(18, 55), QPointF(42, 80), QPointF(90, 22)}));
    } else {
        p.drawLine(QPointF(25, 25), QPointF(80, 80));
        p.drawLine(QPointF(80, 25), QPointF(25, 80));
    }
    return pixmap;
}

// A plain QWidget paints no background unless autoFillBackground is on, so the palette colour
// alone would not show.
void colour(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel *label(const QString &text, QWidget *parent, const QFont &font, const QString &style)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

// The question label: plays the word's recording when clicked, red under the mouse.
class QuestionLabel : public QLabel
{
public:
    // The callback runs on every mouse release over the label; addBlock passes one that plays the
    // word's recording.
    QuestionLabel(const QString &text, QWidget *parent, std::function<void()> clicked)
        : QLabel(text, parent), m_clicked(std::move(clicked))
    {
        setFont(windowsFont(QStringLiteral("宋体"), questionPixels, true));
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
        paint(QStringLiteral("#008000"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *) override { m_clicked(); }
    void enterEvent(QEnterEvent *) override { paint(QStringLiteral("#FF0000")); }
    void leaveEvent(QEvent *) override { paint(QStringLiteral("#008000")); }

private:
    void paint(const QString &color)
    {
        setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color));
    }
    std::function<void()> m_clicked;
};

} // namespace

Tfrm_jinfanci_study::Tfrm_jinfanci_study(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_jinfanci_study"));
    setWindowTitle(QStringLiteral("专项学习"));
}

// Delegates to the plain constructor, keeps the Topics pointer and builds. With WA_DeleteOnClose,
// close() schedules the deletion.
Tfrm_jinfanci_study::Tfrm_jinfanci_study(Topics &topics, QWidget *parent)
    : Tfrm_jinfanci_study(parent)
{
    m_topics = &topics;
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    keepPaperColours(this);
}

void Tfrm_jinfanci_study::build()
{
    m_background = fromWindowsColor(startColor);
    sbox = new QScrollArea(this);
    sbox->setObjectName(QStringLiteral("sbox"));
    sbox->setFrameShape(QFrame::NoFrame);
    // Always there, so the paper's width does not change under its questions.
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wheel events over the paper reach eventFilter through this, which sends them to
    // scrollByWheel.
    sbox->viewport()->installEventFilter(this);
    // Made without a parent; setWidget hands it to the scroll area.
    paper = new QWidget;
    paper->setObjectName(QStringLiteral("sbox_paper"));
    sbox->setWidget(paper);
    lblbiaoti =
        label(QString(), paper, windowsFont(QStringLiteral("微软雅黑"), 33, true),
              QStringLiteral("QLabel { color: %1; }").arg(fromWindowsColor(2821089).name()));
    lblbiaoti->setObjectName(QStringLiteral("lblbiaoti"));
    lblbiaoti->setAlignment(Qt::AlignCenter);
    lblbiaoti->setGeometry(0, 20, 600, 90);
    buildButtons();
    buildKeyPanel();
    setPaperColor(m_background);
}

void Tfrm_jinfanci_study::buildButtons()
{
    pnl_anniu = new QWidget(this);
    pnl_anniu->setObjectName(QStringLiteral("pnl_anniu"));
    pnl_anniu->resize(358, 77);
    colour(pnl_anniu, m_background);
    const QFont font = windowsFont(QStringLiteral("宋体"), 16, true);
    const std::pair<QPushButton **, const char *> buttons[] = {
        {&btnbg, "背景"}, {&btnprint, "打印"}, {&btnkey, "交卷"}};
    // Buttons 78 wide, 86 apart from x 100: at 100, 186 and 272, the last ending at 350 in the
    // 358-wide panel.
    int x = 100;
    for (auto [button, text] : buttons) {
        *button = new QPushButton(QString::fromUtf8(text), pnl_anniu);
        (*button)->setFont(font);
        (*button)->setGeometry(x, 4, 78, 34);
        (*button)->setCursor(Qt::PointingHandCursor);
        x += 86;
    }
    btnbg->setObjectName(QStringLiteral("btnbg"));
    btnbg->setToolTip(QStringLiteral("点击我，可以更改练习背景"));
    btnprint->setObjectName(QStringLiteral("btnprint"));
    btnkey->setObjectName(QStringLiteral("btnkey"));
    connect(btnbg, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnbgClick);
    connect(btnprint, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnprintClick);
    connect(btnkey, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnkeyClick);
    QLabel *count = label(QStringLiteral("题目数"), pnl_anniu, font, QString());
    count->setGeometry(10, 44, 80, 28);
    x = 100;
    // The tag holds the question count (10, 20 or 30), and tag/10 gives the names rb1 to rb3.
    for (auto [radio, tag] : {std::pair{&rb1, 10}, std::pair{&rb2, 20}, std::pair{&rb3, 30}}) {
        *radio = new QRadioButton(QStringLiteral("%1题").arg(tag), pnl_anniu);
        (*radio)->setObjectName(QStringLiteral("rb%1").arg(tag / 10));
        (*radio)->setProperty("tag", tag);
        (*radio)->setFont(font);
        (*radio)->setGeometry(x, 44, 80, 28);
        connect(*radio, &QRadioButton::clicked, this, [this, r = *radio] { rbClick(r); });
        x += 86;
    }
    // Matches the count of 10 that showEvent sets.
    rb1->setChecked(true);
    // Parented to the window, not the panel, so it stays when btnkeyClick hides the panel.
    btnexit = new QPushButton(QStringLiteral("返回"), this);
    btnexit->setObjectName(QStringLiteral("btnexit"));
    btnexit->setFont(font);
    btnexit->resize(77, 37);
    btnexit->setCursor(Qt::PointingHandCursor);
    connect(btnexit, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnexitClick);
}

void Tfrm_jinfanci_study::buildKeyPanel()
{
    pnlkey = new QWidget(this);
    pnlkey->setObjectName(QStringLiteral("pnlkey"));
    colour(pnlkey, fromWindowsColor(202));
    const QFont head = windowsFont(QStringLiteral("微软雅黑"), 20, true);
    const QFont text = windowsFont(QStringLiteral("宋体"), 18, true);
    const QString white = QStringLiteral("QLabel { color: white; }");
    const QString red = QStringLiteral("QLabel { color: red; }");
    pnlscore = new QWidget(pnlkey);
    pnlscore->setObjectName(QStringLiteral("pnlscore"));
    colour(pnlscore, QColor(0xFF, 0xF8, 0xE1));
    pnlscore->setGeometry(0, 0, 200, 170);
    QLabel *h = label(QStringLiteral("测试情况"), pnlscore, head,
                      QStringLiteral("QLabel { color: white; background: #CA0000; }"));
    h->setAlignment(Qt::AlignCenter);
    h->setGeometry(0, 0, 200, 40);
    // Caption at x 20 and value at x 90, rows 38 px apart from y 50: 50, 88 and 126, inside the
    // 170-px score panel.
    const std::pair<const char *, QLabel **> rows[] = {
        {"成绩：", &lbl_pingjia}, {"做对：", &lbl_right}, {"做错：", &lbl_wrong}};
    int y = 50;
    for (auto [caption, value] : rows) {
        label(QString::fromUtf8(caption), pnlscore, text, QString())->setGeometry(20, y, 70, 34);
        *value = label(QString(), pnlscore, text, red);
        (*value)->setGeometry(90, y, 100, 34);
        y += 38;
    }
    lbl_pingjia->setObjectName(QStringLiteral("lbl_pingjia"));
    lbl_right->setObjectName(QStringLiteral("lbl_right"));
    lbl_wrong->setObjectName(QStringLiteral("lbl_wrong"));
    QLabel *keyHead = label(QStringLiteral("题目答案"), pnlkey, head, white);
    keyHead->setAlignment(Qt::AlignCenter);
    // The key heading sits at 176, so its bottom at 216 is where FormResize puts txtkey.
    keyHead->setGeometry(0, 176, 200, 40);
    txtkey = new QPlainTextEdit(pnlkey);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setReadOnly(true);
    txtkey->setFont(text);
    txtkey->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Zero size and hidden until marking; FormResize gives it width only while it is visible.
    pnlkey->resize(0, 0);
    pnlkey->hide();
}

void Tfrm_jinfanci_study::setPaperColor(const QColor &color)
{
    colour(this, color); // the band of the buttons
    colour(paper, color);
    colour(sbox->viewport(), color);
}

// As in the game window, only programmatic shows reset the practice and draw new questions.
void Tfrm_jinfanci_study::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_topics || event->spontaneous())
        return;
    setPaperColor(m_background);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    m_count = 10;
    rb1->setChecked(true);
    lblbiaoti->setText(QStringLiteral("【") + m_topics->state().listTitle +
                       QStringLiteral("练习】"));
    FormResize();
    buildQuestions();
}

// Stops the chooser's Timer2, so the elapsed clock does not keep counting for a closed window.
void Tfrm_jinfanci_study::closeEvent(QCloseEvent *event)
{
    if (m_topics && m_topics->chooser())
        m_topics->chooser()->Timer2->stop();
    QWidget::closeEvent(event);
}

void Tfrm_jinfanci_study::buildQuestions()
{
    if (!m_topics)
        return;
    // Deletes the previous set's widgets. A marker is null before marking, and deleting null does
    // nothing.
    for (Block &b : blocks) {
        delete b.label;
        delete b.panel;
        delete b.marker;
    }
    blocks.clear();
    // Cleared so that btnkeyClick can mark the new set.
    m_marked = false;
    pnlkey->resize(0, height());
    pnlkey->hide();
    txtkey->clear();
    m_nextTop = lblbiaoti->y() + lblbiaoti->height();
    Tfrm_Main &main = m_topics->main();
    main.pnltime->show();
    // The elapsed count restarts from 0 with each new set.
    if (Tfrm_zhuanti_choice *chooser = m_topics->chooser()) {
        chooser->timer2Tag = 0;
        chooser->Timer2->start();
    }
    pnl_anniu->show();
    // Runs before the blocks are laid out so that the viewport width addBlock reads reflects the
    // shown button band and the hidden key panel.
    FormResize();
    RandomSource &random = main.services().random;
    random.reseed();
    const TopicState &state = m_topics->state();
    const std::optional<PairTable> table = tableOfTopic(state.currentTopic);
    // A topic without a pair table gets no questions and an empty key.
    m_questions = table ? drawQuiz(random, *table, state.range, m_count) : QList<QuizQuestion>();
    QStringList key;
    for (int i = 0; i < m_questions.size(); ++i) {
        addBlock(m_questions[i]);
        key << answerKeyLine(i + 1, m_questions[i].letter());
    }
    txtkey->setPlainText(key.join(QLatin1Char('\n')));
    keepPaperColours(this); // the blocks just made
    // The paper ends 20 px below the last block, and the view returns to the top.
    paper->resize(sbox->viewport()->width(), m_nextTop + 20);
    sbox->verticalScrollBar()->setValue(0);
}

void Tfrm_jinfanci_study::addBlock(const QuizQuestion &q)
{
    const int n = static_cast<int>(blocks.size()) + 1;
    const int w = sbox->viewport()->width();
    Services &services = m_topics->main().services();
    // The recording file is the word plus ".mp3", trimmed. The click callback keeps services by
    // reference.
    const QString hint = (q.word + QStringLiteral(".mp3")).trimmed();
    auto *question =
        new QuestionLabel(QStringLiteral(" %1、%2").arg(n).arg(q.word), paper, [&services, hint] {
            services.audio.play(SoundSlot,
                                services.paths.inFolder(QStringLiteral("DATA\\sound"), hint));
        });
    question->setObjectName(QStringLiteral("lbl%1").arg(n));
    const int labelHeight = question->fontMetrics().height() + 6;
    const QuizBlockLayout layout =
        quizBlockLayout(m_nextTop, w, labelHeight, optionPixels, optionPoints, q.options);
    question->setGeometry(0, layout.labelTop, w - 50, labelHeight);
    auto *panel = new QWidget(paper);
    panel->setObjectName(QStringLiteral("pnl%1").arg(n));
    // The panel's hint holds the right letter and each option's hint its own letter. Toggling one
    // on sets the panel tag to 100 on a match, else 0; with C right, picking B gives 0 and then C
    // gives 100, so the last choice counts.
    panel->setProperty("hint", QString(q.letter()));
    panel->setProperty("tag", 0);
    colour(panel, paper->palette().color(QPalette::Window));
    panel->setGeometry(question->x(), layout.panelTop, layout.panelWidth, layout.panelHeight);
    Block block{question, panel, {}};
    const QFont font = windowsFont(QStringLiteral("宋体"), optionPixels);
    for (int i = 0; i < layout.buttonLefts.size(); ++i) {
        auto *option = new QRadioButton(optionCaption(i, q.options[i]), panel);
        option->setObjectName(QStringLiteral("pnl%1_%2").arg(n).arg(QChar(u'A' + i)));
        option->setProperty("hint", QString(QChar(u'A' + i)));
        option->setFont(font);
        option->setStyleSheet(QStringLiteral("QRadioButton { color: #008000; }"));
        option->setCursor(Qt::PointingHandCursor);
        option->setGeometry(layout.buttonLefts[i], 0, layout.buttonWidths[i], layout.buttonHeight);
        connect(option, &QRadioButton::toggled, panel, [panel, option](bool on) {
            if (on)
                panel->setProperty("tag",
                                   option->property("hint") == panel->property("hint") ? 100 : 0);
        });
        block.options.append(option);
    }
    question->show();
    panel->show();
    blocks.append(block);
    // The next block starts where this one's layout ends.
    m_nextTop = layout.bottom;
}

void Tfrm_jinfanci_study::rbClick(QRadioButton *sender)
{
    if (!m_topics || !sender)
        return;
    if (!m_topics->main().services().dialogs.okCancel(
            QStringLiteral("确定生成测试题目吗？"),
            QStringLiteral("是否生成所选题目数量的测试内容吗？\r\r点击确定，将重新生成测试题。")))
        return;
    // Runs only after the dialog is confirmed; the tag gives the new count.
    m_count = sender->property("tag").toInt();
    buildQuestions();
}

void Tfrm_jinfanci_study::btnkeyClick()
{
    // Marking happens once per set; buildQuestions clears the flag.
    if (!m_topics || m_marked)
        return;
    m_marked = true;
    Tfrm_Main &main = m_topics->main();
    if (Tfrm_zhuanti_choice *chooser = m_topics->chooser())
        chooser->Timer2->stop();
    pnl_anniu->hide();
    pnlkey->resize(200, height());
    pnlkey->show();
    const QString dui = main.services().paths.existing(QStringLiteral("Data\\dui.png"));
    const QString cuo = main.services().paths.existing(QStringLiteral("Data\\cuo.png"));
    QList<bool> answers;
    for (Block &b : blocks) {
        const bool right = b.panel->property("tag").toInt() == 100;
        answers.append(right);
        b.marker = new QLabel(paper);
        b.marker->setObjectName(QStringLiteral("marker%1").arg(answers.size()));
        b.marker->resize(105, 105);
        b.marker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        b.marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QPixmap picture(right ? dui : cuo);
        // Uses the drawn tick or cross when the picture file gives a null pixmap.
        b.marker->setPixmap(picture.isNull() ? markPicture(right) : picture);
        b.marker->setProperty("right", right);
        // Centred horizontally on the panel and drawn over its top: 85 px above it for a right
        // answer and 65 px for a wrong one.
        b.marker->move(b.panel->x() + b.panel->width() / 2, b.panel->y() - 105 + (right ? 20 : 40));
        b.marker->show();
        // The answers stand as marked: a later click changes nothing.
        for (QRadioButton *o : b.options)
            o->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // right, wrong and score come from markQuiz, and the score also picks the spoken verdict.
    const QuizMarks marks = markQuiz(answers);
    lbl_right->setText(QString::number(marks.right) + QStringLiteral("题"));
    lbl_wrong->setText(QString::number(marks.wrong) + QStringLiteral("题"));
    lbl_pingjia->setText(QString::number(marks.score) + QStringLiteral("分"));
    main.services().audio.play(SoundSlot, main.services().paths.resolve(verdictVoice(marks.score)));
    FormResize();
}

void Tfrm_jinfanci_study::btnbgClick()
{
    if (!m_topics)
        return;
    const std::optional<QColor> chosen = m_topics->main().services().dialogs.chooseColor(Qt::white);
    // A cancelled dialog or an invalid colour keeps the current background.
    if (!chosen || !chosen->isValid())
        return;
    m_background = *chosen;
    setPaperColor(m_background);
    colour(pnl_anniu, m_background);
    const int at = sbox->verticalScrollBar()->value();
    sbox->verticalScrollBar()->setValue(100);
    sbox->verticalScrollBar()->setValue(at);
}

platform::print::Report Tfrm_jinfanci_study::report() const
{
    platform::print::Report r;
    r.source = paper;
    r.pageColor = paper->palette().color(QPalette::Window);
    // Computed when the print code asks for it, with one span per block: from the question's top
    // to 25 px below its panel.
    r.blocks = [this] {
        std::vector<platform::print::Span> spans;
        for (const Block &b : blocks)
            spans.push_back({b.label->y(), b.panel->geometry().bottom() + 1 + 25});
        return spans;
    };
    return r;
}

void Tfrm_jinfanci_study::btnprintClick()
{
    if (!m_topics)
        return;
    // Scrolls to the top before previewing the paper.
    sbox->verticalScrollBar()->setValue(0);
    platform::print::ReportCaptions captions;
    captions.previewTitle = QStringLiteral("打印预览");
    captions.documentName = QStringLiteral("Kelvano打印系统");
    captions.creator = QStringLiteral("Kelvano");
    captions.pdfFileName = QStringLiteral("Kelvano打印");
    captions.exportAction = QStringLiteral("导出PDF");
    captions.exportTitle = QStringLiteral("导出PDF文件");
    m_topics->main().services().dialogs.printPreview(report(), captions);
}

void Tfrm_jinfanci_study::btnexitClick()
{
    if (!m_topics)
        return;
    // Keeps the pointer before close() schedules this window's deletion, and stops Timer2 before
    // leaving.
    Topics *topics = m_topics;
    if (Tfrm_zhuanti_choice *chooser = topics->chooser())
        chooser->Timer2->stop();
    close();
    if (Tfrm_zhuanti_choice *chooser = topics->chooser())
        chooser->show();
}

void Tfrm_jinfanci_study::Timer2Timer()
{
    if (!m_topics)
        return;
    Tfrm_zhuanti_choice *chooser = m_topics->chooser();
    if (!chooser)
        return;
    // One tick adds a second to the chooser's tag, which clockText formats for pnltime.
    ++chooser->timer2Tag;
    m_topics->main().pnltime->setText(clockText(chooser->timer2Tag));
}

void Tfrm_jinfanci_study::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrm_jinfanci_study::FormResize()
{
    if (!m_topics)
        return;
    const int W = width(), H = height();
    // The key panel takes 200 px on the right only while visible.
    const int keyWidth = pnlkey->isVisible() ? 200 : 0;
    pnlkey->setGeometry(W - keyWidth, 0, keyWidth, H);
    txtkey->setGeometry(0, 216, 200, std::max(0, H - 216));
    pnl_anniu->move(W - pnl_anniu->width() - 25, 30);
    // The buttons stay in a band of their own above the paper: floating over it
    // they hid the options that scrolled under them.
    const int band = pnl_anniu->isVisibleTo(this) ? pnl_anniu->geometry().bottom() + 5
                     : m_marked                   ? 30 + btnexit->height() + 5
                                                  : 0;
    sbox->setGeometry(0, band, W - keyWidth, std::max(0, H - band));
    // Once marked, 返回 stays in the paper's top right corner and the title keeps
    // clear of it (the score panel takes the window's right edge).
    const int paperWidth = sbox->viewport()->width();
    if (m_marked)
        btnexit->move(paperWidth - btnexit->width() - 25, 30);
    else
        btnexit->move(pnl_anniu->pos());
    btnexit->raise();
    m_topics->placeClock();
    const int titleWidth = pnl_anniu->isVisible() ? W - pnl_anniu->width()
                           : m_marked             ? paperWidth - btnexit->width() - 50
                                                  : W;
    lblbiaoti->setGeometry(0, lblbiaoti->y(), std::max(0, titleWidth), lblbiaoti->height());
    // The paper is widened to the viewport but never narrowed here.
    if (paper->width() < sbox->viewport()->width())
        paper->resize(sbox->viewport()->width(), paper->height());
}

void Tfrm_jinfanci_study::wheelEvent(QWheelEvent *event)
{
    // Accepted, so the wheel event does not travel on to the parent.
    scrollByWheel(*sbox, *event);
    event->accept();
}

bool Tfrm_jinfanci_study::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched == sbox->viewport()) {
        scrollByWheel(*sbox, *static_cast<QWheelEvent *>(event));
        // Returning true consumes the viewport's wheel event so the scroll area does not scroll a
        // second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
