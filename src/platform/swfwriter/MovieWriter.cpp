/*
 * Implements MovieWriter. Each define call appends one tag to m_definitions and returns the next
 * character id, counting from 1, so ids follow definition order. The root timeline and any stream
 * sound are kept apart and joined only in toSwf. toSwf writes the stage, rate and frame count,
 * then the background, all definitions, the stream head, and the timeline with stream blocks
 * interleaved. Finally it prefixes the FWS or CWS file header.
 */
#include "MovieWriter.h"

#include "Mp3Frames.h"

namespace platform::swfwriter {

Button Button::simple(int up, int over, int down, int hit, const Actions &onRelease)
{
    Button b;
    // Each state gets its own record at depth 1, and the single action runs on release.
    b.records = {{Up, up, 1, {}}, {Over, over, 1, {}}, {Down, down, 1, {}}, {Hit, hit, 1, {}}};
    b.actions = {{Release, onRelease}};
    return b;
}

MovieWriter::MovieWriter(QSizeF stage, double frameRate, Rgba background)
    : m_stage(stage), m_frameRate(frameRate), m_background(background)
{
}

int MovieWriter::add(int code, const QByteArray &bodyAfterId, bool forceLong)
{
    // The id is written as the first two bytes of the body, ahead of the caller's bytes.
    const int id = m_nextId++;
    BitWriter body;
    body.u16(quint16(id));
    body.bytes(bodyAfterId);
    m_definitions += makeTag(code, body.data(), forceLong);
    return id;
}

int MovieWriter::defineShape(const Shape &shape)
{
    // The id is not taken through add, because encodeDefineShape3 writes the id into the body
    // itself.
    const int id = m_nextId++;
    m_definitions += makeTag(TagDefineShape3, encodeDefineShape3(quint16(id), shape));
    return id;
}

int MovieWriter::defineSprite(const Timeline &timeline)
{
    BitWriter body;
    // A sprite declares at least one frame even when its timeline has none. Its tags are closed by
    // their own End tag.
    body.u16(quint16(std::max(1, timeline.frameCount())));
    body.bytes(timeline.tags());
    body.bytes(makeTag(TagEnd, {}));
    return add(TagDefineSprite, body.data());
}

int MovieWriter::defineFont(const QString &name, bool bold)
{
    BitWriter body;
    body.u8(0x04 | (bold ? 0x01 : 0x00)); // wide codes (required from version 6), bold
    body.u8(0);                           // no language
    // The name is cut to 255 bytes because its length is stored in one byte.
    QByteArray utf8 = name.toUtf8().left(255);
    body.u8(quint8(utf8.size()));
    body.bytes(utf8);
    body.u16(0); // no glyphs: a device font
    body.u16(2); // the code table follows its own offset
    return add(TagDefineFont2, body.data());
}

int MovieWriter::defineEditText(const EditText &f)
{
    BitWriter body;
    writeRect(body, f.bounds);
    const bool hasText = !f.initialText.isEmpty();
    // The default fontId of -1, and also 0, count as no font, and then the font id and size are
    // left out.
    const bool hasFont = f.fontId > 0;
    quint8 flags1 = 0x08 | 0x04; // read-only, has colour
    flags1 |= hasText ? 0x80 : 0;
    flags1 |= f.wordWrap ? 0x40 : 0;
    flags1 |= f.multiline ? 0x20 : 0;
    flags1 |= hasFont ? 0x01 : 0;
    quint8 flags2 = 0x20 | 0x10; // has layout, no select
    flags2 |= f.border ? 0x08 : 0;
    body.u8(flags1);
    body.u8(flags2);
    if (hasFont) {
        body.u16(quint16(f.fontId));
        // The size is clamped to 20..65535 twips, so anything under one pixel becomes one pixel.
        // For example, 0.5 pixels is 10 twips, which is raised to 20.
        body.u16(quint16(std::clamp(toTwips(f.fontSize), 20, 65535)));
    }
    writeRgba(body, f.color);
    body.u8(quint8(f.align));
    body.u16(0); // left margin
    body.u16(0); // right margin
    body.u16(0); // indent
    body.s16(0); // leading
    // The variable name is written even when empty, as an empty string.
    body.string(f.variable);
    if (hasText)
        body.string(f.initialText);
    return add(TagDefineEditText, body.data());
}

int MovieWriter::defineButton(const Button &b)
{
    BitWriter records;
    for (const Button::Record &r : b.records) {
        // Only the four state bits are kept.
        records.u8(r.states & 0x0F);
        records.u16(quint16(r.characterId));
        records.u16(quint16(r.depth));
        writeMatrix(records, r.matrix);
        writeColorTransform(records, ColorTransform{});
    }
    records.u8(0); // end of records
    BitWriter actions;
    for (size_t i = 0; i < b.actions.size(); ++i) {
        const QByteArray code = b.actions[i].code.bytes();
        const bool last = i + 1 == b.actions.size();
        // Each action's first field is the offset to the next action: 4 header bytes plus its
        // code, so 10 bytes of code give 14. The last action writes 0.
        actions.u16(last ? 0 : quint16(4 + code.size()));
        actions.u16(b.actions[i].conditions);
        actions.bytes(code);
    }
    BitWriter body;
    body.u8(0); // not tracked as a menu
    const QByteArray recordBytes = records.data();
    // This is the offset from this field to the first action: its own 2 bytes plus all records. It
    // is 0 when there are no actions.
    body.u16(b.actions.empty() ? 0 : quint16(2 + recordBytes.size()));
    body.bytes(recordBytes);
    body.bytes(actions.data());
    return add(TagDefineButton2, body.data());
}

int MovieWriter::defineSound(const QByteArray &mp3)
{
    // Only the frames scanMp3 accepts are stored, from the first frame's offset to dataEnd, so an
    // ID3 tag and trailing bytes are dropped.
    const Mp3Info info = scanMp3(mp3);
    if (info.frames.empty())
        return -1;
    BitWriter body;
    body.ub(2, 4); // MP3
    body.ub(quint32(swfRateCode(info.sampleRate)), 2);
    body.ub(1, 1); // 16-bit
    body.ub(info.channels == 2 ? 1 : 0, 1);
    body.u32(quint32(info.sampleCount));
    body.s16(0); // seek samples
    body.bytes(mp3.mid(info.frames.front().offset, info.dataEnd - info.frames.front().offset));
    return add(TagDefineSound, body.data());
}

QByteArray MovieWriter::toSwf(Compression compression) const
{
    BitWriter rest;
    writeRect(rest, QRectF(QPointF(0, 0), m_stage));
    // The frame rate is stored as 8.8 fixed point: 12 fps becomes 3072.
    rest.u16(quint16(qRound(m_frameRate * 256)));
    // The count covers stream blocks too, because interleaveStreamBlocks adds a frame for each
    // block beyond the timeline's last frame.
    const int frames = std::max({1, m_root.frameCount(), int(m_streamBlocks.size())});
    rest.u16(quint16(frames));
    // A FileAttributes tag with every flag clear is written only for version 8 and later.
    if (m_version >= 8)
        rest.bytes(makeTag(TagFileAttributes, QByteArray(4, '\0')));
    BitWriter bg;
    writeRgb(bg, m_background);
    rest.bytes(makeTag(TagSetBackgroundColor, bg.data()));
    rest.bytes(m_definitions);
    rest.bytes(m_streamHead);
    // Stream blocks go one per frame, before that frame's ShowFrame.
    QByteArray timeline = m_root.tags();
    if (!m_streamBlocks.empty())
        timeline = interleaveStreamBlocks(timeline, m_streamBlocks);
    rest.bytes(timeline);
    rest.bytes(makeTag(TagEnd, {}));
    const QByteArray body = rest.data();

    BitWriter out;
    out.bytes(compression == Compression::Zlib ? "CWS" : "FWS");
    out.u8(quint8(m_version));
    // The length is the uncompressed size plus the 8-byte header, for CWS as well as FWS.
    out.u32(quint32(8 + body.size()));
    if (compression == Compression::Zlib)
        out.bytes(qCompress(body, 9).mid(4)); // qCompress prefixes the length
    else
        out.bytes(body);
    return out.data();
}

} // namespace platform::swfwriter
