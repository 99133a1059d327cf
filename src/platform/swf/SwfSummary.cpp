/*
 * Collects the fscommand names that action bytecode can send, without running it. scan walks one
 * block of action records and feeds candidate strings to note. scanTimeline applies scan to each
 * frame's actions, init actions and clip-event actions. listCommands covers the main timeline
 * first and then the dictionary's sprites and buttons in ascending id order, so the list comes out
 * in the same order on every run.
 */
#include "SwfSummary.h"

#include "SwfStream.h"
#include "SwfStrings.h"

namespace platform::swf {
namespace {

void scan(const QByteArray &code, int version, QStringList &out)
{
    auto note = [&](const QString &s) {
        // The prefix is matched case-insensitively and mid(10) strips its ten characters. The
        // duplicate test is made on that remainder, so "fscommand:quit" and "FSCommand:quit" both
        // add "quit" only once.
        if (s.startsWith(QLatin1String("FSCommand:"), Qt::CaseInsensitive) &&
            !out.contains(s.mid(10)))
            out << s.mid(10);
    };
    SwfStream s(code);
    while (!s.atEnd() && !s.overrun()) {
        const int op = s.u8();
        // Opcodes below 0x80 are a single byte with no length field, so the walk just moves on.
        if (op < 0x80)
            continue; // also walks into function bodies, which follow their definition
        // Opcodes from 0x80 up carry a 16-bit length. Reading the record through a sub-stream
        // keeps the outer cursor on the next record even when the payload is parsed only in part
        // or not at all.
        const int len = s.u16();
        SwfStream a = s.sub(len);
        if (op == 0x83) {
            // Only the first NUL-terminated string of this record is examined.
            note(decodeSwfString(a.cstring(), version));
        } else if (op == 0x88) {
            // A count followed by that many NUL-terminated strings; the loop also stops early if
            // the record runs out.
            const int n = a.u16();
            for (int i = 0; i < n && !a.atEnd(); ++i)
                note(decodeSwfString(a.cstring(), version));
        } else if (op == 0x96) {
            // A push record holds several typed values, one type byte each, walked until the
            // record ends or a read overruns.
            while (!a.atEnd() && !a.overrun()) {
                const int type = a.u8();
                // The table gives the payload size in bytes for each type byte below 10. Type 0 is
                // read as a NUL-terminated string instead, and any type of 10 or more ends the
                // walk of this record, since its size is unknown.
                static const int sizes[] = {-1, 4, 0, 0, 1, 1, 8, 4, 1, 2};
                if (type == 0)
                    note(decodeSwfString(a.cstring(), version));
                else if (type < 10)
                    a.skip(sizes[type]);
                else
                    break;
            }
        }
    }
}

void scanTimeline(const Timeline &t, int version, QStringList &out)
{
    for (const Frame &f : t.frames) {
        for (const QByteArray &code : f.actions)
            scan(code, version, out);
        for (const auto &[id, code] : f.initActions)
            scan(code, version, out);
        for (const PlaceCommand &cmd : f.display)
            for (const auto &a : cmd.clipActions)
                scan(a.code, version, out);
    }
}

} // namespace

QStringList listCommands(const Movie &movie)
{
    QStringList out;
    scanTimeline(movie.timeline, movie.version, out);
    // The keys are sorted because the hash's iteration order is not stable, and a stable order
    // keeps the output reproducible.
    QList<int> ids = movie.dictionary.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        const Character *c = movie.character(id);
        // Other character kinds have no action code and are passed over.
        if (c->kind == CharacterKind::Sprite)
            scanTimeline(static_cast<const SpriteCharacter *>(c)->timeline, movie.version, out);
        else if (c->kind == CharacterKind::Button)
            for (const auto &a : static_cast<const ButtonCharacter *>(c)->actions)
                scan(a.code, movie.version, out);
    }
    return out;
}

// Maps tag codes to names with a static table built once; codes missing from it return a null
// QString.
QString tagName(int code)
{
    static const QHash<int, const char *> names = {{0, "End"},
                                                   {1, "ShowFrame"},
                                                   {2, "DefineShape"},
                                                   {4, "PlaceObject"},
                                                   {5, "RemoveObject"},
                                                   {6, "DefineBits"},
                                                   {7, "DefineButton"},
                                                   {8, "JPEGTables"},
                                                   {9, "SetBackgroundColor"},
                                                   {10, "DefineFont"},
                                                   {11, "DefineText"},
                                                   {12, "DoAction"},
                                                   {13, "DefineFontInfo"},
                                                   {14, "DefineSound"},
                                                   {15, "StartSound"},
                                                   {17, "DefineButtonSound"},
                                                   {18, "SoundStreamHead"},
                                                   {19, "SoundStreamBlock"},
                                                   {20, "DefineBitsLossless"},
                                                   {21, "DefineBitsJPEG2"},
                                                   {22, "DefineShape2"},
                                                   {23, "DefineButtonCxform"},
                                                   {24, "Protect"},
                                                   {26, "PlaceObject2"},
                                                   {28, "RemoveObject2"},
                                                   {32, "DefineShape3"},
                                                   {33, "DefineText2"},
                                                   {34, "DefineButton2"},
                                                   {35, "DefineBitsJPEG3"},
                                                   {36, "DefineBitsLossless2"},
                                                   {37, "DefineEditText"},
                                                   {39, "DefineSprite"},
                                                   {43, "FrameLabel"},
                                                   {45, "SoundStreamHead2"},
                                                   {46, "DefineMorphShape"},
                                                   {48, "DefineFont2"},
                                                   {56, "ExportAssets"},
                                                   {59, "DoInitAction"},
                                                   {62, "DefineFontInfo2"},
                                                   {69, "FileAttributes"},
                                                   {70, "PlaceObject3"},
                                                   {75, "DefineFont3"},
                                                   {77, "Metadata"},
                                                   {83, "DefineShape4"},
                                                   {84, "DefineMorphShape2"},
                                                   {89, "StartSound2"}};
    const auto it = names.constFind(code);
    return it == names.cend() ? QString() : QString::fromLatin1(*it);
}

} // namespace platform::swf
