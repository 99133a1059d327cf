#pragma once
// Little-endian bytes and the bit fields of SWF records (UB, SB, FB), most
// significant bit first; byte values flush any pending bits first.
#include <QByteArray>
#include <QString>

namespace platform::swfwriter {

class BitWriter
{
public:
    void ub(quint32 value, int bits);
    void sb(qint32 value, int bits);
    // 16.16 fixed point.
    void fb(double value, int bits) { sb(toFixed(value), bits); }
    void align();

    void u8(quint8 v);
    void u16(quint16 v);
    void u32(quint32 v);
    void s16(qint16 v) { u16(quint16(v)); }
    void bytes(const QByteArray &b);
    // Null-terminated UTF-8 string (movies of version 6 and later).
    void string(const QString &s);

    const QByteArray &data();
    qsizetype size() const { return m_data.size(); }

    static qint32 toFixed(double v) { return qint32(qRound64(v * 65536.0)); }
    // Bits an SB field needs to hold v (at least 1).
    static int signedBits(qint64 v);
    // Bits an UB field needs to hold v.
    static int unsignedBits(quint64 v);

private:
    QByteArray m_data;
    quint32 m_bitBuffer{0};
    int m_bitCount{0};
};

} // namespace platform::swfwriter
