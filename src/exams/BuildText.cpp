// Kinds 8, 11, 12 and 14: listen and write, free writing, reading passage,
// section heading.
#include "exams/PaperBuilder.h"
#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"
#include "shell/Icons.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

const QColor green(0x00, 0x80, 0x00);
const QColor maroon(0x80, 0x00, 0x00);

QIcon loudspeaker(int side)
{
    return drawnIcon(side, [side](QPainter &p) {
        const qreal s = side / 10.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1e, 0x6f, 0xd9));
        p.drawPolygon(QPolygonF({{1 * s, 3.5 * s},
                                 {3 * s, 3.5 * s},
                                 {5.5 * s, 1 * s},
                                 {5.5 * s, 9 * s},
                                 {3 * s, 6.5 * s},
                                 {1 * s, 6.5 * s}}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x1e, 0x6f, 0xd9), 0.8 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(4 * s, 3 * s, 3 * s, 4 * s), -60 * 16, 120 * 16);
        p.drawArc(QRectF(4 * s, 1.5 * s, 5 * s, 7 * s), -60 * 16, 120 * 16);
    });
}

QLabel *wrappedLabel(const QString &text, const QFont &font, const QColor &colour, int width,
                     QWidget *parent)
{
    QLabel *label = textLabel(text, font, colour, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->resize(width, label->heightForWidth(width));
    return label;
}

} // namespace

int PaperBuilder::buildListen(const TestQuestion &q, BuiltQuestion &b, int y)
{
    // Title sized to its text, same empty-title rule.
    const Header h = header(q, b, y, 0);
    b.title->adjustSize();
    b.title->resize(b.title->width(), b.title->text().isEmpty() ? 0 : b.title->height());
    const int titleBottom = b.title->y() + b.title->height();
    const QFont inputFont = font(m_ctx.fonts.input);
    auto *field = new BlankField(inputFont, m_ctx.paper);
    field->setObjectName(QStringLiteral("txtself_%1").arg(b.control));
    const int height = QFontMetrics(inputFont).height() + 4;
    field->setGeometry((h.indent + 5) * 2, titleBottom + 20,
                       inputFont.pixelSize() * int(q.item[1].size() + 3), height);
    b.blanks[0] = field;
    GradableItem item;
    item.type = ItemType::Blank;
    item.question = b.control;
    item.expected = q.item[1];
    item.exact = lesson();
    item.rect = field->geometry();
    const qsizetype index = addItem(item);
    ++markCount;
    connect(field, &QLineEdit::textChanged, this,
            [this, index](const QString &text) { typeAnswer(items[index], text); });

    auto *speaker = new QToolButton(m_ctx.paper);
    speaker->setObjectName(QStringLiteral("img_speaker%1").arg(b.control));
    speaker->setAutoRaise(true);
    speaker->setIcon(loudspeaker(height));
    speaker->setIconSize(QSize(height - 4, height - 4));
    speaker->setCursor(Qt::PointingHandCursor);
    speaker->setGeometry(field->x() + field->width() + 6, field->y(), height, height);
    const QString sound = (q.item[2].trimmed().isEmpty() ? q.item[1] : q.item[2]).trimmed();
    connect(speaker, &QToolButton::clicked, this, [this, sound] {
        if (m_ctx.speakerSound)
            m_ctx.speakerSound(sound + QStringLiteral(".mp3"));
    });
    return field->y() + field->height() + 40;
}

