// Playing MP3 bytes held in memory: the same slot rules for the engine and the
// double, and the engine decoding the bytes as it decodes the file.
#include "AudioFixtures.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/DecoderDevice.h"
#include "support/FakeAudio.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace audiotest;

namespace {

QByteArray toneBytes()
{
    QFile f(toneMp3());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

enum class Op { FileTone, BytesTone, BytesJunk, BytesEmpty, Free, Shutdown };

struct Step
{
    Op op;
    int slot;
};

struct MemoryCase
{
    const char *name;
    std::vector<Step> steps;
    std::set<int> held;
};

const MemoryCase memoryCases[] = {
    {"BytesHoldAStream", {{Op::BytesTone, 3}}, {3}},
    {"JunkHoldsNothing", {{Op::BytesJunk, 3}}, {}},
    {"EmptyHoldsNothing", {{Op::BytesEmpty, 4}}, {}},
    {"JunkStillFreesTheOldStream", {{Op::FileTone, 3}, {Op::BytesJunk, 3}}, {}},
    {"BytesReplaceAFileStream", {{Op::FileTone, 4}, {Op::BytesTone, 4}}, {4}},
    {"OtherSlotsPlayOn",
     {{Op::FileTone, 0}, {Op::BytesTone, 3}, {Op::BytesTone, 4}, {Op::Free, 3}},
     {0, 4}},
    {"NothingAfterShutdown", {{Op::Shutdown, 0}, {Op::BytesTone, 3}}, {}},
};

void run(platform::AudioOutput &audio, const std::vector<Step> &steps)
{
    for (const Step &s : steps) {
        switch (s.op) {
        case Op::FileTone:
            audio.play(s.slot, toneMp3());
            break;
        case Op::BytesTone:
            audio.playMemory(s.slot, toneBytes());
            break;
        case Op::BytesJunk:
            audio.playMemory(s.slot, QByteArray(3000, 'a'));
            break;
        case Op::BytesEmpty:
            audio.playMemory(s.slot, QByteArray());
            break;
        case Op::Free:
            audio.free(s.slot);
            break;
        case Op::Shutdown:
            audio.shutdown();
            break;
        }
    }
}

} // namespace

template <typename T> class MemoryPlayRules : public ::testing::Test
{
};

using Implementations = ::testing::Types<platform::AudioEngine, FakeAudio>;
TYPED_TEST_SUITE(MemoryPlayRules, Implementations);

TYPED_TEST(MemoryPlayRules, HoldTheStreamsTheRulesSay)
{
    for (const MemoryCase &c : memoryCases) {
        TypeParam audio;
        ASSERT_EQ(audio.initialise(), platform::AudioInitResult::Ok);
        run(audio, c.steps);
        std::set<int> held;
        for (int slot = 0; slot < 8; ++slot)
            if (audio.hasStream(slot))
                held.insert(slot);
        EXPECT_EQ(held, c.held) << c.name;
    }
}

TEST(MemoryPlay, EngineDecodesTheBytesLikeTheFile)
{
    platform::AudioEngine engine;
    engine.playMemory(platform::MovieSoundSlot, toneBytes(), true);
    const platform::DecoderDevice *source = engine.source(platform::MovieSoundSlot);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loops());
    EXPECT_EQ(source->decoder().sampleRate(), ToneRate);
    EXPECT_EQ(source->decoder().channels(), 1);

    // Decoded whole, the bytes give the tone's exact length, as the file does.
    platform::Mp3Decoder fromBytes, fromFile;
    ASSERT_TRUE(fromBytes.openBytes(toneBytes()));
    ASSERT_TRUE(fromFile.open(toneMp3()));
    EXPECT_EQ(fromBytes.decodeToEnd(), ToneRate);
    EXPECT_EQ(fromFile.decodeToEnd(), ToneRate);
}

TEST(MemoryPlay, FakeRecordsTheBytes)
{
    FakeAudio audio;
    const QByteArray tone = toneBytes();
    audio.playMemory(3, tone);
    audio.playMemory(3, tone.left(500), true);
    audio.playMemory(4, QByteArray("no frame here"));
    ASSERT_EQ(audio.memoryPlays(3).size(), 2u);
    EXPECT_EQ(audio.memoryPlays(3)[0].mp3, tone);
    EXPECT_FALSE(audio.memoryPlays(3)[0].loop);
    EXPECT_TRUE(audio.memoryPlays(3)[1].loop);
    EXPECT_EQ(audio.streamBytes(3), tone.left(500));
    EXPECT_TRUE(audio.isPlaying(3));
    EXPECT_TRUE(audio.streamPath(3).isEmpty());
    EXPECT_FALSE(audio.hasStream(4));
    EXPECT_EQ(audio.count(FakeAudio::Call::PlayMemory), 3);
    EXPECT_EQ(audio.count(FakeAudio::Call::Play), 0);
}
