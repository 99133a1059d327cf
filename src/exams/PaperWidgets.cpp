/*
 * Puts together the paper's small controls and helpers. PaperClickLabel turns a left release
 * inside it into clicked(), swaps hover colours and draws a strike stroke. StemLabel works out
 * every character's x position and its runs once, at construction; painting and columnX() only
 * read them. MatchingPanel draws the lines it is handed. BlankField and MarkList set their look up
 * front. setTextColour keeps one shared palette cache for all widgets, and drawnExtent measures
 * what a control visibly covers on its parent.
 */
#include "exams/PaperWidgets.h"

#include "shell/Fonts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PaperClickLabel::PaperClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PaperClickLabel::setHoverColours(const QColor &normal, const QColor &hover)
{
    m_normal = normal;
    m_hover = hover;
    setTextColour(normal);
}

void PaperClickLabel::setTextColour(const QColor &colour)
{
    ::setTextColour(this, colour);
}

void PaperClickLabel::setStruck(bool struck)
{
    // Returns early so setting the same state again costs no repaint.
    if (m_struck == struck)
        return;
    m_struck = struck;
    update();
}

void PaperClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_struck)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the label's height but is never thinner than 3 pixels: a 40-pixel
    // label gets a 4-pixel pen.
    const qreal pen = std::max(3.0, height() / 10.0);
    p.setPen(QPen(QColor(0xFF, 0x00, 0x00), pen, Qt::SolidLine, Qt::RoundCap));
    // Insets by the pen width at the sides and by a fifth of the height at top and bottom, so the
    // round caps stay inside. For height 40 the stroke runs from y 32 up to y 8.
    const QRectF r = QRectF(rect()).adjusted(pen, height() * 0.2, -pen, -height() * 0.2);
    p.drawLine(r.bottomLeft(), r.topRight());
}

void PaperClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PaperClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    // Without setHoverColours both colours are invalid, so hovering leaves the text colour as it
    // is.
    if (m_hover.isValid())
        setTextColour(m_hover);
}

void PaperClickLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (m_normal.isValid())
        setTextColour(m_normal);
}

bool isLatinLetter(QChar c)
{
    // ASCII, the Latin letters with tone marks (ā á ǎ à ü ǘ …), combining marks and
    // the pinyin ɑ and ɡ; not × or ÷, nor ①, √, “ or —, which Chinese text sets
    // in full cells.
    const char16_t u = c.unicode();
    // The space itself (0x20) is excluded, so a run can only start on a letter and the spaces
    // after a run's end take full cells.
    return (u > 0x20 && u < 0x7F) || (u >= 0xC0 && u <= 0x24F && u != 0xD7 && u != 0xF7) ||
           (u >= 0x300 && u <= 0x36F) || u == 0x251 || u == 0x261;
}

QFont pinyinFont(int pixelSize)
{
    return windowsFont(QStringLiteral("Andika"), pixelSize);
}

