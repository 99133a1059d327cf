/*
 * Checks WavImage::parse on wave files built by makeWav and the local chunk helper. Good files
 * must yield the rate, the channels, the sample kind and the PCM cut to whole frames. Malformed or
 * unsupported files must yield nothing. An image written with bytes() must parse back to the same
 * fields. Good files are a parameterised table and bad ones a named list, so each failing case is
 * identified by name.
 */
#include "platform/audio/WavImage.h"
#include "AudioFixtures.h"

#include <gtest/gtest.h>

using platform::WavImage;
using namespace audiotest;

namespace {
// Builds one RIFF chunk: the four-byte id, the body size as 32 bits, the body, and one pad byte
// when the body is odd. For "INFOabc" (7 bytes) the chunk is 4 + 4 + 7 + 1 = 16 bytes, while its
// size field still says 7.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray out(id, 4);
    const quint32 size = quint32(body.size());
    out.append(reinterpret_cast<const char *>(&size), 4); // test hosts are little-endian
    out.append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}
} // namespace

// keptBytes is how many leading PCM bytes parse must keep.
struct GoodWav
{
    const char *name;
    WavFormatDef format;
    int pcmBytes;
    WavImage::Sample sample;
    int keptBytes;
};

class WavGood : public ::testing::TestWithParam<GoodWav>
{
};

TEST_P(WavGood, ReadsFormatAndWholeFrames)
{
    const GoodWav &c = GetParam();
    QByteArray pcm(c.pcmBytes, '\0');
    // Varying bytes (i * 7, wrapping) mean a shifted or truncated copy would not compare equal.
    for (int i = 0; i < pcm.size(); ++i)
        pcm[i] = char(i * 7);
    const auto image = WavImage::parse(makeWav(c.format, pcm));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sampleRate, c.format.rate);
    EXPECT_EQ(image->channels, c.format.channels);
    EXPECT_EQ(image->sample, c.sample);
    // HalfFrameAtTheEnd has 2 channels × 16 bits, so frames are 4 bytes. 403 bytes hold 100 whole
    // frames, and 400 are kept.
    EXPECT_EQ(image->pcm, pcm.left(c.keptBytes));
}

// Fields are rate, channels, format tag, bits, then an optional extra chunk placed before data and
// a declared data size. The Extensible tag 0xFFFE with 16 bits reads as Int16. DataSizePastTheEnd
// declares 100000 bytes while only 300 follow, and those 300 are kept.
INSTANTIATE_TEST_SUITE_P(
    Images, WavGood,
    ::testing::Values(
        GoodWav{"Pcm16Mono", {22050, 1, 1, 16}, 400, WavImage::Sample::Int16, 400},
        GoodWav{"Pcm8Stereo", {11025, 2, 1, 8}, 300, WavImage::Sample::UInt8, 300},
        GoodWav{"Pcm32", {48000, 2, 1, 32}, 800, WavImage::Sample::Int32, 800},
        GoodWav{"Float", {44100, 1, 3, 32}, 400, WavImage::Sample::Float, 400},
        GoodWav{"Extensible", {44100, 2, 0xFFFE, 16}, 400, WavImage::Sample::Int16, 400},
        GoodWav{"OddChunkBeforeData",
                {8000, 1, 1, 16, chunk("LIST", QByteArray("INFOabc"))},
                200,
                WavImage::Sample::Int16,
                200},
        GoodWav{"HalfFrameAtTheEnd", {8000, 2, 1, 16}, 403, WavImage::Sample::Int16, 400},
        GoodWav{
            "DataSizePastTheEnd", {8000, 1, 1, 16, {}, 100000}, 300, WavImage::Sample::Int16, 300}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WavImage, DurationFollowsRateAndFrameSize)
{
    // 8000 Hz × 2 channels × 2 bytes gives 4 bytes per frame. 16000 bytes are 4000 frames, which
    // is 0.5 s.
    const auto image = WavImage::parse(makeWav({8000, 2, 1, 16}, QByteArray(8000 * 4 / 2, '\0')));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytesPerFrame(), 4);
    EXPECT_DOUBLE_EQ(image->seconds(), 0.5);
}

TEST(WavImage, RefusesWhatIsNoPlayableWave)
{
    const QByteArray pcm(200, '\1');
    // makeWav with the default format. This good file is the base that the NotRiff, NotWave,
    // HeaderOnly and CutInsideFmt cases alter.
    const QByteArray good = makeWav({}, pcm);
    QByteArray notWave = good;
    // Bytes 8 to 11 hold the "WAVE" form type. "AVI " leaves a well-formed RIFF header of another
    // form.
    notWave.replace(8, 4, "AVI ");
    struct Case
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"Empty", QByteArray()},
        {"NotRiff", QByteArray("RIFX") + good.mid(4)},
        {"NotWave", notWave},
        {"HeaderOnly", good.left(12)},
        {"CutInsideFmt", good.left(30)},
        {"Pcm24", makeWav({8000, 1, 1, 24}, pcm)},
        {"Adpcm", makeWav({8000, 1, 2, 4}, pcm)},
        {"NoChannels", makeWav({8000, 0, 1, 16}, pcm)},
        {"RateZero", makeWav({0, 1, 1, 16}, pcm)},
        {"EmptyData", makeWav({}, QByteArray())},
        {"DataBeforeFmt", QByteArray("RIFF\0\0\0\0WAVE", 12) + chunk("data", pcm)},
    };
    // HeaderOnly is the 12-byte RIFF header with no chunks. CutInsideFmt stops at byte 30, inside
    // the fmt body that runs from 20 to 36. Pcm24 and tag 2 are formats parse does not take.
    for (const Case &c : cases)
        EXPECT_FALSE(WavImage::parse(c.bytes)) << c.name;
}

TEST(WavImage, WrittenImageReadsBackAsItWasMade)
{
    struct Case
    {
        platform::WavImage::Sample sample;
        int channels;
        int rate;
    } cases[] = {
        {platform::WavImage::Sample::UInt8, 1, 11025},
        {platform::WavImage::Sample::Int16, 2, 22050},
        {platform::WavImage::Sample::Float, 1, 44100},
    };
    for (const Case &c : cases) {
        platform::WavImage made;
        made.sampleRate = c.rate;
        made.channels = c.channels;
        made.sample = c.sample;
        const int frame = made.bytesPerFrame();
        made.pcm = QByteArray(frame * 100 + 1, '\x40'); // a part frame where frames are wider
        const auto read = platform::WavImage::parse(made.bytes());
        ASSERT_TRUE(read.has_value()) << c.rate;
        EXPECT_EQ(read->sampleRate, c.rate);
        EXPECT_EQ(read->channels, c.channels);
        EXPECT_EQ(read->sample, c.sample);
        // UInt8 mono has 1-byte frames, so the extra byte is a whole frame and 101 bytes come
        // back. For wider frames the trailing byte is dropped.
        EXPECT_EQ(read->pcm.size(), frame == 1 ? 101 : frame * 100) << c.rate; // whole frames
        EXPECT_TRUE(made.pcm.startsWith(read->pcm)) << c.rate;
    }
}
