// DefineFont 1-3, the font info tags, DefineText 1-2 and DefineEditText.
#include "SwfReaders.h"

namespace platform::swf {
namespace {

// Upper bound applied to the glyph count read from a DefineFont2/3 header before the offset and
// code tables are read.
constexpr int MaxGlyphs = 65535;

// Parses one glyph as a version-1 shape record stream and merges every fill contour it produces
// into one path. The stream covers only this glyph's bytes, so parsing cannot run into the next
// glyph.
QPainterPath readGlyph(SwfStream s)
{
    Shape shape;
    // readShapeRecords maps style index 1 to slot 0. Without this entry every edge would resolve
    // to fill -1, and buildShapePaths would yield no fill paths.
    shape.fills.emplace_back(); // glyph outlines are drawn with fill style 1
    readShapeRecords(s, 1, shape.fills, shape.lines, shape.edges);
    buildShapePaths(shape);
    QPainterPath path;
    // The combined path uses the winding rule whatever rule each added contour carries.
    path.setFillRule(Qt::WindingFill);
    for (const FillPath &f : shape.fillPaths)
        path.addPath(f.path);
    return path;
}

// Glyph shapes at the given offsets (relative to table) inside s.
void readGlyphs(const SwfStream &s, qsizetype table, const std::vector<quint32> &offsets,
                qsizetype end, FontCharacter &font)
{
    // Each glyph spans from its own offset to the next glyph's offset, and the last one runs to
    // end. For example, with table at 100, offsets {4, 20} and end 160, glyph 0 is bytes 104..120
    // and glyph 1 is bytes 120..160, clamped to the stream size.
    for (size_t i = 0; i < offsets.size(); ++i) {
        const qsizetype from = table + qsizetype(offsets[i]);
        qsizetype to = i + 1 < offsets.size() ? table + qsizetype(offsets[i + 1]) : end;
        to = std::min(to, s.size());
        // An empty, reversed or negative range still pushes an empty path. This keeps glyph
        // indices in step with the offsets and with the code table.
        if (from < 0 || from >= to) {
            font.glyphs.emplace_back();
            continue;
        }
        font.glyphs.push_back(readGlyph(SwfStream(s.data() + from, to - from)));
    }
}

} // namespace

// Reads DefineFont (offset table only) or DefineFont2/3 (flags, name, offsets, code table,
// optional layout) into a FontCharacter and registers it under its id. Nothing is registered if
// the offset table overruns.
void readDefineFont(SwfStream &s, int code, Movie &movie)
{
    const int id = s.u16();
    auto font = std::make_shared<FontCharacter>();
    if (code == TagDefineFont) {
        // DefineFont offsets are relative to the start of the offset table, which begins right
        // after the id.
        const qsizetype table = s.pos();
        const quint16 first = s.u16();
        // The first offset points just past the table of 16-bit entries, so it also gives the
        // glyph count. For example, first = 6 gives 3 glyphs.
        const int n = first / 2;
        std::vector<quint32> offsets{first};
        for (int i = 1; i < n && !s.overrun(); ++i)
            offsets.push_back(s.u16());
        if (s.overrun())
            return;
        // DefineFont has no code table, so glyphs run to the end of the tag and codes stay empty
        // until a font info tag supplies them.
        readGlyphs(s, table, offsets, s.size(), *font);
        addCharacter(movie, id, font);
        return;
    }
    if (code == TagDefineFont3)
        font->emSquare = 20480;
    const quint8 flags = s.u8();
    // wideOffsets selects 32-bit glyph offsets and a 32-bit code-table offset; wideCodes selects
    // 16-bit character codes.
    const bool hasLayout = flags & 0x80, wideOffsets = flags & 0x08, wideCodes = flags & 0x04;
    font->italic = flags & 0x02;
    font->bold = flags & 0x01;
    s.u8(); // language
    // The name is length-prefixed and cut at its first NUL, so a terminator inside the counted
    // bytes is dropped.
    font->name = movie.text(s.bytes(s.u8())).section(QChar(0), 0, 0);
    const int n = std::min<int>(s.u16(), MaxGlyphs);
    const qsizetype table = s.pos();
    std::vector<quint32> offsets;
    for (int i = 0; i < n && !s.overrun(); ++i)
        offsets.push_back(wideOffsets ? s.u32() : s.u16());
    const quint32 codeTable = wideOffsets ? s.u32() : s.u16();
    if (s.overrun())
        return;
    // The last glyph ends where the code table begins.
    readGlyphs(s, table, offsets, table + qsizetype(codeTable), *font);
    // The code table is read from its stated position rather than from where glyph parsing
    // stopped; the seek is clamped to the stream size.
    s.seek(std::min<qsizetype>(table + qsizetype(codeTable), s.size()));
    for (int i = 0; i < n; ++i)
        font->codes.push_back(wideCodes ? s.u16() : s.u8());
    if (hasLayout && !s.overrun()) {
        font->ascent = s.u16();
        font->descent = s.u16();
        // A signed 16-bit value before the advance table is read and discarded.
        s.s16();
        for (int i = 0; i < n && !s.overrun(); ++i)
            font->advances.push_back(s.s16());
    }
    addCharacter(movie, id, font);
}

// Overwrites the name, style flags and code table of a font defined earlier. The tag is ignored
// when its id is unknown or names something other than a font.
void readDefineFontInfo(SwfStream &s, int code, Movie &movie)
{
    const int id = s.u16();
    auto it = movie.dictionary.find(id);
    if (it == movie.dictionary.end() || (*it)->kind != CharacterKind::Font)
        return;
    auto *font = static_cast<FontCharacter *>(it->get());
    font->name = movie.text(s.bytes(s.u8())).section(QChar(0), 0, 0);
    const quint8 flags = s.u8();
    // The bits differ from the DefineFont2 flag byte: here italic is 0x04 and bold is 0x02.
    font->italic = flags & 0x04;
    font->bold = flags & 0x02;
    // DefineFontInfo2 always uses 16-bit codes; DefineFontInfo uses them only when its low flag
    // bit is set.
    const bool wide = code == TagDefineFontInfo2 || (flags & 0x01);
    if (code == TagDefineFontInfo2)
        s.u8();
    font->codes.clear();
    // One code is read per existing glyph, so the font's glyphs must already be defined. Reading
    // stops at the end of the tag, which can leave fewer codes than glyphs.
    for (size_t i = 0; i < font->glyphs.size() && !s.atEnd(); ++i)
        font->codes.push_back(wide ? s.u16() : s.u8());
}

// Reads a static text: each record may change font, colour, x, y and height, then lists glyph
// indices with advances. The style persists from record to record.
void readDefineText(SwfStream &s, int code, Movie &movie)
{
    const int id = s.u16();
    auto text = std::make_shared<TextCharacter>();
    text->bounds = s.rect();
    text->matrix = s.matrix();
    // Field widths used by every glyph entry in every record.
    const int glyphBits = s.u8(), advanceBits = s.u8();
    TextCharacter::Run style;
    // x carries across records, so a record without an x offset continues where the previous
    // record's advances ended.
    double x = 0;
    while (!s.overrun()) {
        const quint8 head = s.u8();
        if (head == 0)
            break;
        if (head & 0x08) {
            // Font id and height share flag 0x08 but are read apart, because colour and the
            // offsets sit between them in the record.
            style.fontId = s.u16();
        }
        if (head & 0x04)
            style.color = code == TagDefineText2 ? s.rgba() : s.rgb();
        if (head & 0x01)
            x = s.s16();
        if (head & 0x02)
            style.y = s.s16();
        if (head & 0x08)
            style.height = s.u16();
        const int count = s.u8();
        // Each run copies the current style, so later style changes leave earlier runs as they
        // were.
        TextCharacter::Run run = style;
        for (int i = 0; i < count && !s.overrun(); ++i) {
            const int index = int(s.ub(glyphBits));
            const int advance = s.sb(advanceBits);
            // A glyph is placed at x before its advance is added. For example, starting at 0 with
            // advances 200 and 150 gives glyphs at 0 and 200, and x is 350 afterwards.
            run.glyphs.push_back({index, x});
            x += advance;
        }
        // Glyph entries are bit-packed; the next record starts on a byte boundary.
        s.align();
        if (!s.overrun())
            text->runs.push_back(std::move(run));
    }
    addCharacter(movie, id, text);
}

// Reads the two flag bytes, then the optional fields they enable, in stream order.
void readDefineEditText(SwfStream &s, Movie &movie)
{
    const int id = s.u16();
    auto e = std::make_shared<EditTextCharacter>();
    e->bounds = s.rect();
    const quint8 f1 = s.u8(), f2 = s.u8();
    e->wordWrap = f1 & 0x40;
    e->multiline = f1 & 0x20;
    e->password = f1 & 0x10;
    e->readOnly = f1 & 0x08;
    e->noSelect = f2 & 0x10;
    e->border = f2 & 0x08;
    e->html = f2 & 0x02;
    e->useOutlines = f2 & 0x01;
    if (f1 & 0x01)
        e->fontId = s.u16();
    if (f2 & 0x80)
        e->fontClass = movie.text(s.cstring());
    // The height follows whenever either a font id or a font class was given.
    if (f1 & 0x01 || f2 & 0x80)
        e->height = s.u16();
    if (f1 & 0x04)
        e->color = s.rgba();
    if (f1 & 0x02)
        e->maxLength = s.u16();
    if (f2 & 0x20) {
        e->align = s.u8();
        e->leftMargin = s.u16();
        e->rightMargin = s.u16();
        e->indent = s.u16();
        e->leading = s.s16();
    }
    // The variable name is always present, after the optional layout block; the initial text
    // follows only when flag 0x80 of the first byte is set.
    e->variable = movie.text(s.cstring());
    if (f1 & 0x80)
        e->initialText = movie.text(s.cstring());
    // Registered unless the tag both overran and left the variable name empty.
    if (!s.overrun() || !e->variable.isEmpty())
        addCharacter(movie, id, e);
}

} // namespace platform::swf
