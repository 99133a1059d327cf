/*
 * Builds action bytecode by appending records to m_code in call order. Each method returns *this,
 * so calls chain. Records with a payload get a little-endian 16-bit length before their bytes.
 */
#include "Actions.h"

namespace platform::swfwriter {

namespace {

QByteArray cstring(const QString &s)
{
    QByteArray b = s.toUtf8();
    b.replace('\0', QByteArray());
    // Two such strings in one GetURL record stay within that limit: 2 × 0x7FF1 = 65506 bytes.
    b.truncate(0x7FF0); // an action record holds at most 65535 bytes
    b.append('\0');
    return b;
}

} // namespace

Actions &Actions::op(quint8 code)
{
    m_code.append(char(code));
    return *this;
}

Actions &Actions::op(quint8 code, const QByteArray &payload)
{
    m_code.append(char(code));
    m_code.append(char(payload.size() & 0xFF));
    m_code.append(char((payload.size() >> 8) & 0xFF));
    m_code.append(payload);
    return *this;
}

Actions &Actions::gotoFrame(int frame)
{
    const quint16 f = quint16(std::clamp(frame, 0, 0xFFFF));
    // The frame number is clamped to 0..65535 and stored low byte first.
    QByteArray payload(2, '\0');
    payload[0] = char(f & 0xFF);
    payload[1] = char(f >> 8);
    return op(0x81, payload);
}

Actions &Actions::gotoLabel(const QString &label)
{
    return op(0x8C, cstring(label));
}

Actions &Actions::getUrl(const QString &url, const QString &target)
{
    return op(0x83, cstring(url) + cstring(target));
}

Actions &Actions::pushString(const QString &s)
{
    // The leading zero byte is the type tag that a push record reads as a NUL-terminated string.
    return op(0x96, QByteArray(1, '\0') + cstring(s));
}

Actions &Actions::setVariable(const QString &name, const QString &value)
{
    pushString(name);
    pushString(value);
    return op(0x1D);
}

Actions &Actions::copyVariable(const QString &name, const QString &from)
{
    pushString(name);
    pushString(from);
    // Replaces the pushed name `from` with that variable's value, so the assignment copies the
    // value rather than the name.
    op(0x1C); // GetVariable
    return op(0x1D);
}

Actions &Actions::setTarget(const QString &target)
{
    return op(0x8B, cstring(target));
}

} // namespace platform::swfwriter
