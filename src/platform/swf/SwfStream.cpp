/*
 * Reads SWF data through one cursor, m_pos, that every byte-level read moves after need() has
 * checked the remaining length. A failed check sets the overrun flag and parks the cursor at the
 * end, so each later read also fails and returns zero. Bit fields come out of m_bitBuf most
 * significant bit first, and any byte-level read, seek, sub or cstring discards the bits left
 * over. So a byte read that follows a bit field starts at the next whole byte.
 */
#include "SwfStream.h"

#include <cstring>

namespace platform::swf {

bool SwfStream::need(qsizetype n)
{
    m_bitCount = 0;
    // Written as m_size - m_pos < n rather than m_pos + n > m_size so a huge n cannot overflow the
    // sum.
    if (n < 0 || m_pos > m_size || m_size - m_pos < n) {
        m_overrun = true;
        m_pos = m_size;
        return false;
    }
    return true;
}

quint8 SwfStream::u8()
{
    if (!need(1))
        return 0;
    return quint8(m_data[m_pos++]);
}

quint16 SwfStream::u16()
{
    if (!need(2))
        return 0;
    const auto *p = reinterpret_cast<const quint8 *>(m_data + m_pos);
    m_pos += 2;
    return quint16(p[0] | (p[1] << 8));
}

quint32 SwfStream::u32()
{
    if (!need(4))
        return 0;
    const auto *p = reinterpret_cast<const quint8 *>(m_data + m_pos);
    m_pos += 4;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

float SwfStream::f32()
{
    const quint32 v = u32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

double SwfStream::avmDouble()
{
    // The high word comes first in the file, so it is read first and shifted into the upper 32
    // bits.
    const quint64 hi = u32();
    const quint64 lo = u32();
    const quint64 v = (hi << 32) | lo;
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

quint32 SwfStream::encodedU32()
{
    quint32 result = 0;
    // Seven bits per byte, lowest group first, at most five bytes: 0x96 0x01 gives 0x16 | (1 << 7)
    // = 150.
    for (int i = 0; i < 5; ++i) {
        const quint8 b = u8();
        result |= quint32(b & 0x7f) << (7 * i);
        if (!(b & 0x80))
            break;
    }
    return result;
}

quint32 SwfStream::ub(int bits)
{
    if (bits <= 0)
        return 0;
    if (bits > 32) {
        m_overrun = true;
        return 0;
    }
    // Accumulated in 64 bits so a full 32-bit field shifts without loss; running out of bytes
    // mid-field returns 0, not the partial value.
    quint64 v = 0;
    for (int i = 0; i < bits; ++i) {
        if (m_bitCount == 0) {
            if (m_pos >= m_size) {
                m_overrun = true;
                return 0;
            }
            m_bitBuf = quint8(m_data[m_pos++]);
            m_bitCount = 8;
        }
        --m_bitCount;
        v = (v << 1) | ((m_bitBuf >> m_bitCount) & 1);
    }
    return quint32(v);
}

qint32 SwfStream::sb(int bits)
{
    if (bits <= 0)
        return 0;
    const quint32 v = ub(bits);
    if (bits >= 32)
        return qint32(v);
    // Sign-extends from the field's top bit: a 5-bit field of 30 (11110) has bit 4 set and yields
    // 30 - 32 = -2.
    if (v & (1u << (bits - 1)))
        return qint32(qint64(v) - (qint64(1) << bits));
    return qint32(v);
}

void SwfStream::skip(qsizetype n)
{
    if (need(n))
        m_pos += n;
}

void SwfStream::seek(qsizetype p)
{
    m_bitCount = 0;
    // p equal to m_size is allowed and leaves the stream at its end.
    if (p < 0 || p > m_size) {
        m_overrun = true;
        m_pos = m_size;
        return;
    }
    m_pos = p;
}

QByteArray SwfStream::bytes(qsizetype n)
{
    if (!need(n))
        return {};
    QByteArray out(m_data + m_pos, n);
    m_pos += n;
    return out;
}

QByteArray SwfStream::cstring()
{
    m_bitCount = 0;
    const qsizetype start = m_pos;
    const void *nul =
        m_pos < m_size ? std::memchr(m_data + m_pos, 0, size_t(m_size - m_pos)) : nullptr;
    if (!nul) {
        m_overrun = true;
        m_pos = m_size;
        // With no NUL the rest of the range is still returned, along with the overrun flag.
        return QByteArray(m_data + start, m_size > start ? m_size - start : 0);
    }
    const qsizetype end = static_cast<const char *>(nul) - m_data;
    m_pos = end + 1;
    return QByteArray(m_data + start, end - start);
}

SwfStream SwfStream::sub(qsizetype n)
{
    m_bitCount = 0;
    if (n < 0)
        n = 0;
    const qsizetype avail = remaining();
    if (n > avail) {
        m_overrun = true;
        n = avail;
    }
    // The sub-stream points into this stream's buffer, so that buffer must outlive it.
    SwfStream s(m_data + m_pos, n);
    m_pos += n;
    return s;
}

QRectF SwfStream::rect()
{
    align();
    // A 5-bit field gives the bit width shared by all four signed coordinates.
    const int n = int(ub(5));
    const double xmin = sb(n), xmax = sb(n), ymin = sb(n), ymax = sb(n);
    align();
    return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
}

QTransform SwfStream::matrix()
{
    align();
    double sx = 1, sy = 1, r0 = 0, r1 = 0;
    // Scale and rotate pairs are each optional behind a one-bit flag; the translation is always
    // present.
    if (ub(1)) {
        const int n = int(ub(5));
        sx = fb(n);
        sy = fb(n);
    }
    if (ub(1)) {
        const int n = int(ub(5));
        r0 = fb(n);
        r1 = fb(n);
    }
    const int n = int(ub(5));
    const double tx = sb(n), ty = sb(n);
    align();
    return swfMatrix(sx, r0, r1, sy, tx, ty);
}

ColorTransform SwfStream::cxform(bool withAlpha)
{
    align();
    ColorTransform c;
    const bool hasAdd = ub(1), hasMult = ub(1);
    const int n = int(ub(4));
    if (hasMult) {
        // Multipliers are 8.8 fixed point: a stored 128 becomes 0.5, while the add terms stay
        // whole channel values.
        c.rm = sb(n) / 256.0;
        c.gm = sb(n) / 256.0;
        c.bm = sb(n) / 256.0;
        if (withAlpha)
            c.am = sb(n) / 256.0;
    }
    if (hasAdd) {
        c.ra = sb(n);
        c.ga = sb(n);
        c.ba = sb(n);
        if (withAlpha)
            c.aa = sb(n);
    }
    align();
    return c;
}

QColor SwfStream::rgb()
{
    const int r = u8(), g = u8(), b = u8();
    return QColor(r, g, b);
}

QColor SwfStream::rgba()
{
    const int r = u8(), g = u8(), b = u8(), a = u8();
    return QColor(r, g, b, a);
}

} // namespace platform::swf
