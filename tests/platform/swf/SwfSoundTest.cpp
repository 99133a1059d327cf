// Movie sound through the audio output: event sounds and the root's stream sound.
#include "SwfBuilder.h"
#include "platform/audio/AudioFixtures.h"
#include "platform/swf/SwfPlayer.h"
#include "platform/swf/SwfPlayerWidget.h"
#include "platform/swfwriter/MovieWriter.h"
#include "support/FakeAudio.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using platform::MovieSoundSlot;
using platform::MovieStreamSlot;
using platform::SwfPlayerWidget;
using platform::swfwriter::Actions;
using platform::swfwriter::MovieWriter;
using Call = FakeAudio::Call;

namespace {

QByteArray tone()
{
    QFile f(audiotest::toneMp3());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct Rig
{
    FakeAudio audio;
    std::unique_ptr<SwfPlayerWidget> widget = std::make_unique<SwfPlayerWidget>(nullptr, &audio);

    std::vector<QByteArray> played(int slot) const
    {
        std::vector<QByteArray> out;
        for (const Call &c : audio.memoryPlays(slot))
            out.push_back(c.mp3);
        return out;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            widget->tick();
    }
};

// Four frames at 12 fps: the tone starts on frame 1 and is stopped on frame 3;
// the movie stops itself there.
QByteArray eventMovie()
{
    MovieWriter movie(QSizeF(50, 50), 12);
    const int sound = movie.defineSound(tone());
    movie.root().showFrame();
    movie.root().startSound(sound).showFrame();
    movie.root().showFrame();
    movie.root().startSound(sound, true).actions(Actions().stop()).showFrame();
    return movie.toSwf();
}

TEST(SwfSound, EventSoundPlaysTheMp3FromMemoryAndSyncStopEndsIt)
{
    Rig rig;
    rig.widget->loadMovie(0, eventMovie());
    ASSERT_TRUE(rig.widget->hasMovie());
    rig.widget->play();
    EXPECT_TRUE(rig.audio.calls().empty());
    rig.widget->tick(); // frame 1
    ASSERT_EQ(rig.played(MovieSoundSlot).size(), 1u);
    EXPECT_EQ(rig.played(MovieSoundSlot)[0], tone());
    EXPECT_FALSE(rig.audio.memoryPlays(MovieSoundSlot)[0].loop);
    EXPECT_TRUE(rig.audio.isPlaying(MovieSoundSlot));
    EXPECT_EQ(rig.audio.count(Call::Play), 0); // nothing goes through a file
    rig.ticks(2);                              // frame 3: SyncStop
    EXPECT_EQ(rig.widget->currentFrame(), 3);
    EXPECT_FALSE(rig.audio.hasStream(MovieSoundSlot));
    EXPECT_EQ(rig.played(MovieSoundSlot).size(), 1u);
}

TEST(SwfSound, FirstFrameSoundsWaitForPlayAndUnloadSilences)
{
    MovieWriter movie(QSizeF(50, 50), 12);
    const int sound = movie.defineSound(tone());
    movie.root().startSound(sound).showFrame();
    movie.root().showFrame();
    Rig rig;
    rig.widget->loadMovie(0, movie.toSwf());
    EXPECT_TRUE(rig.audio.calls().empty());
    rig.widget->play();
    ASSERT_EQ(rig.played(MovieSoundSlot).size(), 1u);
    rig.widget->unload();
    EXPECT_FALSE(rig.audio.hasStream(MovieSoundSlot));
    // Loaded again and jumped about while stopped: the first frame's sound never plays.
    rig.widget->loadMovie(0, movie.toSwf());
    rig.widget->gotoFrame(1);
    rig.widget->play();
    EXPECT_EQ(rig.played(MovieSoundSlot).size(), 1u);
}

// DefineSound and StartSound written by hand, for the flags the writer has no say in.
QByteArray flaggedMovie(int format, const QByteArray &data, quint32 samples, quint8 flags,
                        int loops)
{
    swftest::SwfBuilder b(8, QSize(50, 50), 12);
    // format, 22 kHz, 16-bit, mono
    QByteArray define = swftest::u16(1) + char((format << 4) | (2 << 2) | 0x02);
    define += swftest::u32(samples) + data;
    b.tag(14, define);
    QByteArray start = swftest::u16(1) + char(flags);
    if (flags & 0x04)
        start += swftest::u16(loops);
    // Two frames, each starting the sound.
    b.tag(15, start).showFrame();
    b.tag(15, start).showFrame();
    return b.finish();
}

TEST(SwfSound, NoMultipleWaitsOutThePlayingTime)
{
    // One second at 12 fps: the starts of the next 11 frames are skipped.
    Rig rig;
    rig.widget->loadMovie(0, flaggedMovie(2, QByteArray(2, '\0') + tone(), 22050, 0x10, 1));
    rig.widget->play();
    ASSERT_EQ(rig.played(MovieSoundSlot).size(), 1u);
    rig.ticks(11);
    EXPECT_EQ(rig.played(MovieSoundSlot).size(), 1u);
    rig.ticks(1);
    EXPECT_EQ(rig.played(MovieSoundSlot).size(), 2u);
}

TEST(SwfSound, WithoutNoMultipleEachStartCutsInAgain)
{
    Rig rig;
    rig.widget->loadMovie(0, flaggedMovie(2, QByteArray(2, '\0') + tone(), 22050, 0, 1));
    rig.widget->play();
    rig.ticks(3);
    EXPECT_EQ(rig.played(MovieSoundSlot).size(), 4u);
}

TEST(SwfSound, LoopCountRepeatsTheData)
{
    Rig rig;
    rig.widget->loadMovie(0, flaggedMovie(2, QByteArray(2, '\0') + tone(), 22050, 0x04, 3));
    rig.widget->play();
    ASSERT_EQ(rig.played(MovieSoundSlot).size(), 1u);
    EXPECT_EQ(rig.played(MovieSoundSlot)[0], tone() + tone() + tone());
}

TEST(SwfSound, UncompressedSamplesPlayAsWavAndAdpcmIsSilent)
{
    QByteArray pcm;
    for (int i = 0; i < 100; ++i)
        pcm += swftest::u16(i * 300);
    Rig rig;
    rig.widget->loadMovie(0, flaggedMovie(3, pcm, 100, 0, 1));
    rig.widget->play();
    ASSERT_EQ(rig.audio.wavs().size(), 1u);
    const QByteArray wav = rig.audio.wavs()[0];
    EXPECT_TRUE(wav.startsWith("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(wav.mid(24, 4), swftest::u32(22050)); // rate
    EXPECT_EQ(wav.mid(22, 2), swftest::u16(1));     // mono
    EXPECT_EQ(wav.mid(34, 2), swftest::u16(16));    // bits
    EXPECT_TRUE(wav.endsWith(pcm));
    EXPECT_EQ(wav.size(), 44 + pcm.size());

    Rig adpcm;
    adpcm.widget->loadMovie(0, flaggedMovie(1, pcm, 100, 0, 1));
    adpcm.widget->play();
    adpcm.ticks(2);
    EXPECT_TRUE(adpcm.audio.calls().empty());
}

// The tone as the root's stream sound (about 13 frames at 12 fps); frame 8 has no
// script of its own, frame `jumpFrame` (if >= 0) jumps back to frame 2 and plays.
QByteArray streamMovie(int jumpFrame = -1)
{
    MovieWriter movie(QSizeF(50, 50), 12);
    for (int f = 0; f < 10; ++f) {
        if (f == jumpFrame)
            movie.root().actions(Actions().gotoAndPlay(2));
        movie.root().showFrame();
    }
    EXPECT_TRUE(movie.setStreamSound(tone()));
    return movie.toSwf();
}

TEST(SwfSound, StreamPlaysFromTheFrameItStartsAtAndStopsWithTheMovie)
{
    Rig rig;
    rig.widget->loadMovie(0, streamMovie());
    ASSERT_TRUE(rig.widget->hasMovie());
    EXPECT_TRUE(rig.audio.calls().empty()); // stopped at load: silent

    rig.widget->play();
    ASSERT_EQ(rig.played(MovieStreamSlot).size(), 1u);
    EXPECT_EQ(rig.played(MovieStreamSlot)[0], tone()); // every block, from frame 0
    EXPECT_TRUE(rig.audio.isPlaying(MovieStreamSlot));

    rig.ticks(3); // the stream keeps pace with the frames: no restart
    EXPECT_EQ(rig.widget->currentFrame(), 3);
    EXPECT_EQ(rig.played(MovieStreamSlot).size(), 1u);

    rig.widget->stop();
    EXPECT_FALSE(rig.audio.hasStream(MovieStreamSlot));

    rig.widget->play(); // from frame 3's block on
    ASSERT_EQ(rig.played(MovieStreamSlot).size(), 2u);
    const QByteArray fromThree = rig.played(MovieStreamSlot)[1];
    EXPECT_TRUE(tone().endsWith(fromThree));
    EXPECT_LT(fromThree.size(), tone().size());

    rig.widget->gotoFrame(6); // a jump while playing restarts at the new frame
    ASSERT_EQ(rig.played(MovieStreamSlot).size(), 3u);
    const QByteArray fromSix = rig.played(MovieStreamSlot)[2];
    EXPECT_TRUE(tone().endsWith(fromSix));
    EXPECT_LT(fromSix.size(), fromThree.size());

    rig.widget->unload();
    EXPECT_FALSE(rig.audio.hasStream(MovieStreamSlot));
}

TEST(SwfSound, StreamStaysSilentWhileStoppedAndRestartsOnLoopAndScriptJumps)
{
    Rig rig;
    rig.widget->loadMovie(0, streamMovie());
    rig.widget->gotoFrame(4);
    EXPECT_TRUE(rig.played(MovieStreamSlot).empty());

    rig.widget->gotoFrame(0);
    rig.widget->play();
    const int frames = rig.widget->player()->root()->frameCount();
    rig.ticks(frames - 1); // to the last frame, still the first stream
    EXPECT_EQ(rig.widget->currentFrame(), frames - 1);
    EXPECT_EQ(rig.played(MovieStreamSlot).size(), 1u);
    rig.ticks(1); // loops back to frame 0: the stream starts over
    EXPECT_EQ(rig.widget->currentFrame(), 0);
    ASSERT_EQ(rig.played(MovieStreamSlot).size(), 2u);
    EXPECT_EQ(rig.played(MovieStreamSlot)[1], tone());

    Rig jumping;
    jumping.widget->loadMovie(0, streamMovie(5));
    jumping.widget->play();
    jumping.ticks(5); // frame 5 sends the playhead back to frame 2
    EXPECT_EQ(jumping.widget->currentFrame(), 2);
    const auto plays = jumping.played(MovieStreamSlot);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(tone().endsWith(plays[1]));
    EXPECT_LT(plays[1].size(), plays[0].size());
}

TEST(SwfSound, ClosingThePlayerFreesItsSlotsAndSlotsCanBeChosen)
{
    Rig rig;
    rig.widget->setSoundSlots(7, 8);
    rig.widget->loadMovie(0, streamMovie());
    rig.widget->play();
    EXPECT_TRUE(rig.audio.hasStream(8));
    EXPECT_FALSE(rig.audio.hasStream(MovieStreamSlot));
    rig.widget.reset();
    EXPECT_FALSE(rig.audio.hasStream(8));
}

} // namespace