// A font sized in points has no pixel size, so the cell falls back to 1. For a 24-pixel font the
// pitch is 42 and the Latin face is 19 pixels.
StemLabel::StemLabel(const QString &text, const QFont &font, QWidget *parent)
    : QWidget(parent), m_cell(std::max(1, font.pixelSize())), m_pitch(m_cell * 7 / 4),
      m_latin(pinyinFont(std::max(1, font.pixelSize() * 4 / 5)))
{
    setFont(font);
    const QFontMetrics latin(m_latin);
    int widest = 0;
    // Dropping a trailing carriage return lets CRLF text lay out like LF text.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QList<int> xs;
        QList<Run> runs;
        int x = 0;
        // xs gets one entry per character plus one for the line's end, so xs[run.to] is always
        // valid.
        for (qsizetype i = 0; i < line.size();) {
            Run run{int(i), int(i), isLatinLetter(line.at(i))};
            if (!run.latin) {
                xs.append(x);
                x += m_cell;
                run.to = int(++i);
            } else {
                // Spaces inside a run of letters belong to it ("bú yào").
                qsizetype end = i;
                while (end < line.size() &&
                       (isLatinLetter(line.at(end)) || line.at(end) == QLatin1Char(' ')))
                    ++end;
                // Trims trailing spaces back off the run but keeps at least its first letter.
                while (end > i + 1 && line.at(end - 1) == QLatin1Char(' '))
                    --end;
                for (qsizetype k = i; k < end; ++k)
                    xs.append(x + latin.horizontalAdvance(line.mid(i, k - i)));
                const int width = latin.horizontalAdvance(line.mid(i, end - i));
                // Rounds the run up to whole cells so later characters stay on the cell grid: 50
                // pixels in 24-pixel cells takes 72.
                x += (width + m_cell - 1) / m_cell * m_cell; // whole cells
                run.to = int(end);
                i = end;
            }
            runs.append(run);
        }
        xs.append(x);
        widest = std::max(widest, x);
        m_lines.append(line);
        m_x.append(xs);
        m_runs.append(runs);
    }
    // Empty text still splits into one empty line, so the height is never below one cell. Three
    // lines at cell 24 and pitch 42 give 84 + 24 = 108.
    resize(widest, rowTop(int(m_lines.size()) - 1) + m_cell);
    // Clicks pass through the stem to the blank fields laid over it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int StemLabel::columnX(int row, int column) const
{
    if (row < 0 || row >= m_x.size())
        return column * m_cell;
    const QList<int> &xs = m_x[row];
    if (column < xs.size())
        return xs[column];
    // Each column past the line's end adds one cell. Three Chinese characters at cell 24 give xs
    // 0, 24, 48, 72, and column 4 lies at 96.
    return xs.last() + (column - int(xs.size()) + 1) * m_cell;
}

void StemLabel::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect dirty = event->rect();
    // Rows are found from the dirty rectangle. Starting one cell higher makes sure a row that only
    // partly overlaps the top is still drawn.
    const int first = std::max(0, (dirty.top() - m_cell) / m_pitch);
    const int last = std::min(int(m_lines.size()) - 1, dirty.bottom() / m_pitch);
    for (int row = first; row <= last; ++row) {
        const QString &line = m_lines[row];
        const QList<int> &xs = m_x[row];
        const int y = rowTop(row);
        for (const Run &run : m_runs[row]) {
            const int left = xs[run.from], right = xs[run.to];
            // Runs wholly outside the dirty rectangle are skipped.
            if (right < dirty.left() || left > dirty.right())
                continue;
            if (run.latin) {
                p.setFont(m_latin);
                // A Latin run is drawn left-aligned in its rounded-up width, so any spare part of
                // its last cell stays blank.
                p.drawText(QRect(left, y, right - left, m_cell), Qt::AlignLeft | Qt::AlignVCenter,
                           line.mid(run.from, run.to - run.from));
            } else {
                p.setFont(font());
                // Every other character is centred alone in its square cell.
                p.drawText(QRect(left, y, m_cell, m_cell), Qt::AlignCenter,
                           QString(line.at(run.from)));
            }
        }
    }
}

MatchingPanel::MatchingPanel(QWidget *parent) : QWidget(parent)
{
}

void MatchingPanel::addLine(const QLine &line)
{
    m_lines.append(line);
    update();
}

void MatchingPanel::clearLines()
{
    m_lines.clear();
    update();
}

void MatchingPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    for (const QLine &line : std::as_const(m_lines))
        p.drawLine(line);
}

namespace {
const QColor blankRed(0xFF, 0x00, 0x00);
} // namespace

BlankField::BlankField(const QFont &font, QWidget *parent) : QLineEdit(parent)
{
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    QPalette pal = palette();
    // Clear base, window and button roles let the paper show through the field.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        pal.setColor(role, Qt::transparent);
    pal.setColor(QPalette::Text, blankRed);
    setPalette(pal);
    // A skin's style sheet would paint the field in the skin's dark base: the
    // field stays clear, so the answer stands on the paper.
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
}

