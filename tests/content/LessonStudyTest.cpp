/*
 * Tests the lesson-study mode. lessonPassage turns a "start,end" argument into a start, a length
 * and whether anything plays. On a LearningFixture window, clicking the lesson button loads a page
 * movie from a resource library into the Flashbg player and starts the matching reading in
 * ReadingSlot. Commands raised by the movie then stop, restart or redirect the players and audio
 * slots. SetUp builds Data/lesson/book.dll with two Flash resources of different sizes, so a
 * recorded "loadMovie 0 300" or "loadMovie 0 200" tells which page was loaded. Every test checks
 * the fake players' recorded calls and the harness's audio and dialog records.
 */
#include "learning/LessonStudy.h"
#include "learning/LearningFixture.h"
#include "platform/pe/PeBuilder.h"

#include <QFile>
#include <QTimer>
#include <QToolButton>

namespace {

// The length is end minus start, so "12000,34000" gives 22000. An end of 0, a missing end or an
// unreadable end gives length 0, which means to the end of the file. An end that is not after the
// start, as in "500,500", sets play to false.
TEST(LessonPassage, ReadsStartAndEnd)
{
    struct Case
    {
        const char *args;
        qint64 start, length;
        bool play;
    };
    const Case cases[] = {
        {"12000,34000", 12000, 22000, true},
        {"12000,0", 12000, 0, true}, // to the end of the file
        {"12000", 12000, 0, true},
        {"abc", 0, 0, true}, // from the start
        {"", 0, 0, true},
        {"12000,xyz", 12000, 0, true},
        {"abc,34000", 0, 0, true},        // reading stops at the first non-number
        {"34000,12000", 34000, 0, false}, // backwards: nothing to play
        {"-5,100", 0, 0, true},
        {"500,500", 500, 0, false},
    };
    for (const Case &c : cases) {
        const LessonPassage p = lessonPassage(QString::fromLatin1(c.args));
        EXPECT_EQ(p.start, c.start) << c.args;
        EXPECT_EQ(p.play, c.play) << c.args;
        // The length is checked only for playable passages; the cases leave it open otherwise.
        if (c.play) {
            EXPECT_EQ(p.length, c.length) << c.args;
        }
    }
}

class LessonStudyTest : public LearningFixture
{
protected:
    // The library is written after LearningFixture::SetUp, which provides dir.
    void SetUp() override
    {
        LearningFixture::SetUp();
        FixtureBuilder fb(dir.path());
        // The two sizes differ so the loadMovie calls show which resource was opened.
        page = QByteArray(300, 'p');
        still = QByteArray(200, 's');
        fb.file(QStringLiteral("Data/lesson/book.dll"),
                petest::buildPe({{QStringLiteral("Flash"), QStringLiteral("a010202"), page},
                                 {QStringLiteral("Flash"), QStringLiteral("a100101"), still}},
                                false));
    }
    LessonStudy &lesson() const
    {
        // The mode is fetched through the window each time, as the LessonStudy registered under
        // ModeId::LessonStudy.
        return *dynamic_cast<LessonStudy *>(w().mode(ModeId::LessonStudy));
    }
    // The background player that shows the lesson page.
    FakePlayer &bg() const { return player("Flashbg"); }

