// DefineShape 1-4 and DefineMorphShape 1-2.
#include "SwfReaders.h"

namespace platform::swf {
namespace {

// Caps on style-table size and edge count that bound memory on damaged input.
constexpr size_t MaxStyles = 65535;
constexpr size_t MaxEdges = 1 << 20;

QColor readColor(SwfStream &s, int shapeVersion)
{
    // Shape version 3 and above store RGBA colours; earlier versions store RGB.
    return shapeVersion >= 3 ? s.rgba() : s.rgb();
}

// Reads byte-aligned bit fields: 2 bits of spread mode, 2 bits of interpolation (1 means linear
// RGB), and a 4-bit count, so at most 15 stops are read.
void readGradient(SwfStream &s, int shapeVersion, FillStyle &f)
{
    s.align();
    f.spread = int(s.ub(2));
    f.linearRgb = s.ub(2) == 1;
    const int n = int(s.ub(4));
    for (int i = 0; i < n && !s.overrun(); ++i) {
        const double ratio = s.u8() / 255.0;
        f.stops.emplace_back(ratio, readColor(s, shapeVersion));
    }
}

// The type byte selects a solid, gradient or bitmap fill. Unknown types read nothing further and
// give a transparent solid fill.
FillStyle readFillStyle(SwfStream &s, int shapeVersion)
{
    FillStyle f;
    const int type = s.u8();
    if (type == 0x00) {
        f.color = readColor(s, shapeVersion);
    } else if (type == 0x10 || type == 0x12 || type == 0x13) {
        // 0x10 gives linear, 0x12 radial and 0x13 focal; only the focal type reads a focal point
        // after the gradient.
        f.kind = type == 0x10   ? FillStyle::Linear
                 : type == 0x12 ? FillStyle::Radial
                                : FillStyle::Focal;
        f.matrix = s.matrix();
        readGradient(s, shapeVersion, f);
        if (type == 0x13)
            f.focal = s.fixed8();
    } else if (type >= 0x40 && type <= 0x43) {
        f.kind = FillStyle::Bitmap;
        f.bitmapId = s.u16();
        f.matrix = s.matrix();
        // 0x40 and 0x42 repeat, 0x40 and 0x41 smooth; for example, 0x43 neither repeats nor
        // smooths.
        f.repeat = type == 0x40 || type == 0x42;
        f.smooth = type == 0x40 || type == 0x41;
    } else {
        f.color = Qt::transparent;
    }
    return f;
}

// The 0xff escape to a 16-bit count applies only from version 2; in version 1, 0xff is a count of
// 255.
int readCount(SwfStream &s, int shapeVersion)
{
    int n = s.u8();
    if (n == 0xff && shapeVersion >= 2)
        n = s.u16();
    return n;
}

} // namespace

// Appends to out, so the new-styles blocks in readShapeRecords extend the same table; MaxStyles
// caps the total, not each block.
void readFillStyles(SwfStream &s, int shapeVersion, std::vector<FillStyle> &out)
{
    const int n = readCount(s, shapeVersion);
    for (int i = 0; i < n && !s.overrun() && out.size() < MaxStyles; ++i)
        out.push_back(readFillStyle(s, shapeVersion));
}

void readLineStyles(SwfStream &s, int shapeVersion, std::vector<LineStyle> &out)
{
    const int n = readCount(s, shapeVersion);
    for (int i = 0; i < n && !s.overrun() && out.size() < MaxStyles; ++i) {
        LineStyle l;
        l.width = s.u16();
        // From version 4 a byte-aligned block of cap, join and scaling bits follows the width.
        if (shapeVersion >= 4) {
            s.align();
            l.startCap = int(s.ub(2));
            l.join = int(s.ub(2));
            l.hasFill = s.ub(1);
            l.noHScale = s.ub(1);
            l.noVScale = s.ub(1);
            s.ub(1); // pixel hinting
            s.ub(5); // reserved
            s.ub(1); // no close
            s.ub(2); // end cap: drawn like the start cap
            // The miter factor is present only for join type 2.
            if (l.join == 2)
                l.miter = s.fixed8();
            if (l.hasFill) {
                l.fill = readFillStyle(s, shapeVersion);
                // The line colour comes from a solid fill's colour, otherwise from the first
                // gradient stop, or black when there are no stops.
                l.color = l.fill.kind == FillStyle::Solid ? l.fill.color
                          : l.fill.stops.empty()          ? QColor(Qt::black)
                                                          : l.fill.stops.front().second;
            } else {
                l.color = s.rgba();
            }
        } else {
            l.color = readColor(s, shapeVersion);
        }
        out.push_back(l);
    }
}

// Reads a bit-packed record stream. A leading 0 bit marks a style change or the end, a 1 bit an
// edge. The pen position carries from record to record.
void readShapeRecords(SwfStream &s, int shapeVersion, std::vector<FillStyle> &fills,
                      std::vector<LineStyle> &lines, std::vector<StyledEdge> &edges)
{
    s.align();
    int fillBits = int(s.ub(4)), lineBits = int(s.ub(4));
    int fillBase = 0, lineBase = 0; // where the current style tables start
    int fill0 = -1, fill1 = -1, line = -1;
    double x = 0, y = 0;
    // Indices are 1-based within the current table: 0 or an index past the table gives -1. For
    // example, base 3 and index 2 give slot 4 when the table holds more than 4 styles.
    auto style = [](quint32 index, int base, size_t count) {
        return index == 0 || base + index - 1 >= count ? -1 : int(base + index - 1);
    };
    while (!s.overrun() && edges.size() < MaxEdges) {
        if (s.ub(1) == 0) {
            const quint32 flags = s.ub(5);
            if (flags == 0)
                break;
            if (flags & 0x01) {
                const int n = int(s.ub(5));
                // Move-to coordinates are absolute, not added to the pen.
                x = s.sb(n);
                y = s.sb(n);
            }
            // Style indices refer to the tables in force: read them first, resolve after.
            quint32 f0 = 0, f1 = 0, l = 0;
            const bool has0 = flags & 0x02, has1 = flags & 0x04, hasL = flags & 0x08;
            if (has0)
                f0 = s.ub(fillBits);
            if (has1)
                f1 = s.ub(fillBits);
            if (hasL)
                l = s.ub(lineBits);
            if (has0)
                fill0 = style(f0, fillBase, fills.size());
            if (has1)
                fill1 = style(f1, fillBase, fills.size());
            if (hasL)
                line = style(l, lineBase, lines.size());
            // New tables are appended after the old ones, and the bases move to the old sizes so
            // later indices refer only to the new styles. Every current style resets to none,
            // including any set in this same record.
            if ((flags & 0x10) && shapeVersion >= 2) {
                fillBase = int(fills.size());
                lineBase = int(lines.size());
                readFillStyles(s, shapeVersion, fills);
                readLineStyles(s, shapeVersion, lines);
                s.align();
                fillBits = int(s.ub(4));
                lineBits = int(s.ub(4));
                fill0 = fill1 = line = -1;
            }
            continue;
        }
        // The edge starts at the current pen position and uses the styles currently selected.
        StyledEdge e{fill0, fill1, line, QPointF(x, y), {}, {}, false};
        if (s.ub(1)) {
            // Straight edges use (4-bit field + 2)-bit deltas, for example 3 gives 5 bits. A
            // general edge carries both deltas; otherwise one flag picks vertical or horizontal.
            const int n = int(s.ub(4)) + 2;
            if (s.ub(1)) {
                x += s.sb(n);
                y += s.sb(n);
            } else if (s.ub(1)) {
                y += s.sb(n);
            } else {
                x += s.sb(n);
            }
        } else {
            const int n = int(s.ub(4)) + 2;
            // A curve stores the control point as a delta from the pen and the anchor as a delta
            // from the control point.
            const double cx = x + s.sb(n), cy = y + s.sb(n);
            x = cx + s.sb(n);
            y = cy + s.sb(n);
            e.curve = true;
            e.control = QPointF(cx, cy);
        }
        e.to = QPointF(x, y);
        // An edge cut short by the end of the tag is dropped.
        if (!s.overrun())
            edges.push_back(e);
    }
}

void readDefineShape(SwfStream &s, int code, Movie &movie)
{
    const int version = code == TagDefineShape    ? 1
                        : code == TagDefineShape2 ? 2
                        : code == TagDefineShape3 ? 3
                                                  : 4;
    const int id = s.u16();
    auto c = std::make_shared<ShapeCharacter>();
    c->shape.bounds = s.rect();
    if (version == 4) {
        // DefineShape4 adds edge bounds, which are discarded, and a flag byte whose 0x04 bit
        // selects non-zero winding.
        s.rect(); // edge bounds
        const quint8 flags = s.u8();
        c->shape.nonZero = flags & 0x04;
    }
    readFillStyles(s, version, c->shape.fills);
    readLineStyles(s, version, c->shape.lines);
    readShapeRecords(s, version, c->shape.fills, c->shape.lines, c->shape.edges);
    // Paths are built at once, so the character is ready to draw when registered.
    buildShapePaths(c->shape);
    addCharacter(movie, id, c);
}

namespace {

// Start and end values are interleaved field by field, and both styles share one kind.
void readMorphFill(SwfStream &s, FillStyle &a, FillStyle &b)
{
    const int type = s.u8();
    if (type == 0x00) {
        a.color = s.rgba();
        b.color = s.rgba();
    } else if (type == 0x10 || type == 0x12 || type == 0x13) {
        a.kind = b.kind = type == 0x10 ? FillStyle::Linear : FillStyle::Radial;
        a.matrix = s.matrix();
        b.matrix = s.matrix();
        s.align();
        // After alignment, the stop count is the low four bits of one byte.
        const int n = s.u8() & 0x0f;
        for (int i = 0; i < n && !s.overrun(); ++i) {
            // Each stop pair holds the start ratio and colour, then the end ratio and colour.
            const double ra = s.u8() / 255.0;
            const QColor ca = s.rgba();
            const double rb = s.u8() / 255.0;
            const QColor cb = s.rgba();
            a.stops.emplace_back(ra, ca);
            b.stops.emplace_back(rb, cb);
        }
    } else if (type >= 0x40 && type <= 0x43) {
        a.kind = b.kind = FillStyle::Bitmap;
        a.bitmapId = b.bitmapId = s.u16();
        a.matrix = s.matrix();
        b.matrix = s.matrix();
        a.repeat = b.repeat = type == 0x40 || type == 0x42;
        a.smooth = b.smooth = type == 0x40 || type == 0x41;
    }
}

int readMorphCount(SwfStream &s)
{
    // Unlike readCount, the 0xff escape to a 16-bit count is always accepted here.
    int n = s.u8();
    if (n == 0xff)
        n = s.u16();
    return n;
}

} // namespace

void readDefineMorphShape(SwfStream &s, int code, Movie &movie)
{
    const bool v2 = code == TagDefineMorphShape2;
    const int id = s.u16();
    auto c = std::make_shared<MorphCharacter>();
    MorphShape &m = c->morph;
    m.startBounds = s.rect();
    m.endBounds = s.rect();
    // DefineMorphShape2 adds two rectangles and a flag byte, all discarded.
    if (v2) {
        s.rect();
        s.rect();
        s.u8();
    }
    const quint32 offset = s.u32();
    // The offset counts from just past itself to the end shape's edge records.
    const qsizetype endEdgesAt = s.pos() + qsizetype(offset);
    const int fills = readMorphCount(s);
    for (int i = 0; i < fills && !s.overrun(); ++i) {
        FillStyle a, b;
        readMorphFill(s, a, b);
        m.startFills.push_back(a);
        m.endFills.push_back(b);
    }
    const int lines = readMorphCount(s);
    for (int i = 0; i < lines && !s.overrun(); ++i) {
        LineStyle a, b;
        a.width = s.u16();
        b.width = s.u16();
        if (v2) {
            s.align();
            a.startCap = b.startCap = int(s.ub(2));
            a.join = b.join = int(s.ub(2));
            const bool hasFill = s.ub(1);
            a.noHScale = b.noHScale = s.ub(1);
            a.noVScale = b.noVScale = s.ub(1);
            // Skips 9 bits: pixel hinting, reserved bits, no-close and end cap.
            s.ub(1 + 5 + 1 + 2);
            if (a.join == 2)
                a.miter = b.miter = s.fixed8();
            if (hasFill) {
                readMorphFill(s, a.fill, b.fill);
                // The line colour is the fill's colour field, which readMorphFill sets only for
                // solid fills.
                a.color = a.fill.color;
                b.color = b.fill.color;
            } else {
                a.color = s.rgba();
                b.color = s.rgba();
            }
        } else {
            a.color = s.rgba();
            b.color = s.rgba();
        }
        m.startLines.push_back(a);
        m.endLines.push_back(b);
    }
    if (s.overrun())
        return;
    std::vector<FillStyle> noFills;
    std::vector<LineStyle> noLines;
    // Start edges resolve style indices against the start tables.
    readShapeRecords(s, 1, m.startFills, m.startLines, m.startEdges);
    // End edges are read only when the offset lands inside the tag. Their style indices resolve
    // against empty tables, so they supply geometry alone, and morphShapeAt keeps the start edges'
    // styles.
    if (endEdgesAt > 0 && endEdgesAt < s.size()) {
        s.seek(endEdgesAt);
        readShapeRecords(s, 1, noFills, noLines, m.endEdges);
    }
    addCharacter(movie, id, c);
}

} // namespace platform::swf
