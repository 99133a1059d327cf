/*
 * Writes SWF byte streams for tests. Bits packs bit fields most significant bit first into bytes,
 * and free helpers encode little-endian integers, rectangles, matrices and shape edges with it.
 * Asm appends action records to its own buffer, and SwfBuilder appends tags to m_tags in call
 * order while counting frames. finish must come last: it puts the stage rectangle, frame rate and
 * frame count ahead of the tags, adds the end tag and the file header, and can zlib-compress
 * everything after the 8-byte header.
 */
#include "SwfBuilder.h"

#include "platform/swf/SwfStrings.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace swftest {

// Each value is cut to its low 8 bits.
static QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Writes the low n bits of v, highest first; e.g. ub(5, 3) adds bits 1, 0, 1. A byte is appended
// each time 8 bits have gathered.
void Bits::ub(quint32 v, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        m_acc = (m_acc << 1) | ((v >> i) & 1);
        if (++m_count == 8) {
            bytes.append(char(m_acc));
            m_acc = 0;
            m_count = 0;
        }
    }
}

// Pads a partial byte with zero bits; does nothing when already on a byte boundary.
void Bits::flush()
{
    if (m_count)
        ub(0, 8 - m_count);
}

// Cuts v to 16 bits, so negative offsets become two's complement: -5 is written as 0xFFFB.
QByteArray u16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray u32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// All four values use a fixed 31-bit field, declared in the 5-bit width field, in the order left,
// right, top, bottom.
QByteArray rect(const QRectF &r)
{
    Bits b;
    b.ub(31, 5);
    b.sb(qRound(r.left()), 31);
    b.sb(qRound(r.right()), 31);
    b.sb(qRound(r.top()), 31);
    b.sb(qRound(r.bottom()), 31);
    b.flush();
    return b.bytes;
}

QByteArray matrix(const QTransform &m)
{
    Bits b;
    auto fixed = [](double d) { return qint32(std::lround(d * 65536)); };
    b.ub(1, 1);
    b.ub(31, 5);
    b.sb(fixed(m.m11()), 31);
    b.sb(fixed(m.m22()), 31);
    b.ub(1, 1);
    b.ub(31, 5);
    b.sb(fixed(m.m12()), 31);
    b.sb(fixed(m.m21()), 31);
    b.ub(31, 5);
    b.sb(qRound(m.dx()), 31);
    b.sb(qRound(m.dy()), 31);
    b.flush();
    return b.bytes;
}

// A bare opcode with no length or payload.
Asm &Asm::op(int code)
{
    m_code.append(char(code));
    return *this;
}

// Code byte, 16-bit payload length, then the payload; a payload over 65535 bytes would have its
// length cut.
Asm &Asm::raw(int code, const QByteArray &payload)
{
    m_code.append(char(code));
    m_code.append(u16(int(payload.size())));
    m_code.append(payload);
    return *this;
}

// Type byte 0, then the UTF-8 text with its terminating NUL.
Asm &Asm::push(const QString &s)
{
    return raw(0x96, QByteArray(1, 0) + s.toUtf8() + '\0');
}

// The high 32-bit word of the double comes first and each word is little-endian, so this is not a
// plain 8-byte little-endian double.
Asm &Asm::push(double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, 8);
    return raw(0x96, QByteArray(1, 6) + u32(quint32(bits >> 32)) + u32(quint32(bits)));
}

Asm &Asm::pushInt(qint32 v)
{
    return raw(0x96, QByteArray(1, 7) + u32(quint32(v)));
}
Asm &Asm::pushBool(bool b)
{
    return raw(0x96, QByteArray(1, 5) + QByteArray(1, b ? 1 : 0));
}
Asm &Asm::pushUndefined()
{
    return raw(0x96, QByteArray(1, 3));
}
Asm &Asm::gotoFrame(int frame)
{
    return raw(0x81, u16(frame));
}
Asm &Asm::gotoLabel(const QString &l)
{
    return raw(0x8C, l.toUtf8() + '\0');
}
// Both strings are NUL-terminated; an empty target is written as a lone NUL.
Asm &Asm::getUrl(const QString &url, const QString &target)
{
    return raw(0x83, url.toUtf8() + '\0' + target.toUtf8() + '\0');
}
Asm &Asm::setTarget(const QString &t)
{
    return raw(0x8B, t.toUtf8() + '\0');
}
Asm &Asm::jump(qint16 offset)
{
    return raw(0x99, u16(offset));
}
Asm &Asm::ifTrue(qint16 offset)
{
    return raw(0x9D, u16(offset));
}

SwfBuilder::SwfBuilder(int version, QSize stage, double rate)
    : m_version(version), m_stage(stage), m_rate(rate)
{
}

// Text is encoded for this builder's version, then NUL-terminated.
QByteArray SwfBuilder::string(const QString &s) const
{
    return platform::swf::encodeSwfString(s, m_version) + '\0';
}

// Bodies under 63 bytes use the short form with the length in the low 6 bits; 63 and longer write
// 0x3f there and a 32-bit length after. The code takes the upper 10 bits.
SwfBuilder &SwfBuilder::tag(int code, const QByteArray &body)
{
    if (body.size() < 0x3f) {
        m_tags.append(u16((code << 6) | int(body.size())));
    } else {
        m_tags.append(u16((code << 6) | 0x3f));
        m_tags.append(u32(quint32(body.size())));
    }
    m_tags.append(body);
    return *this;
}

SwfBuilder &SwfBuilder::background(const QColor &c)
{
    return tag(9, bytes({c.red(), c.green(), c.blue()}));
}

