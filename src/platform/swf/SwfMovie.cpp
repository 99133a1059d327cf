/*
 * Parses a SWF file image into a Movie: it checks the header, inflates a CWS body within a size
 * cap, then walks the tag stream. readTimeline sorts each tag into frame control data, or, at the
 * top level only, into character definitions stored in the dictionary. It recurses once for sprite
 * bodies. Damaged input shortens or drops data rather than failing, and helper lookups cover
 * labels, stream sound, glyphs and characters.
 */
#include "SwfMovie.h"

#include "SwfReaders.h"
#include "SwfStrings.h"

#include <QFile>
#include <cctype>
#include <zlib.h>

namespace platform::swf {
namespace {

// Nothing we play comes near this; it bounds what a hostile header can make us allocate.
constexpr qsizetype MaxMovieBytes = 64 * 1024 * 1024;
// Reading a timeline stops once this many frames have been stored.
constexpr int MaxFrames = 100000;

struct TagHeader
{
    int code;
    SwfStream body;
};

// The 16-bit header holds the code in its upper 10 bits and a length in its lower 6; a length of
// 0x3f means a 32-bit length follows. For example, head 0x0043 gives code 1 and length 3.
bool nextTag(SwfStream &s, TagHeader &tag)
{
    if (s.remaining() < 2)
        return false;
    const quint16 head = s.u16();
    tag.code = head >> 6;
    qint64 length = head & 0x3f;
    if (length == 0x3f)
        length = s.u32();
    // Clipping the length to the bytes left gives a truncated last tag a shorter body instead of a
    // read past the end.
    tag.body = s.sub(qsizetype(std::min<qint64>(length, s.remaining())));
    return true;
}

// Reads the control tags of a timeline (the main one or a sprite's).
void readTimeline(SwfStream &s, Movie &movie, Timeline &timeline, bool topLevel)
{
    // Collects the commands, actions and sounds of the frame being built until a ShowFrame stores
    // it.
    Frame frame;
    TagHeader tag;
    while (nextTag(s, tag)) {
        // Only top-level tags are listed; the offset is relative to the body start, and fromData
        // adds the 8 header bytes later.
        if (topLevel)
            movie.tags.push_back({tag.code, tag.body.data() - s.data(), tag.body.size()});
        SwfStream &b = tag.body;
        switch (tag.code) {
        case TagEnd:
            // A trailing frame with no ShowFrame is kept only if it carries something.
            if (!frame.display.empty() || !frame.actions.empty() || !frame.label.isEmpty() ||
                !frame.sounds.empty() || !frame.streamMp3.isEmpty())
                timeline.frames.push_back(std::move(frame));
            return;
        case TagShowFrame:
            // Hitting the frame cap ends this timeline, and the rest of its tags are ignored.
            if (timeline.frames.size() >= MaxFrames)
                return;
            timeline.frames.push_back(std::move(frame));
            frame = Frame();
            break;
        case TagPlaceObject:
        case TagPlaceObject2:
        case TagPlaceObject3:
        case TagRemoveObject:
        case TagRemoveObject2: {
            PlaceCommand cmd = readPlaceCommand(b, tag.code, movie);
            // An overrun drops only a first-version PlaceObject; removes and later place versions
            // are kept even when their record ran short.
            if (!b.overrun() || cmd.remove || tag.code != TagPlaceObject)
                frame.display.push_back(std::move(cmd));
            break;
        }
        case TagDoAction:
            frame.actions.push_back(QByteArray(b.data(), b.size()));
            break;
        case TagDoInitAction: {
            // The sprite id comes first; the remaining bytes are the code.
            const int id = b.u16();
            frame.initActions.emplace_back(id, b.bytes(b.remaining()));
            break;
        }
        case TagFrameLabel:
            frame.label = movie.text(b.cstring());
            break;
        case TagStartSound:
        case TagStartSound2: {
            if (tag.code == TagStartSound2)
                break; // names an exported class: not played
            SoundStart start;
            start.id = b.u16();
            const quint8 flags = b.u8();
            // Bit 0x20 asks for a stop and 0x10 for no overlap. The in and out points are read and
            // discarded only to keep the position; a loop count of 0 becomes 1.
            start.stop = flags & 0x20;
            start.noMultiple = flags & 0x10;
            if (flags & 0x01)
                b.u32(); // in point
            if (flags & 0x02)
                b.u32(); // out point
            if (flags & 0x04)
                start.loops = std::max<int>(1, b.u16());
            // A record cut short is dropped whole.
            if (!b.overrun())
                frame.sounds.push_back(start);
            break;
        }
        case TagSoundStreamHead:
        case TagSoundStreamHead2:
            b.u8(); // playback format
            // The compression is the upper nibble of the second byte; for example, byte 0x22 gives
            // 2, which is MP3. If the first byte already overran, the result is -1.
            timeline.streamFormat = b.overrun() ? -1 : (b.u8() >> 4) & 0x0f;
            break;
        case TagSoundStreamBlock:
            // MP3 blocks: sample count and seek samples, then whole MP3 frames.
            if (timeline.streamFormat == 2 && b.size() > 4)
                frame.streamMp3 = QByteArray(b.data() + 4, b.size() - 4);
            break;
        case TagSetBackgroundColor:
            if (topLevel && b.remaining() >= 3) {
                movie.background = b.rgb();
                movie.hasBackground = true;
            }
            break;
        default:
            // Sprite bodies are read with topLevel false, so definitions nested in them are
            // skipped here.
            if (!topLevel)
                break; // definitions are not allowed inside sprites
            switch (tag.code) {
            case TagDefineShape:
            case TagDefineShape2:
            case TagDefineShape3:
            case TagDefineShape4:
                readDefineShape(b, tag.code, movie);
                break;
            case TagDefineMorphShape:
            case TagDefineMorphShape2:
                readDefineMorphShape(b, tag.code, movie);
                break;
            case TagDefineSprite: {
                const int id = b.u16();
                b.u16(); // frame count: we count ShowFrame tags instead
                auto sprite = std::make_shared<SpriteCharacter>();
                // Recursion reads the sprite's own control tags into its timeline, with topLevel
                // false, so they are neither listed in movie.tags nor able to define characters.
                readTimeline(b, movie, sprite->timeline, false);
                addCharacter(movie, id, sprite);
                break;
            }
            case TagDefineButton:
            case TagDefineButton2:
                readDefineButton(b, tag.code, movie);
                break;
            case TagDefineButtonCxform:
                readDefineButtonCxform(b, movie);
                break;
            case TagDefineFont:
            case TagDefineFont2:
            case TagDefineFont3:
                readDefineFont(b, tag.code, movie);
                break;
            case TagDefineFontInfo:
            case TagDefineFontInfo2:
                readDefineFontInfo(b, tag.code, movie);
                break;
            case TagDefineText:
            case TagDefineText2:
                readDefineText(b, tag.code, movie);
                break;
            case TagDefineEditText:
                readDefineEditText(b, movie);
                break;
            case TagJpegTables:
                movie.jpegTables = QByteArray(b.data(), b.size());
                break;
            case TagDefineBits:
            case TagDefineBitsJpeg2:
            case TagDefineBitsJpeg3:
            case TagDefineBitsLossless:
            case TagDefineBitsLossless2:
                readDefineBitmap(b, tag.code, movie);
                break;
            case TagDefineSound:
                readDefineSound(b, movie);
                break;
            default:
                break;
            }
        }
    }
    // The data ended without an End tag: keep the frame being built.
    if (!frame.display.empty() || !frame.actions.empty() || !frame.sounds.empty() ||
        !frame.streamMp3.isEmpty())
        timeline.frames.push_back(std::move(frame));
}

} // namespace

// Decodes through a 64 KiB buffer and appends output until maxBytes is reached. It stops at an
// error, at stream end (which returns Z_STREAM_END, not Z_OK) or when a call yields nothing. For
// example, with maxBytes 100000 the first pass adds 65536 bytes and the second adds only 34464.
QByteArray inflateBounded(const char *data, qsizetype size, qsizetype maxBytes)
{
    QByteArray out;
    // A zero-initialised z_stream makes zlib use its default allocators.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return out;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    z.avail_in = uInt(size);
    char buf[65536];
    while (out.size() < maxBytes) {
        z.next_out = reinterpret_cast<Bytef *>(buf);
        z.avail_out = sizeof buf;
        const int rc = inflate(&z, Z_NO_FLUSH);
        const qsizetype got = qsizetype(sizeof buf - z.avail_out);
        // The last chunk is cut so the output never exceeds maxBytes.
        out.append(buf, std::min(got, maxBytes - out.size()));
        if (rc != Z_OK || got == 0)
            break;
    }
    // Releases zlib's state on every path after a successful init.
    inflateEnd(&z);
    return out;
}

// Labels match without regard to the case of ASCII letters only.
static bool sameLabel(const QString &a, const QString &b)
{
    // Strings of different lengths never match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        // Only pairs where both characters are ASCII are lowered, so 'A' matches 'a' but 'É' does
        // not match 'é'.
        if (x < 128 && y < 128) {
            x = char16_t(std::tolower(x));
            y = char16_t(std::tolower(y));
        }
        if (x != y)
            return false;
    }
    return true;
}

