// The file the writer makes: header, tag order, compression, sprites and sounds.
#include "SwfTags.h"
#include "platform/swfwriter/MovieWriter.h"
#include "platform/swfwriter/Mp3Frames.h"

#include <gtest/gtest.h>

using namespace platform::swfwriter;

namespace {

// MPEG-1 layer III frames: 128 kbit/s at 44.1 kHz, mono, no padding: 417 bytes each.
QByteArray mp3Frames(int count, bool id3 = false)
{
    // With id3 set, the output starts with a 10-byte ID3 header whose size field is 5, then those
    // 5 bytes, so the first audio frame begins at byte 15.
    QByteArray out;
    if (id3) {
        out = QByteArray("ID3\x03\x00\x00", 6);
        out += QByteArray("\x00\x00\x00\x05", 4) + QByteArray(5, 'x');
    }
    // Integer division turns 144 × 128000 / 44100 = 417.96 into 417, the frame length without a
    // padding byte.
    const int bitrateIndex = 9, frameSize = 144 * 128000 / 44100;
    for (int i = 0; i < count; ++i) {
        // Filling with i + 1 gives each frame a different payload, so a dropped or reordered frame
        // changes the bytes compared later.
        QByteArray f(frameSize, char(i + 1));
        // The header bytes give the sync with MPEG-1 layer III and no CRC, then the bitrate index
        // in the high nibble with sample-rate index 0 (44.1 kHz), then channel mode 11 for mono.
        f[0] = char(0xFF);
        f[1] = char(0xFB);
        f[2] = char(bitrateIndex << 4);
        f[3] = char(0xC0);
        out += f;
    }
    return out;
}

MovieWriter sampleMovie()
{
    // A 320 × 240 px stage reads back as 6400 × 4800 twips, and the background becomes a
    // three-byte body.
    MovieWriter movie(QSizeF(320, 240), 24, Rgba{1, 2, 3});
    const int box = movie.defineShape(Shape().add(VectorPath::rectangle({0, 0, 10, 10}), Rgba{}));
    Timeline sprite;
    // The three showFrame calls are the three sprite frames that HeaderAndTagOrder reads from the
    // DefineSprite body.
    sprite.place(1, box).showFrame().remove(1).showFrame().showFrame();
    const int clip = movie.defineSprite(sprite);
    movie.root().place(1, clip).label(QStringLiteral("start")).showFrame();
    movie.root().actions(Actions().stop()).showFrame();
    return movie;
}

TEST(MovieFile, HeaderAndTagOrder)
{
    const swftest::File f = swftest::readSwf(sampleMovie().toSwf());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.signature, "FWS");
    EXPECT_EQ(f.version, 8);
    EXPECT_EQ(f.declaredLength, f.actualLength);
    EXPECT_EQ(f.frameTwips, QRect(0, 0, 6400, 4800));
    EXPECT_EQ(f.frameRate, 24.0);
    EXPECT_EQ(f.frameCount, 2);
    std::vector<int> codes;
    for (const auto &t : f.tags)
        codes.push_back(t.code);
    // File attributes and background first; definitions before the frames that use them.
    const std::vector<int> expected{
        TagFileAttributes, TagSetBackgroundColor, TagDefineShape3, TagDefineSprite, TagPlaceObject2,
        TagFrameLabel,     TagShowFrame,          TagDoAction,     TagShowFrame,    TagEnd};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(f.tags[1].body, QByteArray("\x01\x02\x03", 3));
    int spriteFrames = 0;
    // Tag 3 is the DefineSprite, whose nested tags follow its id and frame count.
    const auto inner = swftest::spriteTags(f.tags[3].body, &spriteFrames);
    EXPECT_EQ(spriteFrames, 3);
    EXPECT_EQ(swftest::ofCode(inner, TagShowFrame).size(), 3u);
    EXPECT_EQ(inner.back().code, TagEnd);
}

TEST(MovieFile, CompressedFileHoldsTheSameTags)
{
    const MovieWriter movie = sampleMovie();
    const swftest::File plain = swftest::readSwf(movie.toSwf());
    // For CWS the declared length is that of the uncompressed file, so it matches the plain file's
    // length.
    const swftest::File packed = swftest::readSwf(movie.toSwf(Compression::Zlib));
    ASSERT_TRUE(packed.ok);
    EXPECT_EQ(packed.signature, "CWS");
    EXPECT_EQ(packed.declaredLength, plain.declaredLength);
    EXPECT_EQ(packed.actualLength, plain.actualLength);
    ASSERT_EQ(packed.tags.size(), plain.tags.size());
    for (size_t i = 0; i < plain.tags.size(); ++i)
        EXPECT_EQ(packed.tags[i].body, plain.tags[i].body) << i;
}

