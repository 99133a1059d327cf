/*
 * Encodes a Shape as the body of a DefineShape3 tag. encodeDefineShape3 writes the bounds and the
 * fill and line style arrays, numbering each part's styles from 1 in part order. A RecordWriter
 * then turns each contour into a style change with an absolute move, followed by edge records
 * holding deltas from the pen position it tracks in twips. Edges too long for one record are
 * halved recursively. Filled contours left open are closed with a line back to their start.
 */
#include "ShapeEncoder.h"

namespace platform::swfwriter {

namespace {

// The largest delta an edge record holds: 17 signed bits of twips.
constexpr qint32 kMaxDelta = 65535;

class RecordWriter
{
public:
    // fillBits and lineBits must equal the widths written in the shape header, or the style
    // indices are misread.
    RecordWriter(BitWriter &w, int fillBits, int lineBits)
        : m_w(w), m_fillBits(fillBits), m_lineBits(lineBits)
    {
    }

    void moveTo(QPointF p, int fill, int line)
    {
        // Every contour sets all three styles: fill style 0 is always 0 and fill style 1 is the
        // part's fill index. So a contour never inherits styles from the part before it.
        const qint32 x = toTwips(p.x()), y = toTwips(p.y());
        m_w.ub(0, 1); // style change record
        m_w.ub(0, 1); // no new styles
        m_w.ub(1, 1); // line style
        m_w.ub(1, 1); // fill style 1
        m_w.ub(1, 1); // fill style 0
        m_w.ub(1, 1); // move to
        // The move is absolute, and its field width comes from the larger of the two coordinates.
        const int n = std::max(BitWriter::signedBits(x), BitWriter::signedBits(y));
        m_w.ub(quint32(n), 5);
        m_w.sb(x, n);
        m_w.sb(y, n);
        m_w.ub(0, m_fillBits);
        m_w.ub(quint32(fill), m_fillBits);
        m_w.ub(quint32(line), m_lineBits);
        m_x = x;
        m_y = y;
    }

    void lineTo(QPointF p) { lineToTwips(toTwips(p.x()), toTwips(p.y())); }

    void curveTo(QPointF c, QPointF p)
    {
        const qint32 cx = toTwips(c.x()), cy = toTwips(c.y());
        const qint32 ax = toTwips(p.x()), ay = toTwips(p.y());
        // A curve stores the control point relative to the pen, then the anchor relative to the
        // control point.
        const qint64 spans[4] = {qint64(cx) - m_x, qint64(cy) - m_y, qint64(ax) - cx,
                                 qint64(ay) - cy};
        // Splitting a quadratic at t = 0.5 gives two curves, each spanning about half the deltas,
        // so the recursion ends once every delta fits.
        if (std::any_of(spans, spans + 4, [](qint64 d) { return std::abs(d) > kMaxDelta; })) {
            // Too long for one record: split at t = 0.5.
            const QPointF from(m_x / 20.0, m_y / 20.0);
            const QPointF c1 = (from + c) / 2, c2 = (c + p) / 2, mid = (c1 + c2) / 2;
            curveTo(c1, mid);
            curveTo(c2, p);
            return;
        }
        // n starts at 2 because the record stores n - 2 in 4 bits.
        int n = 2;
        for (qint64 d : spans)
            n = std::max(n, BitWriter::signedBits(d));
        m_w.ub(1, 1); // edge
        m_w.ub(0, 1); // curved
        m_w.ub(quint32(n - 2), 4);
        for (qint64 d : spans)
            m_w.sb(qint32(d), n);
        m_x = ax;
        m_y = ay;
    }

