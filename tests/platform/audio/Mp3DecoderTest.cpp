/*
 * Tests Mp3Decoder on the one-second tone fixture: exact trimmed length, decoding of byte ranges,
 * refusal of unusable inputs and ranges, truncated data, output that does not depend on read
 * sizes, rewind, and decodeToEnd. read yields 16-bit mono PCM that analyse measures, and the
 * samples, seconds and frames counters are compared against the bytes consumed.
 */
#include "platform/audio/Mp3Decoder.h"
#include "AudioFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Mp3Decoder;
using namespace audiotest;

namespace {
qint64 toneSize()
{
    return QFileInfo(toneMp3()).size();
}

// Reads until read returns 0; the last chunk may be short.
QByteArray readAll(Mp3Decoder &decoder, qint64 chunk)
{
    QByteArray all, buffer(chunk, Qt::Uninitialized);
    while (const qint64 n = decoder.read(buffer.data(), chunk))
        all.append(buffer.constData(), n);
    return all;
}
} // namespace

TEST(Mp3Decoder, LibraryIsUsable)
{
    EXPECT_EQ(Mp3Decoder::checkLibrary(), platform::AudioInitResult::Ok);
}

TEST(Mp3Decoder, DecodesTheWholeFileToItsExactLength)
{
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.open(toneMp3()));
    EXPECT_EQ(decoder.sampleRate(), ToneRate);
    EXPECT_EQ(decoder.channels(), 1);
    const QByteArray pcm = readAll(decoder, 4096);
    // The encoder's delay and padding are trimmed: exactly the one second that was encoded.
    EXPECT_EQ(decoder.samplesDecoded(), ToneRate);
    // Two bytes per sample give 44100 bytes.
    EXPECT_EQ(pcm.size(), 2 * ToneRate);
    EXPECT_DOUBLE_EQ(decoder.secondsDecoded(), 1.0);
    // Every frame of the file is read: 209 bytes (or 208) at 64 kbit/s and 22050 Hz.
    EXPECT_NEAR(decoder.framesDecoded(), toneSize() / 209.0, 1.0);
    const Heard heard = analyse(pcm, ToneRate);
    EXPECT_NEAR(heard.soundSeconds, 1.0, 0.02);
    EXPECT_NEAR(heard.crossingsPerSecond, 2 * ToneHz, 2 * ToneHz * 0.01);
    EXPECT_TRUE(decoder.atEnd());
}

struct RangeCase
{
    const char *name;
    double offsetPart; // of the file size
    qint64 offsetExtra;
    qint64 length;
};

class Mp3Range : public ::testing::TestWithParam<RangeCase>
{
};