TEST(MovieFile, UnclosedLastFrameIsClosed)
{
    MovieWriter movie(QSizeF(10, 10));
    // The stop action after the last showFrame leaves a frame open; two frames and two ShowFrame
    // tags are expected only if toSwf closes it.
    movie.root().showFrame().actions(Actions().stop());
    const swftest::File f = swftest::readSwf(movie.toSwf());
    EXPECT_EQ(f.frameCount, 2);
    EXPECT_EQ(swftest::ofCode(f.tags, TagShowFrame).size(), 2u);
}

struct Mp3Case
{
    const char *name;
    QByteArray data;
    int frames;
};

class Mp3Scan : public ::testing::TestWithParam<Mp3Case>
{
};

TEST_P(Mp3Scan, FindsWholeFrames)
{
    const Mp3Info info = scanMp3(GetParam().data);
    EXPECT_EQ(int(info.frames.size()), GetParam().frames);
    if (GetParam().frames > 0) {
        EXPECT_EQ(info.sampleRate, 44100);
        EXPECT_EQ(info.channels, 1);
        // Each MPEG-1 layer III frame holds 1152 samples, so 5 frames give 5760.
        EXPECT_EQ(info.sampleCount, 1152LL * GetParam().frames);
    }
}

// LeadingJunk starts with 0xFF followed by a non-sync byte, which is a false start; chopping 10
// bytes off three 417-byte frames leaves only 2 whole frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mp3Scan,
    ::testing::Values(Mp3Case{"Plain", mp3Frames(5), 5},
                      Mp3Case{"AfterId3Tag", mp3Frames(3, true), 3},
                      Mp3Case{"LeadingJunk", QByteArray("\xFF\x00junk", 6) + mp3Frames(4), 4},
                      Mp3Case{"TruncatedLastFrame", mp3Frames(3).chopped(10), 2},
                      Mp3Case{"NotAudio", QByteArray(2000, 'a'), 0},
                      Mp3Case{"Empty", QByteArray(), 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MovieFile, EventSoundCarriesTheFramesAndTheirSampleCount)
{
    MovieWriter movie(QSizeF(10, 10));
    const QByteArray mp3 = mp3Frames(6, true);
    const int id = movie.defineSound(mp3);
    // 100 bytes with no frame header are refused, and defineSound returns -1.
    EXPECT_EQ(movie.defineSound(QByteArray(100, 'z')), -1);
    movie.root().startSound(id).showFrame();
    const swftest::File f = swftest::readSwf(movie.toSwf());
    const auto sounds = swftest::ofCode(f.tags, TagDefineSound);
    ASSERT_EQ(sounds.size(), 1u);
    swftest::BitReader r(sounds[0].body);
    EXPECT_EQ(r.u16(), id);
    EXPECT_EQ(r.ub(4), 2u); // MP3
    EXPECT_EQ(r.ub(2), 3u); // 44 kHz
    EXPECT_EQ(r.ub(1), 1u); // 16 bit
    EXPECT_EQ(r.ub(1), 0u); // mono
    EXPECT_EQ(r.u32(), 6u * 1152);
    r.u16(); // seek samples
    // The stored audio is the input without its 15-byte ID3 prefix, with the frames kept byte for
    // byte.
    EXPECT_EQ(sounds[0].body.mid(r.pos()), mp3.mid(15));
    const auto starts = swftest::ofCode(f.tags, TagStartSound);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(swftest::BitReader(starts[0].body).u16(), id);
}

TEST(MovieFile, StreamSoundIsSpreadOverFramesAndLengthensTheMovie)
{
    // 12 frames a second: 3675 samples a frame, so 10 MP3 frames (11520 samples)
    // need 3 movie frames although the timeline has only 2.
    MovieWriter movie(QSizeF(10, 10), 12);
    // The timeline has only two ShowFrames, so a third frame can come only from the sound.
    movie.root().showFrames(2);
    ASSERT_TRUE(movie.setStreamSound(mp3Frames(10)));
    const swftest::File f = swftest::readSwf(movie.toSwf());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.frameCount, 3);
    EXPECT_EQ(swftest::ofCode(f.tags, TagSoundStreamHead2).size(), 1u);
    const auto blocks = swftest::ofCode(f.tags, TagSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 3u);
    int samples = 0;
    // Each block body starts with its 16-bit sample count; together the blocks must cover 10 ×
    // 1152 samples.
    for (const auto &b : blocks)
        samples += swftest::BitReader(b.body).u16();
    EXPECT_EQ(samples, 11520);
    EXPECT_EQ(swftest::ofCode(f.tags, TagShowFrame).size(), 3u);
    // Each block comes before its frame's ShowFrame.
    for (size_t i = 0; i + 1 < f.tags.size(); ++i)
        if (f.tags[i].code == TagSoundStreamBlock)
            EXPECT_EQ(f.tags[i + 1].code, TagShowFrame);
}

} // namespace
