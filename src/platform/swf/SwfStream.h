#pragma once
// Bounds-checked little-endian reader over a byte range of a SWF file. Reading
// past the end never touches memory outside the range: it yields zeros and
// sets the overrun flag, which callers test to drop a damaged record.
#include "SwfTypes.h"

#include <QByteArray>
#include <cstdint>

namespace platform::swf {

class SwfStream
{
public:
    SwfStream() = default;
    SwfStream(const char *data, qsizetype size) : m_data(data), m_size(size < 0 ? 0 : size) {}
    explicit SwfStream(const QByteArray &bytes) : SwfStream(bytes.constData(), bytes.size()) {}

    bool overrun() const { return m_overrun; }
    bool atEnd() const { return m_pos >= m_size; }
    qsizetype pos() const { return m_pos; }
    qsizetype size() const { return m_size; }
    qsizetype remaining() const { return m_pos < m_size ? m_size - m_pos : 0; }
    const char *data() const { return m_data; }

    quint8 u8();
    quint16 u16();
    quint32 u32();
    qint16 s16() { return qint16(u16()); }
    qint32 s32() { return qint32(u32()); }
    float f32();
    // Doubles of action code: two little-endian words, high word first.
    double avmDouble();
    double fixed8() { return s16() / 256.0; }
    double fixed16() { return s32() / 65536.0; }
    // Variable-length unsigned value (EncodedU32).
    quint32 encodedU32();

    quint32 ub(int bits);
    qint32 sb(int bits);
    double fb(int bits) { return sb(bits) / 65536.0; }
    void align() { m_bitCount = 0; }

    void skip(qsizetype n);
    void seek(qsizetype p);
    QByteArray bytes(qsizetype n);
    // Bytes up to the next NUL (consumed, not included); a missing NUL is an overrun.
    QByteArray cstring();
    // A sub-stream over the next n bytes (clipped to what is there); this stream moves past them.
    SwfStream sub(qsizetype n);

    QRectF rect();
    QTransform matrix();
    ColorTransform cxform(bool withAlpha);
    QColor rgb();
    QColor rgba();

private:
    bool need(qsizetype n);

    const char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    quint32 m_bitBuf = 0;
    int m_bitCount = 0;
    bool m_overrun = false;
};

} // namespace platform::swf
