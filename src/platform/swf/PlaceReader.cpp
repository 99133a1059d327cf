// PlaceObject 1-3, RemoveObject 1-2 and the button definitions.
#include "SwfReaders.h"

namespace platform::swf {
namespace {

// Filters are not drawn; their list is read only to get past it.
void skipFilters(SwfStream &s)
{
    // Each filter record starts with a type byte. Known types have a fixed length or a length
    // derived from count bytes.
    const int n = s.u8();
    for (int i = 0; i < n && !s.overrun(); ++i) {
        switch (s.u8()) {
        case 0:
            s.skip(23);
            break;
        case 1:
            s.skip(9);
            break;
        case 2:
            s.skip(15);
            break;
        case 3:
            s.skip(27);
            break;
        case 4:
        case 7:
            // For example, a count byte of 3 skips 34 more bytes.
            s.skip(s.u8() * 5 + 19);
            break;
        case 5: {
            const int x = s.u8(), y = s.u8();
            // For example, a 3 by 3 matrix skips 8 + 36 + 5 = 49 bytes.
            s.skip(8 + qsizetype(x) * y * 4 + 5);
            break;
        }
        case 6:
            s.skip(80);
            break;
        default:
            // This skips one byte more than remains, so the stream overruns and the loop's overrun
            // check ends it.
            s.skip(s.remaining() + 1);
            break; // unknown: the record is damaged
        }
    }
}

// Skips a 16-bit field and the all-events mask, then reads event records until a zero event mask,
// keeping each mask with its raw action bytes.
void readClipActions(SwfStream &s, int version, PlaceCommand &cmd)
{
    s.u16();
    // From version 6 event masks are 32 bits instead of 16.
    const bool wide = version >= 6;
    wide ? s.u32() : s.u16();
    while (!s.overrun() && !s.atEnd()) {
        const quint32 events = wide ? s.u32() : s.u16();
        if (events == 0)
            break;
        quint32 size = s.u32();
        if (wide && (events & 0x00020000u)) { // key press carries its key code
            s.u8();
            // The key-code byte is counted within size, so one is taken off, never going below
            // zero.
            size = size > 0 ? size - 1 : 0;
        }
        // The action bytes are clamped to what remains in the tag.
        cmd.clipActions.push_back({events, s.bytes(std::min<qsizetype>(size, s.remaining()))});
    }
}

} // namespace

// A remove tag keeps only the depth. PlaceObject has a fixed layout with an optional colour
// transform when bytes remain. PlaceObject2/3 read each field only when its flag bit is set.
PlaceCommand readPlaceCommand(SwfStream &s, int code, const Movie &movie)
{
    PlaceCommand cmd;
    if (code == TagRemoveObject || code == TagRemoveObject2) {
        cmd.remove = true;
        // RemoveObject carries a character id before the depth; it is skipped.
        if (code == TagRemoveObject)
            s.u16();
        cmd.depth = s.u16();
        return cmd;
    }
    if (code == TagPlaceObject) {
        cmd.characterId = s.u16();
        cmd.depth = s.u16();
        cmd.hasMatrix = true;
        cmd.matrix = s.matrix();
        if (!s.atEnd()) {
            cmd.hasCxform = true;
            cmd.cxform = s.cxform(false);
        }
        return cmd;
    }
    const quint8 flags = s.u8();
    // PlaceObject2 has no second flag byte, so 0 disables every flags2 branch below.
    const quint8 flags2 = code == TagPlaceObject3 ? s.u8() : 0;
    cmd.depth = s.u16();
    cmd.move = flags & 0x01;
    if ((flags2 & 0x08) || ((flags2 & 0x10) && (flags & 0x02)))
        s.cstring(); // class name
    if (flags & 0x02)
        cmd.characterId = s.u16();
    if (flags & 0x04) {
        cmd.hasMatrix = true;
        cmd.matrix = s.matrix();
    }
    if (flags & 0x08) {
        cmd.hasCxform = true;
        cmd.cxform = s.cxform(true);
    }
    if (flags & 0x10)
        cmd.ratio = s.u16();
    if (flags & 0x20) {
        cmd.hasName = true;
        cmd.name = movie.text(s.cstring());
    }
    if (flags & 0x40)
        cmd.clipDepth = s.u16();
    // The filter list, the two single bytes and the byte plus RGBA colour below are read and
    // discarded.
    if (flags2 & 0x01)
        skipFilters(s);
    if (flags2 & 0x02)
        s.u8();
    if (flags2 & 0x04)
        s.u8();
    if (flags2 & 0x20) {
        s.u8();
        s.rgba();
    }
    // Clip actions come last and are not read once the stream has overrun.
    if ((flags & 0x80) && !s.overrun())
        readClipActions(s, movie.version, cmd);
    return cmd;
}

// Reads button records until a zero flag byte, then the actions. DefineButton has one action block
// filling the rest of the tag; DefineButton2 has condition records located by an offset.
void readDefineButton(SwfStream &s, int code, Movie &movie)
{
    const int id = s.u16();
    auto b = std::make_shared<ButtonCharacter>();
    const bool two = code == TagDefineButton2;
    qsizetype actionsAt = -1;
    if (two) {
        b->trackAsMenu = s.u8() & 0x01;
        // The offset is relative to its own position; 0 means the button has no actions.
        const qsizetype base = s.pos();
        const quint16 offset = s.u16();
        if (offset)
            actionsAt = base + offset;
    }
    while (!s.overrun()) {
        const quint8 flags = s.u8();
        if (flags == 0)
            break;
        ButtonCharacter::Record r;
        // The low four bits form the state mask.
        r.states = flags & 0x0f;
        r.characterId = s.u16();
        r.depth = s.u16();
        r.matrix = s.matrix();
        if (two) {
            r.cxform = s.cxform(true);
            if (flags & 0x10)
                skipFilters(s);
            if (flags & 0x20)
                s.u8();
        }
        if (!s.overrun())
            b->records.push_back(r);
    }
    if (!two) {
        b->actions.push_back({ButtonCharacter::OverDownToOverUp, 0, s.bytes(s.remaining())});
    } else if (actionsAt > 0 && actionsAt < s.size()) {
        s.seek(actionsAt);
        while (!s.overrun() && !s.atEnd()) {
            const qsizetype start = s.pos();
            const quint16 size = s.u16();
            const quint16 cond = s.u16();
            // A record's size counts from its own start, and size 0 marks the last record, which
            // runs to the end of the tag. For example, start 40 and size 12 read the condition
            // word and then 8 action bytes, up to 52.
            const qsizetype end = size ? start + size : s.size();
            // Stops on a size that does not reach past the record header or that runs past the
            // tag.
            if (end <= s.pos() || end > s.size())
                break;
            const QByteArray code = s.bytes(end - s.pos());
            // The low 9 bits become the condition mask and the top 7 bits the key code.
            b->actions.push_back({quint16(cond & 0x1ff & ~0xfe00), (cond >> 9) & 0x7f, code});
            if (!size)
                break;
        }
    }
    addCharacter(movie, id, b);
}

// Applies one colour transform to every record of an existing button. The tag is ignored on
// overrun or when the id is not a button.
void readDefineButtonCxform(SwfStream &s, Movie &movie)
{
    const int id = s.u16();
    const ColorTransform cx = s.cxform(false);
    auto it = movie.dictionary.find(id);
    if (s.overrun() || it == movie.dictionary.end() || (*it)->kind != CharacterKind::Button)
        return;
    for (auto &r : static_cast<ButtonCharacter *>(it->get())->records)
        r.cxform = cx;
}

} // namespace platform::swf
