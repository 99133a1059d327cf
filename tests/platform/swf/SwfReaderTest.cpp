// Reading SWF files: headers, compression, damaged input, strings.
#include "SwfBuilder.h"
#include "platform/swf/SwfSummary.h"
#include "platform/swf/SwfMovie.h"
#include "platform/swf/SwfStrings.h"

#include <gtest/gtest.h>

using namespace platform::swf;
using swftest::Asm;
using swftest::SwfBuilder;

namespace {

// Builds a three-frame movie of 320 x 240 px at 24 fps. Frame 0 places shape 1 at depth 1 under
// the label "Start", frame 1 runs an FSCommand getUrl, and frame 2 removes the shape. The header,
// truncation and bounds tests all read this file.
QByteArray threeFrames(bool compressed)
{
    SwfBuilder b(6, QSize(320, 240), 24);
    b.background(QColor(10, 20, 30)).rectShape(1, QRectF(0, 0, 200, 200), Qt::red);
    b.place(1, 1).label(QStringLiteral("Start")).showFrame();
    b.action(Asm().getUrl(QStringLiteral("FSCommand:btnread"), QString())).showFrame();
    b.remove(1).showFrame();
    return b.finish(compressed);
}

TEST(SwfReader, HeaderOfPlainAndCompressedFiles)
{
    // The uncompressed and the zlib-compressed forms of the same movie must give the same results
    // in every field except the compressed flag.
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        const auto m = Movie::fromData(threeFrames(compressed));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->compressed, compressed);
        EXPECT_EQ(m->version, 6);
        // The frame size is kept in twips, 20 per pixel, so 320 x 240 px reads as 6400 x 4800.
        EXPECT_EQ(m->frameRect, QRectF(0, 0, 6400, 4800));
        EXPECT_DOUBLE_EQ(m->frameRate, 24);
        EXPECT_EQ(m->headerFrameCount, 3);
        EXPECT_EQ(m->timeline.frameCount(), 3);
        EXPECT_EQ(m->background, QColor(10, 20, 30));
        // Label lookup ignores case, so "start" finds the frame labelled "Start"; an unknown label
        // gives -1.
        EXPECT_EQ(m->timeline.frameForLabel(QStringLiteral("start")), 0);
        EXPECT_EQ(m->timeline.frameForLabel(QStringLiteral("nowhere")), -1);
        ASSERT_NE(m->character(1), nullptr);
        EXPECT_EQ(m->character(1)->kind, CharacterKind::Shape);
        // The getUrl target starts with "FSCommand:", and only the part after the colon is listed.
        EXPECT_EQ(listCommands(*m), QStringList{QStringLiteral("btnread")});
        // Tags are listed in file order with their codes.
        ASSERT_GE(m->tags.size(), 8u);
        // The first two codes follow the builder's call order, background before shape, and the
        // list ends with the end tag, code 0.
        EXPECT_EQ(m->tags[0].code, 9);
        EXPECT_EQ(m->tags[1].code, 32);
        EXPECT_EQ(m->tags.back().code, 0);
    }
}

TEST(SwfReader, RejectsWhatIsNotAMovie)
{
    // An empty buffer, a bare signature, another format's header and a compressed header whose
    // body is not zlib data must each yield no movie.
    const QByteArray cases[] = {QByteArray(), QByteArray("FWS"), QByteArray("GIF89a..."),
                                QByteArray("CWS\x06\xff\xff\xff\x7fnot zlib at all")};
    for (const QByteArray &c : cases)
        EXPECT_FALSE(Movie::fromData(c)) << c.toHex().toStdString();
}

// Every prefix of a file (a download cut short) and every single-byte change
// read without a fault; what is left is dropped, never invented.
TEST(SwfReader, TruncatedAndCorruptedFilesNeverFault)
{
    for (bool compressed : {false, true}) {
        const QByteArray file = threeFrames(compressed);
        for (qsizetype n = 0; n < file.size(); ++n) {
            const auto m = Movie::fromData(file.left(n));
            if (m) {
                EXPECT_LE(m->timeline.frameCount(), 3);
            }
        }
        // Bytes from offset 8 on are altered, which leaves the signature, version and length field
        // as they were. XOR with 0xA5 changes every byte it touches, and only the absence of a
        // fault is checked.
        for (qsizetype i = 8; i < file.size(); ++i) {
            QByteArray damaged = file;
            damaged[i] = char(damaged[i] ^ 0xA5);
            const auto m = Movie::fromData(damaged);
            (void)m;
        }
    }
}

TEST(SwfReader, HostileLengthsAreBounded)
{
    // A compressed file claiming 4 GB inflates only what is there.
    QByteArray file = threeFrames(true);
    // Bytes 4 to 7 hold the uncompressed length, and all 0xff claims about 4 GB. The reader must
    // inflate only the stream that is present and still find all three frames.
    file[4] = file[5] = file[6] = file[7] = char(0xff);
    const auto m = Movie::fromData(file);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->timeline.frameCount(), 3);

    // A tag claiming more bytes than the file holds is clipped to the file.
    SwfBuilder b;
    b.showFrame();
    QByteArray plain = b.finish();
    // Drops the two-byte end tag so the hostile tag follows the last ShowFrame.
    plain.chop(2);
    // A tag header with code 2 and the short length 0x3f, meaning a 32-bit length follows. That
    // length claims 0x7fffffff bytes while only 10 remain.
    plain += swftest::u16((2 << 6) | 0x3f) + swftest::u32(0x7fffffff) + QByteArray(10, 'x');
    const auto m2 = Movie::fromData(plain);
    ASSERT_TRUE(m2);
    EXPECT_EQ(m2->timeline.frameCount(), 1);
    // The clipped tag defines nothing, while the frame before it is kept.
    EXPECT_EQ(m2->character(0), nullptr);
}

TEST(SwfStrings, VersionDecidesTheEncoding)
{
    struct Case
    {
        QByteArray bytes;
        int version;
        QString text;
    };
    // The same text is expected from different bytes at versions 5 and 6, so the version alone
    // selects the decoding; a trailing byte without its pair decodes to U+FFFD.
    const Case cases[] = {
        {QByteArray("\xba\xba\xd7\xd6"), 5, QStringLiteral("汉字")},
        {QByteArray("\xe6\xb1\x89\xe5\xad\x97"), 6, QStringLiteral("汉字")},
        {QByteArray("plain"), 4, QStringLiteral("plain")},
        {QByteArray("a\xff"), 5, QStringLiteral("a\uFFFD")}, // a lone lead byte
    };
    for (const Case &c : cases) {
        EXPECT_EQ(decodeSwfString(c.bytes, c.version), c.text) << c.version;
        // U+FFFD cannot give the lost byte back, so such cases are checked in the decoding
        // direction only.
        if (!c.text.contains(QChar(0xFFFD))) {
            EXPECT_EQ(encodeSwfString(c.text, c.version), c.bytes) << c.version;
        }
    }
}

} // namespace
