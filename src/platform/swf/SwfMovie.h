#pragma once
// A SWF movie read into memory: header, the dictionary of characters and the
// frames of the main timeline. Reading never fails hard: unknown or damaged
// tags are skipped, and a truncated file gives the frames read so far.
#include "SwfShape.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace platform::swf {

// One PlaceObject (remove = false) or RemoveObject (remove = true).
struct PlaceCommand
{
    bool remove = false;
    int depth = 0;
    bool move = false;    // modifies the object at depth
    int characterId = -1; // -1: none given
    bool hasMatrix = false;
    QTransform matrix;
    bool hasCxform = false;
    ColorTransform cxform;
    int ratio = -1; // -1: none given
    bool hasName = false;
    QString name;
    int clipDepth = -1; // -1: not a mask
    struct ClipAction
    {
        quint32 events = 0;
        QByteArray code;
    };
    std::vector<ClipAction> clipActions;
};

// One StartSound: what to do with an event sound when its frame runs.
struct SoundStart
{
    int id = 0;
    bool stop = false;       // SyncStop: halt the sound instead of starting it
    bool noMultiple = false; // SyncNoMultiple: not again while it still sounds
    int loops = 1;           // times to play it over, at least 1
};

struct Frame
{
    std::vector<PlaceCommand> display;
    std::vector<QByteArray> actions;                     // DoAction blocks, in order
    std::vector<std::pair<int, QByteArray>> initActions; // DoInitAction: sprite id, code
    std::vector<SoundStart> sounds;                      // StartSound records, in order
    QByteArray streamMp3; // MP3 frames of the frame's SoundStreamBlock (MP3 streams only)
    QString label;
};

struct Timeline
{
    std::vector<Frame> frames;
    int streamFormat = -1; // SoundStreamHead compression (2 = MP3), -1 none
    int frameCount() const { return int(frames.size()); }
    // The MP3 data of the stream blocks from this frame to the end, empty when the
    // frame carries no block (a stream plays from a frame that holds one).
    QByteArray streamFrom(int frame) const;
    // The frame carrying this label (compared without case), or -1.
    int frameForLabel(const QString &label) const;
};

enum class CharacterKind { Shape, Morph, Sprite, Button, Text, EditText, Font, Bitmap, Sound };

struct Character
{
    explicit Character(CharacterKind k) : kind(k) {}
    virtual ~Character() = default;
    CharacterKind kind;
    int id = 0;
};

struct ShapeCharacter : Character
{
    ShapeCharacter() : Character(CharacterKind::Shape) {}
    Shape shape;
};

struct MorphCharacter : Character
{
    MorphCharacter() : Character(CharacterKind::Morph) {}
    MorphShape morph;
};

struct SpriteCharacter : Character
{
    SpriteCharacter() : Character(CharacterKind::Sprite) {}
    Timeline timeline;
};

struct ButtonCharacter : Character
{
    ButtonCharacter() : Character(CharacterKind::Button) {}
    enum State : quint8 { Up = 1, Over = 2, Down = 4, Hit = 8 };
    struct Record
    {
        quint8 states = 0;
        int characterId = 0;
        int depth = 0;
        QTransform matrix;
        ColorTransform cxform;
    };
    // Condition bits of a condition action.
    enum Condition : quint16 {
        IdleToOverUp = 0x01,
        OverUpToIdle = 0x02,
        OverUpToOverDown = 0x04, // press
        OverDownToOverUp = 0x08, // release
        OverDownToOutDown = 0x10,
        OutDownToOverDown = 0x20,
        OutDownToIdle = 0x40,
        IdleToOverDown = 0x80,
        OverDownToIdle = 0x100,
    };
    struct CondAction
    {
        quint16 conditions = 0;
        int keyCode = 0;
        QByteArray code;
    };
    bool trackAsMenu = false;
    std::vector<Record> records;
    std::vector<CondAction> actions;
};

struct FontCharacter : Character
{
    FontCharacter() : Character(CharacterKind::Font) {}
    QString name;
    bool bold = false, italic = false;
    double emSquare = 1024; // glyph units per em
    std::vector<QPainterPath> glyphs;
    std::vector<quint16> codes; // character code of each glyph
    std::vector<double> advances;
    double ascent = 0, descent = 0;
    // Glyph index of a character code, or -1.
    int glyphFor(QChar c) const;
};

struct TextCharacter : Character
{
    TextCharacter() : Character(CharacterKind::Text) {}
    struct Glyph
    {
        int index;
        double x; // pen position, twips
    };
    struct Run
    {
        int fontId = -1;
        QColor color = Qt::black;
        double y = 0;
        double height = 240;
        std::vector<Glyph> glyphs;
    };
    QRectF bounds;
    QTransform matrix;
    std::vector<Run> runs;
};

struct EditTextCharacter : Character
{
    EditTextCharacter() : Character(CharacterKind::EditText) {}
    QRectF bounds;
    int fontId = -1;
    QString fontClass;
    double height = 240; // twips
    QColor color = Qt::black;
    int maxLength = 0;
    int align = 0; // 0 left, 1 right, 2 centre, 3 justify
    double leftMargin = 0, rightMargin = 0, indent = 0, leading = 0;
    QString variable;
    QString initialText;
    bool wordWrap = false, multiline = false, password = false, readOnly = false;
    bool border = false, html = false, useOutlines = false, noSelect = false;
};

struct BitmapCharacter : Character
{
    BitmapCharacter() : Character(CharacterKind::Bitmap) {}
    QImage image; // premultiplied ARGB
};

struct SoundCharacter : Character
{
    SoundCharacter() : Character(CharacterKind::Sound) {}
    int format = 0; // 0 raw PCM (native order), 1 ADPCM, 2 MP3, 3 PCM little-endian
    int rate = 0;   // 0 5.5 kHz, 1 11 kHz, 2 22 kHz, 3 44 kHz
    bool is16Bit = false, stereo = false;
    quint32 sampleCount = 0; // per channel
    QByteArray data;         // MP3: the 2-byte seek-samples field, then the frames
    int rateHz() const { return rate == 0 ? 5512 : 11025 << (rate - 1); }
    // Playing time in seconds.
    double seconds() const { return double(sampleCount) / rateHz(); }
};

struct TagInfo
{
    int code;
    qint64 offset; // of the tag's data in the uncompressed file
    qint64 length;
};

class Movie
{
public:
    // Reads a whole SWF file image. Returns null when the header is not a SWF
    // header (FWS or CWS) or the compressed body cannot be opened.
    static std::shared_ptr<Movie> fromData(const QByteArray &file);
    static std::shared_ptr<Movie> fromFile(const QString &path);

    int version = 0;
    bool compressed = false;
    quint32 fileLength = 0;
    QRectF frameRect; // twips
    double frameRate = 12;
    int headerFrameCount = 0;
    QColor background = Qt::white;
    bool hasBackground = false;
    Timeline timeline;
    QHash<int, std::shared_ptr<Character>> dictionary;
    std::vector<TagInfo> tags; // top-level tags in file order
    QByteArray jpegTables;

    const Character *character(int id) const;
    QString text(const QByteArray &bytes) const;
};

// Inflates a zlib stream, giving at most maxBytes of output (what was
// decoded before an error is kept).
QByteArray inflateBounded(const char *data, qsizetype size, qsizetype maxBytes);

} // namespace platform::swf
