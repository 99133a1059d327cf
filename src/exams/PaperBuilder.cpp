// The build loop, the question header and the picture positions.
#include "exams/PaperBuilder.h"

#include "exams/AnswerKey.h"
#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"

namespace {
// Navy is for paper titles; green and red are the hover colours of lesson titles.
const QColor navy(0x00, 0x00, 0x80);
const QColor green(0x00, 0x80, 0x00);
const QColor red(0xFF, 0x00, 0x00);
} // namespace

PaperBuilder::PaperBuilder(PaperContext context, QObject *parent)
    : QObject(parent), m_ctx(std::move(context))
{
}

QFont PaperBuilder::font(int points, bool bold) const
{
    return windowsFont(m_ctx.fonts.face, pixelsOf(points), bold);
}

QFont PaperBuilder::textFont() const
{
    // Paper text is one point smaller than lesson text.
    return font(lesson() ? m_ctx.fonts.text : m_ctx.fonts.text - 1);
}

BuiltQuestion *PaperBuilder::question(int number)
{
    // The number > 0 test keeps unnumbered questions, which have number 0, from ever being
    // returned.
    for (BuiltQuestion &b : questions)
        if (b.number == number && number > 0)
            return &b;
    return nullptr;
}

qsizetype PaperBuilder::addItem(GradableItem item)
{
    items.append(std::move(item));
    return items.size() - 1;
}

int PaperBuilder::build(const QList<TestQuestion> &qs, int cursor)
{
    questions.reserve(questions.size() + qs.size());
    for (const TestQuestion &q : qs) {
        // Kinds outside range are skipped before any counter moves. Lessons accept kinds 1–11,
        // papers 1–16.
        if (q.kind < 1 || q.kind > (lesson() ? 11 : 16))
            continue;
        BuiltQuestion b;
        b.kind = q.kind;
        b.control = ++controlCounter;
        if (isNumbered(q.kind))
            b.number = ++questionCounter;
        // Recorded before buildOne appends this question's items.
        b.firstItem = items.size();
        cursor = buildOne(q, b, cursor);
        // Kind 12 adds no answer-key line.
        if (q.kind != 12)
            key.append(keyLine(q, b.number));
        questions.append(std::move(b));
    }
    return cursor;
}

int PaperBuilder::buildOne(const TestQuestion &q, BuiltQuestion &b, int y)
{
    // Kind 14, and any other kind in range not listed, goes to buildSection.
    switch (q.kind) {
    case 1:
    case 9:
    case 10:
    case 13:
    case 15:
    case 16:
        return buildBlanks(q, b, y);
    case 2:
    case 3:
        return buildChoiceColumn(q, b, y);
    case 4:
    case 5:
        return buildChoiceRow(q, b, y);
    case 6:
        return buildMatching(q, b, y);
    case 7:
        return buildStrike(q, b, y);
    case 8:
        return buildListen(q, b, y);
    case 11:
        return buildWriting(q, b, y);
    case 12:
        return buildPassage(q, b, y);
    default:
        return buildSection(q, b, y);
    }
}

QString PaperBuilder::soundName(const TestQuestion &q) const
{
    const QString named = q.topicsnd.trimmed();
    // An explicit topic sound is used only if it has at least 5 characters after trimming.
    // Otherwise the title plus ".mp3" is used; for example, "听力" gives "听力.mp3".
    return named.size() >= 5 ? named : (q.bt + QStringLiteral(".mp3")).trimmed();
}

void PaperBuilder::connectTitle(PaperClickLabel *title, const TestQuestion &q)
{
    const QString sound = soundName(q);
    // The sound name is fixed at build time. The callback is looked up at click time, so it may be
    // unset.
    connect(title, &PaperClickLabel::clicked, this, [this, sound] {
        if (m_ctx.titleSound)
            m_ctx.titleSound(sound);
    });
}