    void end()
    {
        // Six zero bits form the end-of-shape record, and the shape ends on a byte boundary.
        m_w.ub(0, 6);
        m_w.align();
    }

private:
    void lineToTwips(qint32 x, qint32 y)
    {
        const qint64 dx = qint64(x) - m_x, dy = qint64(y) - m_y;
        // Zero-length lines write nothing.
        if (dx == 0 && dy == 0)
            return;
        if (std::abs(dx) > kMaxDelta || std::abs(dy) > kMaxDelta) {
            // The midpoint is cut toward zero, so a line from x 0 to 100000 becomes 0 to 50000,
            // then 50000 to 100000.
            lineToTwips(qint32((qint64(m_x) + x) / 2), qint32((qint64(m_y) + y) / 2));
            lineToTwips(x, y);
            return;
        }
        const int n = std::max({2, BitWriter::signedBits(dx), BitWriter::signedBits(dy)});
        m_w.ub(1, 1); // edge
        m_w.ub(1, 1); // straight
        m_w.ub(quint32(n - 2), 4);
        // Horizontal and vertical lines store one delta: (0, -30) writes the vertical flag and
        // -30.
        const bool general = dx != 0 && dy != 0;
        m_w.ub(general, 1);
        if (general) {
            m_w.sb(qint32(dx), n);
            m_w.sb(qint32(dy), n);
        } else {
            m_w.ub(dx == 0, 1); // vertical
            m_w.sb(qint32(dx == 0 ? dy : dx), n);
        }
        m_x = x;
        m_y = y;
    }

    BitWriter &m_w;
    int m_fillBits, m_lineBits;
    qint32 m_x{0}, m_y{0};
};

void writeStyleCount(BitWriter &w, int count)
{
    // Counts of 255 or more are written as 0xFF followed by a 16-bit count.
    if (count < 0xFF) {
        w.u8(quint8(count));
    } else {
        w.u8(0xFF);
        w.u16(quint16(count));
    }
}

} // namespace

QRectF Shape::bounds() const
{
    // Points have no size, so QRectF::united would drop them: track the extremes.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, halfLine = 0;
    // Extremes start at the first point. A shape with no points yields a square around the origin,
    // the size of the widest line.
    bool first = true;
    auto grow = [&](QPointF p) {
        x0 = first ? p.x() : std::min(x0, p.x());
        x1 = first ? p.x() : std::max(x1, p.x());
        y0 = first ? p.y() : std::min(y0, p.y());
        y1 = first ? p.y() : std::max(y1, p.y());
        first = false;
    };
    for (const ShapePart &part : parts) {
        if (part.line)
            halfLine = std::max(halfLine, part.line->width / 2);
        for (const Contour &c : part.path.contours) {
            grow(c.start);
            for (const Edge &e : c.edges) {
                // Control points are included, so the box always contains each curve and may be
                // larger than it.
                if (e.curve)
                    grow(e.control);
                grow(e.end);
            }
        }
    }
    return QRectF(QPointF(x0 - halfLine, y0 - halfLine), QPointF(x1 + halfLine, y1 + halfLine));
}

QByteArray encodeDefineShape3(quint16 id, const Shape &shape)
{
    BitWriter w;
    w.u16(id);
    writeRect(w, shape.bounds());
    int fills = 0, lines = 0;
    for (const ShapePart &p : shape.parts) {
        fills += p.fill ? 1 : 0;
        lines += p.line ? 1 : 0;
    }
    writeStyleCount(w, fills);
    for (const ShapePart &p : shape.parts)
        if (p.fill) {
            w.u8(0x00); // solid
            writeRgba(w, *p.fill);
        }
    writeStyleCount(w, lines);
    for (const ShapePart &p : shape.parts)
        if (p.line) {
            w.u16(quint16(std::clamp(toTwips(p.line->width), 1, 65535)));
            writeRgba(w, p.line->color);
        }
    // Index fields are sized for the style count, which is also the highest index used.
    const int fillBits = BitWriter::unsignedBits(quint64(fills));
    const int lineBits = BitWriter::unsignedBits(quint64(lines));
    w.ub(quint32(fillBits), 4);
    w.ub(quint32(lineBits), 4);
    RecordWriter records(w, fillBits, lineBits);
    int fill = 0, line = 0;
    for (const ShapePart &p : shape.parts) {
        // Index 0 means the part has no fill or no line.
        const int fillIndex = p.fill ? ++fill : 0;
        const int lineIndex = p.line ? ++line : 0;
        for (const Contour &c : p.path.contours) {
            records.moveTo(c.start, fillIndex, lineIndex);
            for (const Edge &e : c.edges) {
                if (e.curve)
                    records.curveTo(e.control, e.end);
                else
                    records.lineTo(e.end);
            }
            // Only filled contours are closed. A contour with no edges also gets a closing lineTo,
            // which writes nothing because it has zero length.
            if (fillIndex && (c.edges.empty() || c.edges.back().end != c.start))
                records.lineTo(c.start);
        }
    }
    records.end();
    return w.data();
}

} // namespace platform::swfwriter