    QByteArray page, still;
};

TEST_F(LessonStudyTest, OpensTheAnimatedPageWithItsReading)
{
    // The calls are cleared first so only the calls made by the click are compared.
    bg().calls.clear();
    w().TBlessonClick(w().TBlesson);
    EXPECT_TRUE(w().TBlesson->isChecked());
    EXPECT_TRUE(harness->dialogs.boxes.isEmpty());
    EXPECT_EQ(bg().calls, (QStringList{"unload", "loadMovie 0 300", "gotoFrame 1", "play"}));
    // The reading is named after the resource without its leading "a": a010202 is read from
    // 010202.mp3.
    EXPECT_EQ(heard(ReadingSlot), QStringList{QStringLiteral("010202.mp3")});
    EXPECT_TRUE(w().pnl_zc->isHidden());
    EXPECT_TRUE(w().FlashPlay_Main->isHidden());
}

TEST_F(LessonStudyTest, LaterVolumesKeepThePageStill)
{
    // The volume-10 page a100101 is loaded and stopped, with no gotoFrame or play.
    select(Volume10);
    bg().calls.clear();
    w().TBlessonClick(w().TBlesson);
    EXPECT_EQ(bg().calls, (QStringList{"unload", "loadMovie 0 200", "stop"}));
    EXPECT_EQ(heard(ReadingSlot), QStringList{QStringLiteral("100101.mp3")});
    // "lesson_page" changes nothing in a still volume.
    bg().calls.clear();
    // The audio call count is taken before the command to show that lesson_page adds none.
    const auto calls = harness->audio.calls().size();
    lesson().FlashbgHandleFSCommand(QStringLiteral("lesson_page"), QString());
    EXPECT_TRUE(bg().calls.isEmpty());
    EXPECT_EQ(harness->audio.calls().size(), calls);
}

TEST_F(LessonStudyTest, AMissingPageKeepsThePreviousOne)
{
    w().TBlessonClick(w().TBlesson);
    // Takes away the readings heard so far, so the empty check at the end sees only readings made
    // after the new selection.
    heard(ReadingSlot);
    bg().calls.clear();
    select(OneEntry); // no page a010201 in the library: the catalog re-runs the entry
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes.first().kind, FakeDialogs::Kind::Error);
    EXPECT_TRUE(harness->dialogs.boxes.first().text.contains(QStringLiteral("a010201")));
    // No unload means the movie already loaded stays on screen.
    EXPECT_FALSE(bg().calls.contains(QStringLiteral("unload")));
    EXPECT_TRUE(heard(ReadingSlot).isEmpty());
}

TEST_F(LessonStudyTest, AMissingLibraryIsReported)
{
    // With the library gone, opening the page reports the resource by name and loads no movie.
    QFile::remove(dir.path() + QStringLiteral("/Data/lesson/book.dll"));
    w().TBlessonClick(w().TBlesson);
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_TRUE(harness->dialogs.boxes.first().text.contains(QStringLiteral("a010202")));
    EXPECT_TRUE(bg().calls.filter(QStringLiteral("loadMovie")).isEmpty());
}

TEST_F(LessonStudyTest, PassagesAreHandedToTheReadingSlot)
{
    struct Case
    {
        const char *args;
        qint64 offset, length;
    };
    // Each lesson_play argument becomes the offset and length lessonPassage gives. "12000,34000"
    // plays 22000 from 12000.
    const Case cases[] = {{"12000,34000", 12000, 22000}, {"12000,0", 12000, 0}, {"abc", 0, 0}};
    w().TBlessonClick(w().TBlesson);
    for (const Case &c : cases) {
        bg().calls.clear();
        // Cleared so that plays() counts only this command's playback.
        harness->audio.clearCalls();
        lesson().FlashbgHandleFSCommand(QStringLiteral("lesson_play"), QString::fromLatin1(c.args));
        const auto plays = harness->audio.plays(ReadingSlot);
        ASSERT_EQ(plays.size(), 1u) << c.args;
        EXPECT_TRUE(plays[0].path.endsWith(QStringLiteral("lessonread/010202.mp3"))) << c.args;
        EXPECT_EQ(plays[0].offset, c.offset) << c.args;
        EXPECT_EQ(plays[0].length, c.length) << c.args;
        // Starting a passage also stops the page movie.
        EXPECT_EQ(bg().calls, QStringList{QStringLiteral("stop")}) << c.args;
    }
    // After the three commands the shared args_list holds only "abc", the argument of the last
    // one.
    EXPECT_EQ(w().shared().args_list, QStringList{QStringLiteral("abc")});
}

