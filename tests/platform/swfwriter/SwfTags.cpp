/*
 * Reads the writer's SWF output back for the tests. readSwf checks the 8-byte header and inflates
 * a CWS body. It then reads the frame rectangle, rate and count before readTags walks the tag
 * list. spriteTags and decodeShape3 reuse the same reading for nested bodies. BitReader reads bit
 * fields most significant bit first and byte fields little-endian, moving to a whole byte before
 * byte reads; running out of data sets an overrun flag and yields 0, so callers check overrun() or
 * ok afterwards.
 */
#include "SwfTags.h"

namespace swftest {

quint32 BitReader::ub(int bits)
{
    quint32 v = 0;
    for (int i = 0; i < bits; ++i) {
        // Past the end, the partial value is dropped and 0 is returned, with the overrun flag set
        // for the caller.
        if (m_pos >= m_b.size()) {
            m_overrun = true;
            return 0;
        }
        const int bit = (quint8(m_b[m_pos]) >> (7 - m_bit)) & 1;
        v = (v << 1) | quint32(bit);
        if (++m_bit == 8) {
            m_bit = 0;
            ++m_pos;
        }
    }
    return v;
}

qint32 BitReader::sb(int bits)
{
    if (bits == 0)
        return 0;
    const quint32 v = ub(bits);
    const quint32 sign = 1u << (bits - 1);
    // Sign extension by xor-and-subtract: for 4 bits, 1101 = 13 and sign 8 give (13 ^ 8) − 8 = 5 −
    // 8 = −3.
    return qint32((v ^ sign) - sign);
}

quint8 BitReader::u8()
{
    // align() only clears the bit offset, so the position also moves on, discarding the rest of a
    // partly read byte.
    if (m_bit)
        align(), ++m_pos;
    return quint8(ub(8));
}

quint16 BitReader::u16()
{
    // The low byte goes into its own variable first because the operands of | are unsequenced and
    // could be read in either order.
    const quint16 lo = u8();
    return quint16(lo | (u8() << 8));
}

quint32 BitReader::u32()
{
    const quint32 lo = u16();
    return lo | (quint32(u16()) << 16);
}

QRect BitReader::rect()
{
    const int n = int(ub(5));
    const int x0 = sb(n), x1 = sb(n), y0 = sb(n), y1 = sb(n);
    if (m_bit)
        align(), ++m_pos;
    // The fields are xmin, xmax, ymin and ymax; QRect takes inclusive corners, so 0..6400 gives a
    // width of 6400.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

QByteArray BitReader::cstring()
{
    if (m_bit)
        align(), ++m_pos;
    const qsizetype end = m_b.indexOf('\0', m_pos);
    if (end < 0) {
        m_overrun = true;
        return {};
    }
    const QByteArray s = m_b.mid(m_pos, end - m_pos);
    // Steps past the NUL; if no NUL remains, the string is empty and overrun is set.
    m_pos = end + 1;
    return s;
}

namespace {

std::vector<Tag> readTags(const QByteArray &b, qsizetype at, bool *ok)
{
    std::vector<Tag> tags;
    *ok = false;
    while (at + 2 <= b.size()) {
        BitReader r(b, at);
        // The top 10 bits are the tag code and the low 6 bits the length; 0x3F means a 32-bit
        // length follows.
        const quint16 head = r.u16();
        qsizetype len = head & 0x3F;
        if (len == 0x3F)
            len = r.u32();
        // A tag that runs past the data returns the tags read so far, with ok still false.
        if (r.overrun() || r.pos() + len > b.size())
            return tags;
        tags.push_back({head >> 6, b.mid(r.pos(), len)});
        at = r.pos() + len;
        if ((head >> 6) == 0) {
            *ok = at == b.size();
            return tags;
        }
    }
    return tags;
}

} // namespace

File readSwf(const QByteArray &swf)
{
    File f;
    if (swf.size() < 8)
        return f;
    f.signature = swf.left(3);
    f.version = quint8(swf[3]);
    BitReader lr(swf, 4);
    f.declaredLength = lr.u32();
    QByteArray whole = swf;
    if (f.signature == "CWS") {
        QByteArray z;
        // qUncompress expects the uncompressed size as a 4-byte big-endian prefix: the declared
        // length minus the 8 header bytes, which are kept as they are.
        const quint32 n = f.declaredLength - 8;
        z.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
        whole = swf.left(8) + qUncompress(z + swf.mid(8));
    }
    f.actualLength = quint32(whole.size());
    BitReader r(whole, 8);
    f.frameTwips = r.rect();
    // The frame rate is 8.8 fixed point, so 24 fps is stored as 6144.
    f.frameRate = r.u16() / 256.0;
    f.frameCount = r.u16();
    bool ok = false;
    f.tags = readTags(whole, r.pos(), &ok);
    f.ok = ok && !r.overrun();
    return f;
}

std::vector<Tag> spriteTags(const QByteArray &body, int *frameCount)
{
    BitReader r(body);
    r.u16();
    const int frames = r.u16();
    if (frameCount)
        *frameCount = frames;
    bool ok = false;
    // Tags start after the 2-byte id and the 2-byte frame count; ok is not passed on.
    return readTags(body, 4, &ok);
}

std::vector<Tag> ofCode(const std::vector<Tag> &tags, int code)
{
    std::vector<Tag> out;
    for (const Tag &t : tags)
        if (t.code == code)
            out.push_back(t);
    return out;
}

DecodedShape decodeShape3(const QByteArray &body)
{
    DecodedShape s;
    BitReader r(body);
    r.u16();
    s.bounds = r.rect();
    auto count = [&] {
        int n = r.u8();
        return n == 0xFF ? int(r.u16()) : n;
    };
    s.fillCount = count();
    for (int i = 0; i < s.fillCount; ++i)
        r.u8(), r.u32();
    s.lineCount = count();
    for (int i = 0; i < s.lineCount; ++i)
        r.u16(), r.u32();
    const int fillBits = int(r.ub(4)), lineBits = int(r.ub(4));
    QPoint at;
    int fill = 0, line = 0;
    while (!r.overrun()) {
        if (r.ub(1) == 0) {
            const quint32 flags = r.ub(5);
            // Five zero flag bits mark the end record, the only path that sets ok.
            if (flags == 0) {
                s.ok = true;
                return s;
            }
            if (flags & 0x01) {
                const int n = int(r.ub(5));
                const int x = r.sb(n);
                at = QPoint(x, r.sb(n));
            }
            if (flags & 0x02)
                r.ub(fillBits);
            if (flags & 0x04)
                fill = int(r.ub(fillBits));
            if (flags & 0x08)
                line = int(r.ub(lineBits));
            if (flags & 0x10)
                return s; // new styles: the writer never makes them
            // Each style-change record starts a new contour at the current point, whether or not
            // it moves the pen.
            s.contours.push_back({{at}, {}, fill, line});
            continue;
        }
        if (s.contours.empty())
            return s;
        DecodedContour &c = s.contours.back();
        const bool straight = r.ub(1);
        const int n = int(r.ub(4)) + 2;
        if (straight) {
            QPoint d;
            if (r.ub(1)) {
                const int dx = r.sb(n);
                d = QPoint(dx, r.sb(n));
            } else if (r.ub(1)) {
                d = QPoint(0, r.sb(n));
            } else {
                d = QPoint(r.sb(n), 0);
            }
            at += d;
        } else {
            // Fields in order: control x, y, then anchor x, y.
            const int cx = r.sb(n), cy = r.sb(n), ax = r.sb(n), ay = r.sb(n);
            const QPoint control(cx, cy), anchor(ax, ay);
            // The control is relative to the current point and the anchor is relative to the
            // control, so the edge ends at their sum.
            at += control + anchor;
        }
        c.points.push_back(at);
        c.curved.push_back(!straight);
    }
    return s;
}

} // namespace swftest