// One style-change record moves to the rectangle's top-left with fill style 1, then four straight
// edges of w, h, -w and -h return to the start, and six zero bits end the shapes. Deltas use
// 17-bit signed fields, so each side must stay under 65536 units.
QByteArray rectRecords(const QRectF &r)
{
    Bits b;
    b.ub(1, 4); // fill bits
    b.ub(0, 4); // line bits
    b.ub(0, 1);
    b.ub(0x05, 5); // fill style 1 + move to
    b.ub(31, 5);
    b.sb(qRound(r.left()), 31);
    b.sb(qRound(r.top()), 31);
    b.ub(1, 1);
    auto edge = [&b](bool vertical, int delta) {
        b.ub(1, 1);
        b.ub(1, 1);
        b.ub(15, 4); // 17 bits
        b.ub(0, 1);
        b.ub(vertical ? 1 : 0, 1);
        b.sb(delta, 17);
    };
    const int w = qRound(r.width()), h = qRound(r.height());
    edge(false, w);
    edge(true, h);
    edge(false, -w);
    edge(true, -h);
    b.ub(0, 6);
    b.flush();
    return b.bytes;
}

// A single solid fill that carries the colour's alpha as well as its RGB.
SwfBuilder &SwfBuilder::rectShape(int id, const QRectF &r, const QColor &c)
{
    QByteArray body = u16(id) + rect(r);
    body += bytes({1, 0x00, c.red(), c.green(), c.blue(), c.alpha()});
    body += QByteArray(1, 0); // no line styles
    return tag(32, body + rectRecords(r));
}

// The character and matrix flags are always set; a name and a clip depth are added only when given
// (clipDepth below 0 means none), and in that order.
SwfBuilder &SwfBuilder::place(int depth, int id, const QTransform &m, const QString &name,
                              int clipDepth)
{
    quint8 flags = 0x02 | 0x04;
    if (!name.isEmpty())
        flags |= 0x20;
    if (clipDepth >= 0)
        flags |= 0x40;
    QByteArray body = QByteArray(1, char(flags)) + u16(depth) + u16(id) + matrix(m);
    if (!name.isEmpty())
        body += string(name);
    if (clipDepth >= 0)
        body += u16(clipDepth);
    return tag(26, body);
}

// No character flag: only the object at depth is given a new matrix.
SwfBuilder &SwfBuilder::move(int depth, const QTransform &m)
{
    return tag(26, QByteArray(1, char(0x01 | 0x04)) + u16(depth) + matrix(m));
}

SwfBuilder &SwfBuilder::remove(int depth)
{
    return tag(28, u16(depth));
}
SwfBuilder &SwfBuilder::action(const Asm &code)
{
    return tag(12, code.bytes());
}
SwfBuilder &SwfBuilder::label(const QString &l)
{
    return tag(43, string(l));
}

// m_frames feeds the header in finish, or the sprite's frame count when this is an inner builder.
SwfBuilder &SwfBuilder::showFrame()
{
    ++m_frames;
    return tag(1, {});
}

// The inner builder shares the version but keeps its own frames and tags; its showFrame calls do
// not add to this builder's count. Its tags are closed by an end tag before being embedded.
SwfBuilder &SwfBuilder::sprite(int id, const std::function<void(SwfBuilder &)> &body)
{
    SwfBuilder inner(m_version);
    body(inner);
    inner.tag(0, {});
    return tag(39, u16(id) + u16(inner.m_frames) + inner.m_tags);
}

// 240 is 12 px at 20 units per pixel, the same factor finish applies to the stage.
SwfBuilder &SwfBuilder::editText(int id, const QRectF &r, const QString &variable,
                                 const QString &initial)
{
    // has text, has colour; device font of 12 px
    QByteArray body = u16(id) + rect(r);
    body += bytes({0x80 | 0x04 | 0x01, 0});
    body += u16(0xffff); // no font character: device font
    body += u16(240);
    body += bytes({0, 0, 0, 0xff});
    body += string(variable) + string(initial);
    return tag(37, body);
}

// The offset field counts its own 2 bytes plus the records, so it points past them to the release
// action.
SwfBuilder &SwfBuilder::button(int id, int shapeId, const Asm &onRelease)
{
    QByteArray records;
    records += QByteArray(1, 0x0f) + u16(shapeId) + u16(1) + matrix({});
    Bits cx; // identity colour transform: no add, no mult
    cx.ub(0, 2);
    cx.ub(1, 4);
    cx.flush();
    records += cx.bytes;
    records += QByteArray(1, 0);
    QByteArray body = u16(id) + QByteArray(1, 0) + u16(int(2 + records.size())) + records;
    body += u16(0) + u16(0x08) + onRelease.bytes();
    return tag(34, body);
}

// The stage is written at 20 units per pixel and the rate as 8.8 fixed point (12 fps gives 3072).
// The header length counts the uncompressed size, including the 8 header bytes, in both forms.
QByteArray SwfBuilder::finish(bool compressed) const
{
    QByteArray body = rect(QRectF(0, 0, m_stage.width() * 20, m_stage.height() * 20));
    body += u16(int(m_rate * 256)) + u16(m_frames) + m_tags + u16(0);
    const quint32 length = quint32(body.size() + 8);
    if (!compressed)
        return QByteArray("FWS") + char(m_version) + u32(length) + body;
    uLongf size = compressBound(uLong(body.size()));
    QByteArray z(qsizetype(size), 0);
    compress(reinterpret_cast<Bytef *>(z.data()), &size,
             reinterpret_cast<const Bytef *>(body.constData()), uLong(body.size()));
    // compress reports the real output size through size, so the buffer is cut down from the
    // worst-case bound.
    z.resize(qsizetype(size));
    return QByteArray("CWS") + char(m_version) + u32(length) + z;
}

} // namespace swftest
