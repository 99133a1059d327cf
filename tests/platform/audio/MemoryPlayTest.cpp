// Playing MP3 bytes held in memory: the engine decodes the bytes as it decodes the
// file, and the double records them. (Their slot rules are in SlotRulesTest.)
#include "AudioFixtures.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/DecoderDevice.h"
#include "support/FakeAudio.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

} // namespace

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