// A range decodes about as long as its bytes last at 32 kbit/s; an offset inside a
// frame resyncs on the next one. The first frame after a resync may lack its bit
// reservoir, so two frames of slack.
TEST_P(Mp3Range, DecodesAsLongAsItsBytesLast)
{
    const RangeCase &c = GetParam();
    // MiddleQuarter starts a quarter of the way into the file and takes 2000 bytes, which expects
    // 2000 / 8000 = 0.25 s and about 9.6 frames of 209 bytes.
    const qint64 offset = qint64(c.offsetPart * toneSize()) + c.offsetExtra;
    // A length of 0 means to the end of the file, and a length past the end is clamped, so
    // LengthPastTheEnd decodes the last quarter.
    const qint64 end = c.length > 0 ? std::min(offset + c.length, toneSize()) : toneSize();
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.open(toneMp3(), offset, c.length));
    const QByteArray pcm = readAll(decoder, 3000);
    const double expected = (end - offset) / ToneBytesPerSecond;
    // With 576 samples per frame, two frames allow about 0.052 s either way.
    EXPECT_NEAR(decoder.secondsDecoded(), expected, 2 * 576.0 / ToneRate);
    EXPECT_EQ(pcm.size(), 2 * decoder.samplesDecoded());
    EXPECT_NEAR(decoder.framesDecoded(), (end - offset) / 209.0, 1.0);
    // Pitch must be within 2%: 880 ± 17.6 crossings per second.
    EXPECT_NEAR(analyse(pcm, ToneRate).crossingsPerSecond, 2 * ToneHz, 2 * ToneHz * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Ranges, Mp3Range,
                         ::testing::Values(RangeCase{"InsideTheFirstFrame", 0, 1, 0},
                                           RangeCase{"FromTheMiddle", 0.5, 0, 0},
                                           RangeCase{"MiddleQuarter", 0.25, 0, 2000},
                                           RangeCase{"ToTheLastByte", 0.5, 7, 0},
                                           RangeCase{"LengthPastTheEnd", 0.75, 0, 100000}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each case must fail to open and then yield nothing from read, decodeToEnd or rewind.
struct BadCase
{
    const char *name;
    QByteArray bytes; // written to a file unless null; null and tone: the fixture
    bool tone;
    qint64 offset;
    qint64 length;
};

class Mp3Bad : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(Mp3Bad, OpensNothingAndReadsNothing)
{
    const BadCase &c = GetParam();
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("sound.mp3"));
    if (c.tone) {
        path = toneMp3();
    } else if (!c.bytes.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
    }
    Mp3Decoder decoder;
    EXPECT_FALSE(decoder.open(path, c.offset, c.length));
    char buffer[64];
    EXPECT_EQ(decoder.read(buffer, sizeof buffer), 0);
    EXPECT_EQ(decoder.decodeToEnd(), 0);
    EXPECT_FALSE(decoder.rewind());
}

// Wave is a valid WAV image that must still be refused as MP3; RangeShorterThanAFrame gives 150
// bytes, less than one 209-byte frame.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Mp3Bad,
    ::testing::Values(BadCase{"Missing", QByteArray(), false, 0, 0},
                      BadCase{"Empty", QByteArray(""), false, 0, 0},
                      BadCase{"Text", QByteArray(3000, 'a'), false, 0, 0},
                      BadCase{"Wave", makeWav({}, sinePcm16(8000, 440, 0.2)), false, 0, 0},
                      BadCase{"OffsetAtTheEnd", {}, true, 8776, 0},
                      BadCase{"OffsetPastTheEnd", {}, true, 1 << 20, 0},
                      BadCase{"NegativeOffset", {}, true, -5, 0},
                      BadCase{"NegativeLength", {}, true, 0, -5},
                      BadCase{"RangeShorterThanAFrame", {}, true, 1000, 150},
                      BadCase{"TailShorterThanAFrame", {}, true, 8776 - 100, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Mp3Decoder, TruncatedFileDecodesItsWholeFrames)
{
    QFile tone(toneMp3());
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    // 4000 bytes last about 0.5 s at 8000 bytes per second; the tolerance is four frames, about
    // 0.104 s.
    QByteArray half = tone.read(4000);
    half.append(QByteArray(37, '\xff')); // a cut-off header at the very end
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.openBytes(half));
    decoder.decodeToEnd();
    // Less the encoder's delay, the info frame and the frame cut in two.
    EXPECT_NEAR(decoder.secondsDecoded(), 4000 / ToneBytesPerSecond, 4 * 576.0 / ToneRate);
    // The partial data must decode to less than the half second its bytes would last.
    EXPECT_LT(decoder.secondsDecoded(), 0.5);
}

TEST(Mp3Decoder, ChunkSizesDoNotChangeTheOutput)
{
    Mp3Decoder whole;
    ASSERT_TRUE(whole.open(toneMp3()));
    const QByteArray reference = readAll(whole, 1 << 20);
    // 2 bytes is one sample, 7 splits a sample, 1154 is one frame of samples plus one more, and
    // 3001 is odd.
    for (const qint64 chunk : {2, 7, 576 * 2 + 2, 3001}) {
        Mp3Decoder decoder;
        ASSERT_TRUE(decoder.open(toneMp3()));
        EXPECT_EQ(readAll(decoder, chunk), reference) << "chunk " << chunk;
    }
}

TEST(Mp3Decoder, RewindStartsTheRangeOver)
{
    const qint64 offset = toneSize() / 2;
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.open(toneMp3(), offset));
    const QByteArray first = readAll(decoder, 4096);
    // Rewind returns to the range's offset, not to the start of the file, so both passes must
    // match.
    ASSERT_TRUE(decoder.rewind());
    const QByteArray second = readAll(decoder, 4096);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(second, first);
    EXPECT_EQ(decoder.samplesDecoded(), first.size()); // two passes of 2-byte samples
}

TEST(Mp3Decoder, DecodeToEndCountsWhatWasNotYetRead)
{
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.open(toneMp3()));
    char buffer[1000];
    // 1000 bytes are 500 samples. decodeToEnd counts and consumes the remaining 21,550 samples,
    // which leaves nothing to read.
    ASSERT_EQ(decoder.read(buffer, sizeof buffer), 1000);
    EXPECT_EQ(decoder.decodeToEnd(), ToneRate - 500);
    EXPECT_EQ(decoder.read(buffer, sizeof buffer), 0);
}