int Timeline::frameForLabel(const QString &label) const
{
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].label.isEmpty() && sameLabel(frames[i].label, label))
            return int(i);
    return -1;
}

QByteArray Timeline::streamFrom(int frame) const
{
    // An out-of-range frame or one without a block gives an empty result.
    if (frame < 0 || frame >= frameCount() || frames[size_t(frame)].streamMp3.isEmpty())
        return {};
    QByteArray mp3;
    // Later frames without blocks add nothing, so the result is the blocks from this frame onward,
    // joined in order.
    for (size_t f = size_t(frame); f < frames.size(); ++f)
        mp3 += frames[f].streamMp3;
    return mp3;
}

int FontCharacter::glyphFor(QChar c) const
{
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == c.unicode())
            return int(i);
    return -1;
}

const Character *Movie::character(int id) const
{
    const auto it = dictionary.constFind(id);
    // Gives null for an id that was never defined.
    return it == dictionary.cend() ? nullptr : it->get();
}

QString Movie::text(const QByteArray &bytes) const
{
    return decodeSwfString(bytes, version);
}

void addCharacter(Movie &movie, int id, std::shared_ptr<Character> c)
{
    // The id is set even when the character is discarded as a duplicate.
    c->id = id;
    // The first definition of an id wins, as in the reference player.
    if (!movie.dictionary.contains(id))
        movie.dictionary.insert(id, std::move(c));
}

