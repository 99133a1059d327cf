/*
 * Packs SWF bit fields into bytes, most significant bit first: ub shifts each bit into a pending
 * buffer and appends a byte once eight are gathered. Every byte write, and data(), first pads
 * pending bits with zeros, so byte values always start on a byte boundary.
 */
#include "BitWriter.h"

namespace platform::swfwriter {

void BitWriter::ub(quint32 value, int bits)
{
    for (int i = bits - 1; i >= 0; --i) {
        m_bitBuffer = (m_bitBuffer << 1) | ((value >> i) & 1u);
        if (++m_bitCount == 8) {
            m_data.append(char(m_bitBuffer & 0xFF));
            m_bitBuffer = 0;
            m_bitCount = 0;
        }
    }
}

void BitWriter::sb(qint32 value, int bits)
{
    ub(quint32(value), bits);
}

void BitWriter::align()
{
    if (m_bitCount > 0)
        ub(0, 8 - m_bitCount);
}

void BitWriter::u8(quint8 v)
{
    align();
    m_data.append(char(v));
}

void BitWriter::u16(quint16 v)
{
    u8(quint8(v & 0xFF));
    u8(quint8(v >> 8));
}

void BitWriter::u32(quint32 v)
{
    u16(quint16(v & 0xFFFF));
    u16(quint16(v >> 16));
}

void BitWriter::bytes(const QByteArray &b)
{
    align();
    m_data.append(b);
}

void BitWriter::string(const QString &s)
{
    QByteArray utf8 = s.toUtf8();
    // An embedded NUL would end the string early: drop it.
    utf8.replace('\0', QByteArray());
    bytes(utf8);
    u8(0);
}

const QByteArray &BitWriter::data()
{
    align();
    return m_data;
}

int BitWriter::signedBits(qint64 v)
{
    // Negative values are complemented first: v = -3 gives ~v = 2, which needs 2 bits, and one
    // sign bit makes 3 (binary 101).
    return unsignedBits(quint64(v < 0 ? ~v : v)) + 1;
}

int BitWriter::unsignedBits(quint64 v)
{
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

} // namespace platform::swfwriter
