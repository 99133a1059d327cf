#include "exams/PaperWidgets.h"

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

void PaperClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PaperClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (m_hover.isValid())
        setTextColour(m_hover);
}

void PaperClickLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (m_normal.isValid())
        setTextColour(m_normal);
}

StemLabel::StemLabel(const QString &text, const QFont &font, QWidget *parent)
    : QWidget(parent), m_cell(std::max(1, font.pixelSize()))
{
    setFont(font);
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        m_lines.append(line);
    }
    qsizetype longest = 0;
    for (const QString &line : std::as_const(m_lines))
        longest = std::max(longest, line.size());
    resize(int(longest) * m_cell, int(m_lines.size()) * m_cell);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StemLabel::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QRect dirty = event->rect();
    const int first = std::max(0, dirty.top() / m_cell);
    const int last = std::min(int(m_lines.size()) - 1, dirty.bottom() / m_cell);
    for (int row = first; row <= last; ++row) {
        const QString &line = m_lines[row];
        const int from = std::max(0, dirty.left() / m_cell);
        const int to = std::min(int(line.size()) - 1, dirty.right() / m_cell);
        for (int col = from; col <= to; ++col)
            p.drawText(QRect(col * m_cell, row * m_cell, m_cell, m_cell), Qt::AlignCenter,
                       QString(line.at(col)));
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
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        pal.setColor(role, Qt::transparent);
    pal.setColor(QPalette::Text, blankRed);
    setPalette(pal);
}

void BlankField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setPen(blankRed);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

MarkList::MarkList(const QFont &font, const QColor &textColour, QWidget *parent) : QComboBox(parent)
{
    setFont(font);
    addItems({QStringLiteral("×"), QStringLiteral("√")});
    setCurrentIndex(-1);
    setTextColour(this, textColour);
}

bool MarkList::hasPopup() const
{
    return findChild<QAbstractItemView *>() != nullptr;
}

void MarkList::changeEvent(QEvent *event)
{
    // Before the drop-down exists a new font needs only a new size; the list
    // takes the font when it is made (showPopup).
    if (event->type() == QEvent::FontChange && !hasPopup()) {
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}

void MarkList::showPopup()
{
    QAbstractItemView *list = view(); // made here the first time
    if (QWidget *popup = list->parentWidget(); popup && popup->font() != font()) {
        popup->setFont(font());
        list->doItemsLayout();
    }
    QComboBox::showPopup();
}

int pixelsOf(int pointSize)
{
    return (pointSize * 96 + 36) / 72;
}

void setTextColour(QWidget *w, const QColor &colour)
{
    // One palette per colour, with only the three text roles set: every other
    // role still comes from the widget's parent. Made once, not for every
    // control of a paper.
    static QHash<QRgb, QPalette> palettes;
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

QLabel *pictureLabel(const QString &path, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("picture"));
    QPixmap picture;
    if (!path.isEmpty() && picture.load(path) && !picture.isNull()) {
        label->setPixmap(picture);
        label->resize(picture.deviceIndependentSize().toSize());
    } else {
        label->resize(105, 105);
    }
    return label;
}