PaperBuilder::Header PaperBuilder::header(const TestQuestion &q, BuiltQuestion &b, int y,
                                          int titleWidth)
{
    Header h;
    // Lesson titles use the bold title size; paper titles use the text size minus one point.
    QFont titleFont = lesson() ? font(m_ctx.fonts.title, true) : textFont();
    if (!lesson())
        titleFont.setPixelSize(pixelsOf(m_ctx.fonts.text - 1));
    // A paper's questions carry the numbers of the answer key.
    const bool titled = q.bt.size() > 1;
    // On a lesson the title is " N、" plus the title with the control counter. On a paper it is
    // "第N题", followed by a full-width space and the title when there is one.
    const bool numbered = !lesson() && b.number > 0;
    const bool shown = lesson() || titled || numbered;
    QString text = q.bt;
    if (lesson())
        text = QStringLiteral(" %1、").arg(b.control) + q.bt;
    else if (numbered)
        text = QStringLiteral("第%1题").arg(b.number) +
               (titled ? QStringLiteral("　") + q.bt : QString());
    auto *title = new PaperClickLabel(shown ? text : QString(), m_ctx.paper);
    title->setObjectName(QStringLiteral("lbl_title%1").arg(b.control));
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (lesson())
        title->setHoverColours(green, red);
    else
        title->setTextColour(navy);
    const int lineHeight = QFontMetrics(titleFont).height();
    // An empty title is given zero height and moved 40 pixels up, the size of nextCursor's default
    // gap.
    if (!shown)
        y -= 40;
    const int x = lesson() ? 0 : 20;
    title->setGeometry(x, y, titleWidth, shown ? lineHeight : 0);
    // Only titles that can carry a sound get the click handler; the others show an arrow cursor.
    if (lesson() || titled)
        connectTitle(title, q);
    else
        title->setCursor(Qt::ArrowCursor);
    b.title = title;
    h.y = y;
    // The bottom is one past the label's last row. The stem's x0 is two indents, each the title
    // font's pixel size, past the title's x.
    h.bottom = title->geometry().bottom() + 1;
    h.indent = titleFont.pixelSize();
    h.x0 = x + 2 * h.indent;
    if (q.hasPicture(lesson()))
        h.position = q.item[11];
    return h;
}

QLabel *PaperBuilder::makePicture(const TestQuestion &q, BuiltQuestion &b)
{
    // Without a picturePath callback the label gets an empty path.
    const QString path = m_ctx.picturePath ? m_ctx.picturePath(q.item[12]) : QString();
    b.picture = pictureLabel(path, m_ctx.paper);
    return b.picture;
}

// The stem (already made, b.stem) and the picture placed by the picture position.
// Positions a kind does not support put the picture under the stem.
void PaperBuilder::placeStem(const TestQuestion &q, BuiltQuestion &b, const Header &h)
{
    QWidget *stem = b.stem;
    // The stem starts 20 pixels below the header; with no picture position it stays there.
    const int t0 = h.bottom + 20;
    stem->move(h.x0, t0);
    if (h.position.isEmpty())
        return;
    QLabel *pic = makePicture(q, b);
    const QString &pos = h.position;
    const bool topKind = QList<int>{1, 6, 7, 9, 10, 11, 13, 15, 16}.contains(q.kind);
    // Left: the picture at x 10 and the stem after it. Right: only the picture moves. Top: only
    // for the kinds in topKind, centred for kind 11. Anything else puts the picture under the
    // stem.
    if (pos == QStringLiteral("left")) {
        pic->move(10, t0);
        stem->move(pic->x() + pic->width() + (q.kind == 10 ? 20 : 10), t0);
    } else if (pos == QStringLiteral("right")) {
        pic->move(W() - pic->width() - 30, t0);
    } else if (pos == QStringLiteral("top") && topKind) {
        const int x = q.kind == 11 ? W() / 2 - pic->width() / 2 : h.x0;
        pic->move(x, t0);
        stem->move(h.x0, pic->y() + pic->height() + 20);
    } else { // "bottom", and the fallback
        const bool centred = QList<int>{2, 3, 7, 11, 12}.contains(q.kind);
        const int x = centred ? W() / 2 - pic->width() / 2 : h.x0;
        pic->move(x, stem->y() + stem->height() + (q.kind == 3 ? 20 : 10));
    }
}

int PaperBuilder::nextCursor(const BuiltQuestion &b, int blockBottom, int gap) const
{
    // A picture reaching below the block pushes the next question down.
    if (b.picture)
        blockBottom = std::max(blockBottom, b.picture->y() + b.picture->height());
    return blockBottom + gap;
}