int PaperBuilder::buildWriting(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const Header h = header(q, b, y, W() - 150);
    if (lesson()) {
        b.title->adjustSize();
        QLabel *note = textLabel(QStringLiteral("(无固定答案)"), font(m_ctx.fonts.title, true),
                                 maroon, m_ctx.paper);
        note->move(b.title->x() + b.title->width() + 2, b.title->y());
    }
    const QString &pos = h.position;
    QLabel *stem = textLabel(q.item[1], textFont(), Qt::black, m_ctx.paper);
    b.stem = stem;
    if (!lesson()) {
        // Wrapped within its width, known once the picture has its place.
        stem->setWordWrap(true);
        stem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    placeStem(q, b, h);
    if (!lesson()) {
        const int pw = b.picture ? b.picture->width() : 0;
        // Every width counted from the stem's own left edge.
        int width = W() - 20 - stem->x();
        if (pos == QStringLiteral("right"))
            width = W() - pw - 40 - stem->x();
        stem->resize(width, stem->heightForWidth(width));
        if (pos == QStringLiteral("bottom"))
            b.picture->move(b.picture->x(), stem->y() + stem->height() + 10);
    }
    auto *box = new QPlainTextEdit(m_ctx.paper);
    box->setObjectName(QStringLiteral("txt_write%1").arg(b.control));
    box->setFont(font(m_ctx.fonts.choice));
    setTextColour(box, green);
    const bool below = pos == QStringLiteral("bottom") && b.picture;
    const int top =
        below ? b.picture->y() + b.picture->height() + 20 : stem->y() + stem->height() + 20;
    const int x = stem->x();
    int width = lesson() ? m_ctx.windowWidth - x - 230 : W() - 2 * x - 20;
    if (pos == QStringLiteral("left"))
        width = W() - b.picture->width() - 30;
    else if (pos == QStringLiteral("right"))
        width = b.picture->x() - x;
    box->setGeometry(x, top, std::max(width, 40), lesson() ? 108 : 300);
    b.blanks[0] = box;
    GradableItem item;
    item.type = ItemType::Writing;
    item.question = b.control;
    item.expected = q.item[2];
    item.rect = box->geometry();
    addItem(item);
    ++markCount;
    const int bottom = box->y() + box->height() + 40;
    if (b.picture && b.picture->y() + b.picture->height() + 20 > bottom)
        return b.picture->y() + b.picture->height() + 20;
    return bottom;
}

int PaperBuilder::buildPassage(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const bool shown = q.bt.size() > 1;
    const QFont titleFont = font(m_ctx.fonts.text + 1);
    QLabel *title = textLabel(shown ? q.bt : QString(), titleFont, maroon, m_ctx.paper);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);
    if (!shown)
        y -= 40;
    title->setGeometry(20, y, W() - 50, shown ? QFontMetrics(titleFont).height() : 0);
    b.title = title;
    const int t0 = title->y() + title->height() + 20;
    const int x0 = 20 + 2 * titleFont.pixelSize();
    const QString pos = q.hasPicture() ? q.item[11] : QString();
    QLabel *pic = pos.isEmpty() ? nullptr : makePicture(q, b);
    int x = 20, width = W() - 40;
    if (pos == QStringLiteral("left")) {
        pic->move(10, t0);
        x = pic->x() + pic->width() + 10;
        width = W() - x - 20;
    } else if (pos == QStringLiteral("right")) {
        // The text ends 10 pixels short of the picture, counted from its own left edge.
        pic->move(W() - pic->width() - 30, t0);
        x = x0;
        width = pic->x() - 10 - x;
    } else if (pic) {
        x = x0;
        width = W() - 20 - x;
    }
    QLabel *body = wrappedLabel(q.item[1], textFont(), Qt::black, std::max(width, 40), m_ctx.paper);
    body->move(x, t0);
    b.stem = body;
    ++markCount;
    if (pic && pos != QStringLiteral("left") && pos != QStringLiteral("right"))
        pic->move(W() / 2 - pic->width() / 2, body->y() + body->height() + 10);
    const int bottom = body->y() + body->height() + 40;
    if (pic && pic->y() + pic->height() + 20 > bottom)
        return pic->y() + pic->height() + 20;
    return bottom;
}

int PaperBuilder::buildSection(const TestQuestion &q, BuiltQuestion &b, int y)
{
    const bool shown = q.bt.size() > 1;
    const QFont headingFont =
        windowsFont(QStringLiteral("微软雅黑"), pixelsOf(m_ctx.fonts.title + 2), true);
    auto *heading = new PaperClickLabel(shown ? q.bt : QString(), m_ctx.paper);
    heading->setObjectName(QStringLiteral("lbl_title%1").arg(b.control));
    heading->setFont(headingFont);
    heading->setTextColour(green);
    heading->adjustSize();
    if (!shown) {
        y -= 40;
        heading->resize(0, 0);
        heading->setCursor(Qt::ArrowCursor);
    } else {
        connectTitle(heading, q);
    }
    heading->move(20, y);
    b.title = heading;
    ++markCount;
    const int bottom = heading->y() + heading->height();
    if (q.item[1].size() <= 1)
        return bottom + 40;
    const QFont introFont = textFont();
    QLabel *intro = textLabel(q.item[1], introFont, Qt::black, m_ctx.paper);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    intro->setGeometry(2 * headingFont.pixelSize() + 20, bottom + 20, m_ctx.windowWidth - 20,
                       QFontMetrics(introFont).height());
    b.stem = intro;
    return intro->y() + intro->height() + 40;
}
