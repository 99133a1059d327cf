#include "exams/PaperWindow.h"
#include "shell/Skins.h"

#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"
#include "shell/U_Main.h"
#include "shell/WheelScroll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {
const QColor keyRed(0xCA, 0x00, 0x00);
const QColor scoreBack(0xEF, 0xF5, 0xFB);
// The results panel's width at the window's right after hand-in.
constexpr int resultsPanelWidth = 200;
// What the big marks keep clear of: every text, picture and control on the paper
// (a label by the extent of its text), and each question's stretch of the paper.
MarkRoom markRoom(const PaperBuilder &builder, int visibleWidth)
{
    MarkRoom room;
    room.right = visibleWidth;
    QWidget *paper = builder.context().paper;
    for (QWidget *w : paper->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->objectName() == QStringLiteral("mark"))
            continue;
        if (qobject_cast<MatchingPanel *>(w)) { // its items and the lines between them
            room.taken.append(drawnExtent(w));
            continue;
        }
        const QList<QAbstractButton *> options =
            w->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
        if (!options.isEmpty()) {
            for (const QAbstractButton *o : options) // options by their text, not their row
                room.taken.append(QRect(w->pos() + o->pos(), o->sizeHint().boundedTo(o->size())));
            continue;
        }
        room.taken.append(drawnExtent(w));
    }
    const QList<BuiltQuestion> &qs = builder.questions;
    for (qsizetype i = 0; i < qs.size(); ++i) {
        const int top = qs[i].title ? qs[i].title->y() : 0;
        const int bottom =
            i + 1 < qs.size() && qs[i + 1].title ? qs[i + 1].title->y() : paper->height();
        room.questions.insert(qs[i].control, {top, std::max(top, bottom)});
    }
    return room;
}

// The right edge of what the paper shows: its width must reach it, so that
// the child can scroll to all of it. The rules and headings across the whole
// paper follow its width and do not count.
int drawnRight(const QWidget *paper)
{
    int right = 0;
    for (const QWidget *w : paper->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !(w->x() == 0 && w->width() >= paper->width()))
            right = std::max(right, drawnExtent(w).right() + 1);
    return right;
}

} // namespace

QString elapsedText(int seconds)
{
    auto two = [](int n) { return (QStringLiteral("0") + QString::number(n)).right(2); };
    return QStringLiteral("用时：") + two(seconds / 60) + QStringLiteral("分") + two(seconds % 60) +
           QStringLiteral("秒");
}

PaperWindow::PaperWindow(Tfrm_Main &main, PaperMode mode, const char *name, QWidget *parent)
    : Panel(name, parent), m_main(main), m_mode(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    sbox = new QScrollArea(this);
    sbox->setObjectName(QStringLiteral("sbox"));
    sbox->setFrameShape(QFrame::NoFrame);
    // The paper is as wide as the scroll box's inside, which must not change when
    // the paper turns out taller than the window: the vertical bar is always
    // there. After hand-in the results panel takes room from the right, and the
    // horizontal bar lets the child reach the marks there.
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    paper = new QWidget;
    paper->setObjectName(QStringLiteral("paper"));
    paper->setAutoFillBackground(true);
    sbox->setWidget(paper);
    sbox->setWidgetResizable(false);
    buildResultsPanel();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &PaperWindow::Timer1Timer);
    qApp->installEventFilter(this);
    keepPaperColours(this);
}

PaperWindow::~PaperWindow() = default;