std::shared_ptr<Movie> Movie::fromData(const QByteArray &file)
{
    // Needs the 8-byte header: the signature, a version byte and a 32-bit length.
    if (file.size() < 8)
        return nullptr;
    const QByteArray sig = file.left(3);
    if (sig != "FWS" && sig != "CWS")
        return nullptr;
    auto movie = std::make_shared<Movie>();
    movie->compressed = sig == "CWS";
    movie->version = quint8(file[3]);
    SwfStream head(file);
    head.skip(4);
    movie->fileLength = head.u32();
    QByteArray body;
    if (movie->compressed) {
        // The wanted size is the declared length minus the header, floored at 0 and capped at
        // MaxMovieBytes. For example, fileLength 1000 gives 992, while fileLength 4 gives 0, so
        // nothing is inflated and the load fails.
        const qsizetype want = std::min<qsizetype>(
            qsizetype(std::max<quint32>(movie->fileLength, 8)) - 8, MaxMovieBytes);
        body = inflateBounded(file.constData() + 8, file.size() - 8, want);
        if (body.isEmpty())
            return nullptr;
    } else {
        // An uncompressed body is taken as is; fromFile caps the file size.
        body = file.mid(8);
    }
    SwfStream s(body);
    movie->frameRect = s.rect();
    // The rate is 8.8 fixed point; for example, 0x0C00 gives 12.0.
    movie->frameRate = s.u16() / 256.0;
    movie->headerFrameCount = s.u16();
    // A header cut short fails the load, whereas damage in the tags does not.
    if (s.overrun())
        return nullptr;
    readTimeline(s, *movie, movie->timeline, true);
    // Tag offsets are reported within the uncompressed file, header included.
    for (auto &t : movie->tags)
        t.offset += 8;
    // Guarantees at least one frame, so frame 0 always exists.
    if (movie->timeline.frames.empty())
        movie->timeline.frames.emplace_back();
    return movie;
}

std::shared_ptr<Movie> Movie::fromFile(const QString &path)
{
    QFile f(path);
    // Refuses an oversize file before reading it.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxMovieBytes)
        return nullptr;
    return fromData(f.readAll());
}

} // namespace platform::swf
