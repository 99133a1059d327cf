/*
 * Draws the writing square and records mouse strokes in it, keeping every point in the 1000 × 1000
 * box so that stored writing does not depend on the widget's size. square() picks the largest
 * centred square with a 4-pixel margin. toBox() maps widget pixels into the box on input, and
 * fromBox() maps them back when painting. A press opens a new stroke, moves extend it, and the
 * release closes it and emits strokesChanged(). m_writing ties these three together, so moves and
 * releases without a left-button press are ignored.
 */
#include "pad/WritingSquare.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace pad {

WritingSquare::WritingSquare(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("writingSquare"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The side is the smaller dimension less 8, centred: a 300 × 200 widget gives side 192 at (54, 4).
QRectF WritingSquare::square() const
{
    const double side = std::min(width(), height()) - 8.0;
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

// Points are clamped to the box, so a drag past the square's edge sticks to the border. In the 300
// × 200 example, pixel (150, 100) maps to (500, 500).
QPointF WritingSquare::toBox(const QPointF &p) const
{
    const QRectF sq = square();
    return QPointF(qBound(0.0, (p.x() - sq.left()) * boxSize / sq.width(), boxSize),
                   qBound(0.0, (p.y() - sq.top()) * boxSize / sq.height(), boxSize));
}

QPointF WritingSquare::fromBox(const QPointF &p) const
{
    const QRectF sq = square();
    return QPointF(sq.left() + p.x() * sq.width() / boxSize,
                   sq.top() + p.y() * sq.height() / boxSize);
}

void WritingSquare::clear()
{
    m_strokes.clear();
    m_writing = false;
    update();
    emit strokesChanged();
}

void WritingSquare::undo()
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.removeLast();
    m_writing = false;
    update();
    emit strokesChanged();
}

void WritingSquare::setStrokes(const Strokes &strokes)
{
    m_strokes = strokes;
    m_writing = false;
    update();
    emit strokesChanged();
}

void WritingSquare::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xf3, 0xf6, 0xf9));
    const QRectF sq = square();
    p.fillRect(sq, QColor(0xff, 0xfd, 0xf5));
    // 田字格: a red frame with dashed middle lines.
    const QColor red(0xd9, 0x4f, 0x3d);
    p.setPen(QPen(red, 2));
    p.drawRect(sq);
    p.setPen(QPen(QColor(red.red(), red.green(), red.blue(), 140), 1, Qt::DashLine));
    p.drawLine(QPointF(sq.center().x(), sq.top()), QPointF(sq.center().x(), sq.bottom()));
    p.drawLine(QPointF(sq.left(), sq.center().y()), QPointF(sq.right(), sq.center().y()));

    // The ink width is one fortieth of the square's side, but never under 4 pixels.
    const double pen = std::max(4.0, sq.width() / 40.0);
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Stroke &s : m_strokes) {
        // A single-point stroke (a tap) is drawn as a dot, since a path of one point draws
        // nothing.
        if (s.size() == 1) {
            p.drawPoint(fromBox(s.front()));
            continue;
        }
        QPainterPath path(fromBox(s.front()));
        for (qsizetype i = 1; i < s.size(); ++i)
            path.lineTo(fromBox(s[i]));
        p.drawPath(path);
    }
}

void WritingSquare::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_writing = true;
    m_strokes.append(Stroke{toBox(event->position())});
    update();
}

void WritingSquare::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_writing || m_strokes.isEmpty())
        return;
    const QPointF p = toBox(event->position());
    Stroke &s = m_strokes.last();
    // Points closer than 4 box units to the previous one are skipped, which keeps strokes short;
    // the release still adds the final position.
    if (s.isEmpty() || QLineF(s.last(), p).length() >= 4.0)
        s.append(p);
    update();
}

void WritingSquare::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_writing || event->button() != Qt::LeftButton)
        return;
    m_writing = false;
    if (!m_strokes.isEmpty())
        m_strokes.last().append(toBox(event->position()));
    update();
    emit strokesChanged();
}

} // namespace pad