void PaperWindow::buildResultsPanel()
{
    pnlkey = new Panel("pnlkey", this);
    pnlkey->setColor(keyRed);
    pnlkey->hide(); // width 0 until hand-in
    pnlscore = new Panel("pnlscore", pnlkey);
    pnlscore->setColor(scoreBack);
    const bool paperKind = m_mode == PaperMode::Paper;
    const QFont face = windowsFont(QStringLiteral("微软雅黑"), 16);
    const QFont big = windowsFont(QStringLiteral("微软雅黑"), 20, true);
    auto label = [&](const char *name, const QString &text, QWidget *parent, const QFont &font,
                     const QColor &colour) {
        QLabel *l = textLabel(text, font, colour, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label4 = label("Label4", QStringLiteral("测试情况"), pnlscore, big, Qt::black);
    Label4->setGeometry(0, 8, 200, 36);
    Label4->setAlignment(Qt::AlignCenter);
    const QString captions[] = {paperKind ? QStringLiteral("成　绩：") : QStringLiteral("成绩："),
                                paperKind ? QStringLiteral("做　对：") : QStringLiteral("做对："),
                                paperKind ? QStringLiteral("做　错：") : QStringLiteral("做错："),
                                QStringLiteral("需核实：")};
    QLabel **captionLabels[] = {&Label3, &Label5, &Label1, &Label9};
    QLabel **valueLabels[] = {&lbl_pingjia, &lbl_right, &lbl_wrong, &lbl_heshi};
    const char *captionNames[] = {"Label3", "Label5", "Label1", "Label9"};
    const char *valueNames[] = {"lbl_pingjia", "lbl_right", "lbl_wrong", "lbl_heshi"};
    const int rows = paperKind ? 4 : 3;
    for (int i = 0; i < rows; ++i) {
        const int y = 52 + i * 38;
        *captionLabels[i] = label(captionNames[i], captions[i], pnlscore, face, Qt::black);
        (*captionLabels[i])->move(18, y);
        *valueLabels[i] = label(valueNames[i], QString(), pnlscore, big,
                                i == 3 ? QColor(Qt::blue) : QColor(Qt::red));
        (*valueLabels[i])->setGeometry(100, y - 4, 96, 32);
    }
    pnlkey->dock(pnlscore, Panel::Dock::Top, paperKind ? 215 : 172);
    Label2 = label("Label2", QStringLiteral("题目答案"), pnlkey, big, Qt::white);
    Label2->setAlignment(Qt::AlignCenter);
    pnlkey->dock(Label2, Panel::Dock::Top, 40);
    txtkey = new QPlainTextEdit(pnlkey);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    txtkey->setReadOnly(true);
    txtkey->setFont(face);
    txtkey->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtkey->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #EFF5FB; }"));
    pnlkey->dock(txtkey, Panel::Dock::Fill);
}

void PaperWindow::dockPaperArea()
{
    dock(pnlkey, Dock::Right, resultsPanelWidth);
    dock(sbox, Dock::Fill);
}

void PaperWindow::setPaperColour(const QColor &colour)
{
    for (QWidget *w : {static_cast<QWidget *>(paper), sbox->viewport()}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, colour);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

bool PaperWindow::buildPaper(const QString &relativePath, TestFileKind kind, const QString &key,
                             int cursor)
{
    const Services &services = m_main.services();
    const TestFile file = loadTestFile(services.paths.existing(relativePath), kind, key);
    if (!file.ok)
        return false;
    PaperContext ctx;
    ctx.paper = paper;
    ctx.mode = m_mode;
    const SharedState &s = m_main.shared();
    ctx.fonts = {s.paper_font_name,   s.paper_title_size, s.paper_text_size,
                 s.paper_choice_size, s.paper_check_size, s.paper_input_size};
    // The questions keep out of the strip the results panel takes at hand-in:
    // nothing of the paper then lies under the panel.
    ctx.width = std::max(resultsPanelWidth, sbox->viewport()->width() - resultsPanelWidth);
    ctx.windowWidth = width();
    ctx.picturePath = [&services](const QString &name) {
        return services.paths.inFolder(QStringLiteral("Data\\TestPicture"), name);
    };
    ctx.titleSound = [this](const QString &name) {
        if (m_main.shared().cur_volume >= 5)
            return;
        const QString path = m_main.services().paths.inFolder(QStringLiteral("DATA\\sound"), name);
        if (!path.isEmpty())
            m_main.services().audio.play(SoundSlot, path);
    };
    ctx.speakerSound = [this](const QString &name) {
        const QString path = m_main.services().paths.inFolder(QStringLiteral("DATA\\sound"), name);
        if (!path.isEmpty())
            m_main.services().audio.play(SoundSlot, path);
    };
    const int paperWidth = sbox->viewport()->width();
    paper->resize(paperWidth, cursor);
    m_builder = std::make_unique<PaperBuilder>(ctx, this);
    m_questions = file.questions;
    const int bottom = finishPaper(m_builder->build(file.questions, cursor));
    paper->resize(paperWidth, bottom);
    // Controls made on a paper already on screen show once told to; the hidden
    // blanks were told otherwise.
    for (QWidget *child : paper->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    paper->resize(std::max(paperWidth, drawnRight(paper)), bottom);
    txtkey->setPlainText(m_builder->key.join(QLatin1Char('\n')));
    keepPaperColours(this); // the questions just made
    return true;
}

void PaperWindow::Timer1Timer()
{
    ++m_elapsed;
    showTime(elapsedText(m_elapsed));
}

void PaperWindow::handIn()
{
    Timer1->stop();
    m_handedIn = true;
    pnlkey->show();
    const PaperItems noItems;
    const PaperItems &items = m_builder ? m_builder->items : noItems;
    const DataPaths &paths = m_main.services().paths;
    MarkSizes sizes;
    for (auto [file, size] : {std::pair{QStringLiteral("Data\\hslarge.png"), &sizes.hslarge},
                              std::pair{QStringLiteral("Data\\nokey.png"), &sizes.nokey},
                              std::pair{QStringLiteral("Data\\dsmall.png"), &sizes.small},
                              std::pair{QStringLiteral("Data\\dui.png"), &sizes.large}}) {
        const QPixmap picture(paths.existing(file));
        if (!picture.isNull())
            *size = picture.size();
    }
    // The results panel takes its room now, before the marks find theirs; the
    // paper gives up the strip its questions kept free for it.
    realign();
    if (m_builder)
        paper->resize(std::max(m_builder->context().width, sbox->viewport()->width()),
                      paper->height());
    const MarkRoom room = m_builder ? markRoom(*m_builder, sbox->viewport()->width()) : MarkRoom{};
    m_result = m_mode == PaperMode::Paper ? markPaper(items, sizes, room)
                                          : markLessonTest(items, width(), sizes, room);
    placeMarks();
    // Only what runs past the questions' width (a stem is never wrapped) is
    // reached by scrolling sideways.
    paper->resize(std::max(paper->width(), drawnRight(paper)), paper->height());
    lbl_right->setText(QString::number(m_result.right) + QStringLiteral("题"));
    lbl_wrong->setText(QString::number(m_result.wrong) + QStringLiteral("题"));
    if (lbl_heshi) // papers only
        lbl_heshi->setText(QString::number(m_result.verify) + QStringLiteral("题"));
    lbl_pingjia->setText(m_result.scored ? QString::number(m_result.score) + QStringLiteral("分")
                                         : QStringLiteral("不计分"));
    if (!m_result.verdict.isEmpty()) {
        const QString path = paths.resolve(QStringLiteral("DATA\\sndsoft\\") + m_result.verdict);
        if (!path.isEmpty())
            m_main.services().audio.play(SoundSlot, path);
    }
}

void PaperWindow::placeMarks()
{
    const DataPaths &paths = m_main.services().paths;
    for (const MarkPicture &m : std::as_const(m_result.marks)) {
        auto *mark = new QLabel(paper);
        mark->setObjectName(QStringLiteral("mark"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPixmap picture(paths.existing(m.file));
        if (!picture.isNull() && picture.size() != m.size)
            picture = picture.scaled(m.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        mark->setPixmap(picture);
        mark->setGeometry(QRect(m.pos, m.size));
        mark->setProperty("file", m.file);
        mark->show();
        mark->raise();
        m_marks.append(mark);
    }
}

bool PaperWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && isVisible() && (w == this || isAncestorOf(w))) {
            // The answer key scrolls itself; the paper's bar takes the wheel it is
            // handed here; everything else scrolls the paper.
            if (pnlkey->isAncestorOf(w) || w == sbox->verticalScrollBar())
                return Panel::eventFilter(watched, event);
            scrollByWheel(*sbox, *static_cast<QWheelEvent *>(event));
            return true;
        }
    }
    return Panel::eventFilter(watched, event);
}
