/*
 * Serialises rectangles, matrices, colour transforms and colours into the bit-packed layout of SWF
 * records. Each record writer finds the smallest signed width that holds all of its values, writes
 * that width, then the values. It ends with align() so the next record starts on a byte boundary.
 * Pixel coordinates become twips through toTwips, and scale and rotation become fixed-point
 * through BitWriter::toFixed.
 */
#include "SwfRecords.h"

#include <algorithm>
#include <initializer_list>

namespace platform::swfwriter {

namespace {

// Returns the widest signedBits over the values. The floor of 1 keeps an all-zero set written with
// a valid width.
int bitsFor(std::initializer_list<qint64> values)
{
    int n = 1;
    for (qint64 v : values)
        n = std::max(n, BitWriter::signedBits(v));
    return n;
}

} // namespace

void writeRect(BitWriter &w, const QRectF &r)
{
    const qint32 x0 = toTwips(r.left()), x1 = toTwips(r.right());
    const qint32 y0 = toTwips(r.top()), y1 = toTwips(r.bottom());
    // The width field is 5 bits, so at most 31 bits each. The four values are written in the order
    // x0, x1, y0, y1.
    const int n = bitsFor({x0, x1, y0, y1});
    w.ub(quint32(n), 5);
    for (qint32 v : {x0, x1, y0, y1})
        w.sb(v, n);
    w.align();
}

void writeMatrix(BitWriter &w, const QTransform &m)
{
    // The scale group is written only when a diagonal entry differs from 1, and the rotate group
    // only when an off-diagonal entry is non-zero; each group is a presence bit, a 5-bit width and
    // two values.
    const bool hasScale = m.m11() != 1.0 || m.m22() != 1.0;
    w.ub(hasScale, 1);
    if (hasScale) {
        const qint32 sx = BitWriter::toFixed(m.m11()), sy = BitWriter::toFixed(m.m22());
        const int n = bitsFor({sx, sy});
        w.ub(quint32(n), 5);
        w.sb(sx, n);
        w.sb(sy, n);
    }
    const bool hasRotate = m.m12() != 0.0 || m.m21() != 0.0;
    w.ub(hasRotate, 1);
    if (hasRotate) {
        const qint32 r0 = BitWriter::toFixed(m.m12()), r1 = BitWriter::toFixed(m.m21());
        const int n = bitsFor({r0, r1});
        w.ub(quint32(n), 5);
        w.sb(r0, n);
        w.sb(r1, n);
    }
    const qint32 tx = toTwips(m.dx()), ty = toTwips(m.dy());
    // A zero translation is written as a width of 0 with no values after it.
    const int n = (tx == 0 && ty == 0) ? 0 : bitsFor({tx, ty});
    w.ub(quint32(n), 5);
    if (n > 0) {
        w.sb(tx, n);
        w.sb(ty, n);
    }
    w.align();
}

void writeColorTransform(BitWriter &w, const ColorTransform &c)
{
    // Multipliers are 8.8 fixed-point, so 1.0 becomes 256 and 0.5 becomes 128; 256 on every
    // channel means the multiply group is left out.
    const qint32 mult[4] = {qint32(qRound(c.multR * 256)), qint32(qRound(c.multG * 256)),
                            qint32(qRound(c.multB * 256)), qint32(qRound(c.multA * 256))};
    const qint32 add[4] = {c.addR, c.addG, c.addB, c.addA};
    const bool hasMult = std::any_of(mult, mult + 4, [](qint32 v) { return v != 256; });
    const bool hasAdd = std::any_of(add, add + 4, [](qint32 v) { return v != 0; });
    // The add and multiply groups share one width, held in a 4-bit field; only the groups that are
    // present affect it.
    int n = 1;
    for (int i = 0; i < 4; ++i) {
        if (hasMult)
            n = std::max(n, BitWriter::signedBits(mult[i]));
        if (hasAdd)
            n = std::max(n, BitWriter::signedBits(add[i]));
    }
    // The add flag comes before the multiply flag, while the values are written multiply first.
    w.ub(hasAdd, 1);
    w.ub(hasMult, 1);
    w.ub(quint32(n), 4);
    if (hasMult)
        for (qint32 v : mult)
            w.sb(v, n);
    if (hasAdd)
        for (qint32 v : add)
            w.sb(v, n);
    w.align();
}

void writeRgb(BitWriter &w, const Rgba &c)
{
    w.u8(c.r);
    w.u8(c.g);
    w.u8(c.b);
}

void writeRgba(BitWriter &w, const Rgba &c)
{
    writeRgb(w, c);
    w.u8(c.a);
}

} // namespace platform::swfwriter