void BlankField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setPen(blankRed);
    // The underline sits on the field's bottom pixel row.
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

MarkList::MarkList(const QFont &font, const QColor &textColour, QWidget *parent) : QComboBox(parent)
{
    setFont(font);
    addItems({QStringLiteral("×"), QStringLiteral("√")});
    // Index -1 leaves the list with no mark chosen until the child picks one.
    setCurrentIndex(-1);
    setTextColour(this, textColour);
}

bool MarkList::hasPopup() const
{
    // The item view is a descendant only once view() has made the drop-down, so this tells whether
    // it exists yet.
    return findChild<QAbstractItemView *>() != nullptr;
}

void MarkList::changeEvent(QEvent *event)
{
    // Before the drop-down exists a new font needs only a new size; the list
    // takes the font when it is made (showPopup).
    if (event->type() == QEvent::FontChange && !hasPopup()) {
        // Skipping QComboBox's handling keeps the drop-down from being made. updateGeometry asks
        // for a new size for the new font.
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}

void MarkList::showPopup()
{
    QAbstractItemView *list = view(); // made here the first time
    // The drop-down gets the list's font only when they differ, and doItemsLayout lays its rows
    // out again in that font.
    if (QWidget *popup = list->parentWidget(); popup && popup->font() != font()) {
        popup->setFont(font());
        list->doItemsLayout();
    }
    QComboBox::showPopup();
}

int pixelsOf(int pointSize)
{
    // Converts points to pixels at 96 dpi, rounded to the nearest: 10 pt gives 996 / 72 = 13 and
    // 11 pt gives 15.
    return (pointSize * 96 + 36) / 72;
}

void setTextColour(QWidget *w, const QColor &colour)
{
    // One palette per colour, with only the three text roles set: every other
    // role still comes from the widget's parent. Made once, not for every
    // control of a paper.
    static QHash<QRgb, QPalette> palettes;
    // Keyed on rgba, so colours that differ only in alpha get palettes of their own. The cache
    // lives for the whole program.
    auto it = palettes.constFind(colour.rgba());
    if (it == palettes.constEnd()) {
        QPalette pal;
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, colour);
        it = palettes.insert(colour.rgba(), pal);
    }
    w->setPalette(*it);
}

QLabel *textLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    setTextColour(label, colour);
    label->adjustSize();
    return label;
}

QRect drawnExtent(const QWidget *w)
{
    // A group of options or the matching panel: what its controls show (an
    // option by its text, not its row).
    if (w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const MatchingPanel *>(w)) {
        QRect drawn;
        for (const QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            // A button counts by its text's size hint, clipped to its real size. Any other child
            // is measured by recursing into it.
            drawn |= qobject_cast<const QAbstractButton *>(child)
                         ? QRect(child->pos(), child->sizeHint().boundedTo(child->size()))
                         : drawnExtent(child);
        }
        // A group with no visible children gives a null rectangle and falls back to its geometry.
        // Otherwise the union is moved from the group's coordinates into its parent's.
        if (!drawn.isNull())
            return drawn.translated(w->pos());
    }
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || label->wordWrap() || label->text().isEmpty())
        return w->geometry();
    QRect r(w->pos(), label->sizeHint().boundedTo(w->size()));
    if (label->alignment() & Qt::AlignHCenter)
        r.moveLeft(w->x() + (w->width() - r.width()) / 2);
    return r;
}

QLabel *pictureLabel(const QString &path, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("picture"));
    QPixmap picture;
    // An empty path or an unreadable file gives the empty 105 × 105 box.
    if (!path.isEmpty() && picture.load(path) && !picture.isNull()) {
        label->setPixmap(picture);
        // deviceIndependentSize divides by the pixmap's device pixel ratio, so a high-density
        // picture is not shown oversized.
        label->resize(picture.deviceIndependentSize().toSize());
    } else {
        label->resize(105, 105);
    }
    return label;
}