TEST_F(LessonStudyTest, ReadingCommands)
{
    // Lets the fake audio accept /x/sound.mp3, so both slots can be playing when read_lx stops
    // them.
    harness->audio.filesMustExist = false; // both slots hold their streams
    w().TBlessonClick(w().TBlesson);
    ASSERT_TRUE(harness->audio.isPlaying(ReadingSlot));
    harness->audio.play(SoundSlot, QStringLiteral("/x/sound.mp3"));
    heard(ReadingSlot);

    bg().calls.clear();
    // read_lx "false" stops both audio slots and the movie. "true" replays the reading and
    // restarts the movie from frame 1.
    lesson().FlashbgHandleFSCommand(QStringLiteral("read_lx"), QStringLiteral("false"));
    EXPECT_FALSE(harness->audio.isPlaying(SoundSlot));
    EXPECT_FALSE(harness->audio.isPlaying(ReadingSlot));
    EXPECT_EQ(bg().calls, QStringList{QStringLiteral("stop")});

    bg().calls.clear();
    lesson().FlashbgHandleFSCommand(QStringLiteral("read_lx"), QStringLiteral("true"));
    EXPECT_EQ(heard(ReadingSlot), QStringList{QStringLiteral("010202.mp3")});
    EXPECT_EQ(bg().calls, (QStringList{"gotoFrame 1", "play"}));

    bg().calls.clear();
    // In an animated volume lesson_page stops the reading and the movie, unlike the still volume.
    lesson().FlashbgHandleFSCommand(QStringLiteral("lesson_page"), QString());
    EXPECT_FALSE(harness->audio.isPlaying(ReadingSlot));
    EXPECT_EQ(bg().calls, QStringList{QStringLiteral("stop")});

    const auto calls = harness->audio.calls().size();
    // Unknown commands make no audio calls.
    lesson().FlashbgHandleFSCommand(QStringLiteral("unknown"), QStringLiteral("true"));
    EXPECT_EQ(harness->audio.calls().size(), calls);
}

TEST_F(LessonStudyTest, EntryCommandsAndTheStrokeMovieClick)
{
    // With no current pinyin, btnhanzi has nothing to play.
    w().shared().cur_pinyin.clear();
    heard();
    lesson().FlashbgHandleFSCommand(QStringLiteral("btnhanzi"), QString());
    EXPECT_TRUE(heard().isEmpty());

    w().tb_zcxxClick(w().tb_zcxx);
    heard();
    player("Flashbg").raiseCommand(QStringLiteral("btnhanzi"));
    EXPECT_EQ(heard(), QStringList{QStringLiteral("dà.mp3")});
    // Clicking the stroke movie restarts it from frame 0 and plays the character's sound again.
    player("FlashPlay_Main").calls.clear();
    player("FlashPlay_Main").raiseClick();
    EXPECT_EQ(player("FlashPlay_Main").calls, (QStringList{"gotoFrame 0", "play"}));
    EXPECT_EQ(heard(), QStringList{QStringLiteral("dà.mp3")});

    player("Flashbg").raiseCommand(QStringLiteral("btnnospeak"));
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(
        harness->boxTexts().first(),
        QStringLiteral(
            "发音说明！|组词、例句，只在一、二年级有发音！\r\r三年级及以上的词语和句子没有发音。"));

    // btnzcsj switches to the tb_zcsj tool: its button checked, tb_zcxx unchecked, pnlmain shown
    // and Timer11 running.
    player("Flashbg").raiseCommand(QStringLiteral("btnzcsj"));
    EXPECT_TRUE(w().tb_zcsj->isChecked());
    EXPECT_FALSE(w().tb_zcxx->isChecked());
    EXPECT_FALSE(w().pnlmain->isHidden());
    EXPECT_TRUE(w().Timer11->isActive());
}

} // namespace
