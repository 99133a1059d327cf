/*
 * Builds the control-tag stream of a timeline. Each call encodes one tag with makeTag, appends it
 * to m_tags, and sets m_pending to mark a frame with content not yet closed. showFrame() appends
 * ShowFrame, clears m_pending and counts the frame. tags() returns the stream, adding a closing
 * ShowFrame for a pending frame without changing the timeline.
 */
#include "Timeline.h"

namespace platform::swfwriter {

// The short header packs the code into the upper 10 bits and the length into the lower 6. For
// example, code 26 with a 10-byte body gives (26 << 6) | 10 = 1674. A length field of 0x3F means a
// 32-bit length follows, so bodies of 63 bytes or more, or forced ones, use the long form.
QByteArray makeTag(int code, const QByteArray &body, bool forceLong)
{
    BitWriter w;
    if (body.size() < 0x3F && !forceLong) {
        w.u16(quint16((code << 6) | body.size()));
    } else {
        w.u16(quint16((code << 6) | 0x3F));
        w.u32(quint32(body.size()));
    }
    w.bytes(body);
    return w.data();
}

Timeline &Timeline::place(const Placement &p)
{
    const bool hasName = !p.name.isEmpty();
    BitWriter body;
    // The flag bits are 0x40 clip depth, 0x20 name, 0x08 colour transform, 0x04 matrix, 0x02 new
    // character and 0x01 move. The fields follow in the fixed order depth, character, matrix,
    // colour transform, name, clip depth.
    quint8 flags = 0;
    if (p.clipDepth > 0)
        flags |= 0x40;
    if (hasName)
        flags |= 0x20;
    if (p.colorTransform)
        flags |= 0x08;
    if (p.matrix)
        flags |= 0x04;
    // A negative characterId places nothing new; it changes the object already at that depth.
    if (p.characterId >= 0)
        flags |= 0x02;
    else
        flags |= 0x01; // move
    body.u8(flags);
    body.u16(quint16(p.depth));
    if (p.characterId >= 0)
        body.u16(quint16(p.characterId));
    if (p.matrix)
        writeMatrix(body, *p.matrix);
    if (p.colorTransform)
        writeColorTransform(body, *p.colorTransform);
    if (hasName)
        body.string(p.name);
    if (p.clipDepth > 0)
        body.u16(quint16(p.clipDepth));
    m_tags += makeTag(TagPlaceObject2, body.data());
    m_pending = true;
    return *this;
}

Timeline &Timeline::remove(int depth)
{
    BitWriter body;
    body.u16(quint16(depth));
    m_tags += makeTag(TagRemoveObject2, body.data());
    m_pending = true;
    return *this;
}

Timeline &Timeline::label(const QString &name)
{
    BitWriter body;
    body.string(name);
    m_tags += makeTag(TagFrameLabel, body.data());
    m_pending = true;
    return *this;
}

Timeline &Timeline::actions(const Actions &a)
{
    m_tags += makeTag(TagDoAction, a.bytes());
    m_pending = true;
    return *this;
}

Timeline &Timeline::startSound(int soundId, bool stop)
{
    BitWriter body;
    body.u16(quint16(soundId));
    // Only the stop flag can be set; no in/out points, loops or envelope follow.
    body.u8(stop ? 0x20 : 0x00); // SOUNDINFO: SyncStop, no envelope, no loops
    m_tags += makeTag(TagStartSound, body.data());
    m_pending = true;
    return *this;
}

Timeline &Timeline::showFrame()
{
    // ShowFrame has an empty body, so makeTag writes only the 2-byte short header.
    m_tags += makeTag(TagShowFrame, {});
    m_pending = false;
    ++m_frames;
    return *this;
}

Timeline &Timeline::showFrames(int count)
{
    for (int i = 0; i < count; ++i)
        showFrame();
    return *this;
}

QByteArray Timeline::tags() const
{
    // The method is const, so repeated calls return the same bytes and later calls can still
    // extend the same frame.
    return m_pending ? m_tags + makeTag(TagShowFrame, {}) : m_tags;
}

} // namespace platform::swfwriter
