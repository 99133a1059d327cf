// The slot rules, run against the real engine and against the test double alike,
// so that tests written with the double hold for the program: for files and for
// MP3 bytes held in memory.
#include "AudioFixtures.h"
#include "platform/audio/AudioEngine.h"
#include "support/FakeAudio.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace audiotest;

namespace {
// Each operation is one call on the audio interface. run maps each one to play, playMemory, stop,
// resume, free or shutdown, with a fixed input per kind.
enum class Op {
    PlayTone,
    PlayMissing,
    PlayBad,
    BytesTone,
    BytesJunk,
    BytesEmpty,
    Stop,
    Resume,
    Free,
    Shutdown
};

// One operation on one slot. Shutdown ignores the slot.
struct Step
{
    Op op;
    int slot;
};

// A named sequence of steps and the exact set of slots that must report a stream afterwards. Only
// slots 0 to 7 are checked.
struct SlotCase
{
    const char *name;
    std::vector<Step> steps;
    std::set<int> held; // slots holding a stream afterwards
};

// In "SlotsAreIndependent", tones play on 0, 1 and 2, then a missing file goes to 1, and {0, 2} is
// expected. Replacing a slot's stream drops the old one even when the new one fails, and other
// slots are untouched.
const SlotCase slotCases[] = {
    {"PlayHoldsAStream", {{Op::PlayTone, 0}}, {0}},
    {"MissingFileHoldsNothing", {{Op::PlayMissing, 1}}, {}},
    {"BadFileHoldsNothing", {{Op::PlayBad, 1}}, {}},
    {"MissingFileStillFreesTheOldStream", {{Op::PlayTone, 0}, {Op::PlayMissing, 0}}, {}},
    {"SlotsAreIndependent",
     {{Op::PlayTone, 0}, {Op::PlayTone, 1}, {Op::PlayTone, 2}, {Op::PlayMissing, 1}},
     {0, 2}},
    {"FreeEmptiesOnlyItsSlot", {{Op::PlayTone, 0}, {Op::PlayTone, 2}, {Op::Free, 0}}, {2}},
    {"FreeTwiceOrOnAnEmptySlotIsHarmless",
     {{Op::PlayTone, 1}, {Op::Free, 1}, {Op::Free, 1}, {Op::Free, 5}},
     {}},
    {"StopKeepsTheStream", {{Op::PlayTone, 1}, {Op::Stop, 1}}, {1}},
    {"ResumeKeepsTheStream", {{Op::PlayTone, 1}, {Op::Stop, 1}, {Op::Resume, 1}}, {1}},
    {"StopAndResumeOnEmptySlotsDoNothing", {{Op::Stop, 2}, {Op::Resume, 2}}, {}},
    {"ShutdownReleasesEverything", {{Op::PlayTone, 0}, {Op::PlayTone, 2}, {Op::Shutdown, 0}}, {}},
    {"NothingPlaysAfterShutdown", {{Op::Shutdown, 0}, {Op::PlayTone, 0}}, {}},
    {"BytesHoldAStream", {{Op::BytesTone, 3}}, {3}},
    {"JunkBytesHoldNothing", {{Op::BytesJunk, 3}}, {}},
    {"NoBytesHoldNothing", {{Op::BytesEmpty, 4}}, {}},
    {"JunkBytesStillFreeTheOldStream", {{Op::PlayTone, 3}, {Op::BytesJunk, 3}}, {}},
    {"BytesReplaceAFileStream", {{Op::PlayTone, 4}, {Op::BytesTone, 4}}, {4}},
    {"OtherSlotsPlayOnBesideBytes",
     {{Op::PlayTone, 0}, {Op::BytesTone, 3}, {Op::BytesTone, 4}, {Op::Free, 3}},
     {0, 4}},
    {"NoBytesPlayAfterShutdown", {{Op::Shutdown, 0}, {Op::BytesTone, 3}}, {}},
};

// A file that exists but is not audio: the fixtures' README, found through the source-folder
// macro.
QString badFile()
{
    return QStringLiteral(KELVANO_SOURCE_DIR "/tests/fixtures/audio/README.md");
}

// Applies the steps in order through the AudioOutput interface, so the engine and the double
// receive exactly the same calls.
void run(platform::AudioOutput &audio, const std::vector<Step> &steps)
{
    for (const Step &s : steps) {
        switch (s.op) {
        case Op::PlayTone:
            audio.play(s.slot, toneMp3());
            break;
        case Op::PlayMissing:
            audio.play(s.slot, QStringLiteral("/nonexistent/sound/a1.mp3"));
            break;
        case Op::PlayBad:
            audio.play(s.slot, badFile());
            break;
        case Op::BytesTone:
            audio.playMemory(s.slot, toneBytes());
            break;
        case Op::BytesJunk:
            // Non-empty bytes that are not MP3, as opposed to the empty array of BytesEmpty.
            audio.playMemory(s.slot, QByteArray(3000, 'a'));
            break;
        case Op::BytesEmpty:
            audio.playMemory(s.slot, QByteArray());
            break;
        case Op::Stop:
            audio.stop(s.slot);
            break;
        case Op::Resume:
            audio.resume(s.slot);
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

template <typename T> class SlotRules : public ::testing::Test
{
};

// The plain double holds a stream for any existing path. Playing and then freeing at once gives
// the end state the real engine reaches for an unreadable file, and the previous stream in that
// slot is still dropped by the first call.
struct FakeWithBadFiles : FakeAudio
{
    // The double only knows whether a file exists; it treats this one as bad.
    void play(int slot, const QString &path, qint64 offset, qint64 length, bool loop) override
    {
        FakeAudio::play(slot, path, offset, length, loop);
        if (path == badFile())
            FakeAudio::free(slot);
    }
};

using Implementations = ::testing::Types<platform::AudioEngine, FakeWithBadFiles>;
// The typed suite runs the test once per type in Implementations: the real engine, then the
// double.
TYPED_TEST_SUITE(SlotRules, Implementations);

TYPED_TEST(SlotRules, HoldTheStreamsTheRulesSay)
{
    for (const SlotCase &c : slotCases) {
        // A fresh instance for each case, so no case sees another's streams. If initialise fails,
        // the ASSERT ends the whole test for this type.
        TypeParam audio;
        ASSERT_EQ(audio.initialise(), platform::AudioInitResult::Ok);
        run(audio, c.steps);
        std::set<int> held;
        // Slots 0 to 7 cover every slot the table touches, the highest being the Free on empty
        // slot 5.
        for (int slot = 0; slot < 8; ++slot)
            if (audio.hasStream(slot))
                held.insert(slot);
        // All cases run inside one test, so the case name is what identifies a failure.
        EXPECT_EQ(held, c.held) << c.name;
    }
}
