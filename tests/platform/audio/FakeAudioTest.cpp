// What the double records, for the tests of other windows to rely on.
#include "support/FakeAudio.h"
#include "AudioFixtures.h"

#include <gtest/gtest.h>

using namespace audiotest;
using Call = FakeAudio::Call;

TEST(FakeAudio, RecordsEveryCallWithItsArguments)
{
    // Initialise and Shutdown are recorded like the other calls; the kinds must match in both
    // order and count.
    FakeAudio audio;
    audio.initialise();
    audio.play(1, toneMp3(), 120, 4000);
    audio.play(2, QStringLiteral("/no/music.mp3"), 0, 0, true);
    audio.stop(1);
    audio.playWav(QByteArray("RIFFok"));
    audio.resume(1);
    audio.free(2);
    audio.shutdown();
    const std::vector<Call::Kind> kinds{Call::Initialise, Call::Play,   Call::Play, Call::Stop,
                                        Call::PlayWav,    Call::Resume, Call::Free, Call::Shutdown};
    ASSERT_EQ(audio.calls().size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(audio.calls()[i].kind, kinds[i]) << i;
    // Index 1 is the first play, after Initialise, and its loop defaults to false.
    const Call &reading = audio.calls()[1];
    EXPECT_EQ(reading.slot, 1);
    EXPECT_EQ(reading.path, toneMp3());
    EXPECT_EQ(reading.offset, 120);
    EXPECT_EQ(reading.length, 4000);
    EXPECT_FALSE(reading.loop);
    EXPECT_TRUE(audio.plays(2).at(0).loop);
    // wavs() holds each PlayWav image in order.
    EXPECT_EQ(audio.wavs(), std::vector<QByteArray>{QByteArray("RIFFok")});
    EXPECT_EQ(audio.count(Call::Play), 2);
    EXPECT_TRUE(audio.isShutDown());
}

TEST(FakeAudio, TracksWhichSlotsHoldAndPlay)
{
    FakeAudio audio;
    audio.play(0, toneMp3());
    audio.play(1, toneMp3());
    // Stop keeps the slot's stream, but the slot no longer plays.
    audio.stop(1);
    EXPECT_EQ(audio.streamPath(0), toneMp3());
    EXPECT_TRUE(audio.isPlaying(0));
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(audio.hasStream(1));
    // With filesMustExist at its default, playing a missing path clears the slot and leaves it
    // silent; once it is switched off, the path is kept.
    audio.play(0, QStringLiteral("/no/file.mp3"));
    EXPECT_TRUE(audio.streamPath(0).isEmpty());
    EXPECT_FALSE(audio.isPlaying(0));
    audio.filesMustExist = false;
    audio.play(0, QStringLiteral("/no/file.mp3"));
    EXPECT_EQ(audio.streamPath(0), QStringLiteral("/no/file.mp3"));
}
