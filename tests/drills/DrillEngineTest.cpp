/*
 * Tests DrillEngine, which builds multiple-choice questions for the drills tyrz, kyrz, tyby and
 * kzry from a lesson's DrillLists. It holds a random source and a reference to cur, the index of
 * the entry asked. ScriptedDraws hands out a fixed sequence of draws, so a test decides each
 * button's place and content, and it counts the draws used and the reseeds. SeededDraws gives
 * repeatable random runs for broad checks. The tests set cur after start, then compare the
 * question built for it. They cover four-button and smaller layouts, repeated texts, each drill's
 * prompt and right answer, and the order and continuous modes.
 */
#include "drills/DrillEngine.h"

#include "ScriptedDraws.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// 是 and 事 share the reading shì, for cases where two entries would put the same text on two
// buttons.
const QMap<QString, QString> kReadings{{"天", "tiān"}, {"地", "dì"},  {"人", "rén"},
                                       {"你", "nǐ"},   {"我", "wǒ"},  {"他", "tā"},
                                       {"是", "shì"},  {"事", "shì"}, {"十", "shí"}};

// A lesson: its entries, readings from the record lookup and the pinyin_list
// values that name the recordings (the reading with a blank after it, as data
// files sometimes hold them).
DrillLists lesson(const QStringList &words, const QMap<QString, QString> &readings = kReadings)
{
    QStringList pinyins;
    for (const QString &w : words)
        pinyins << readings.value(w) + QStringLiteral(" ");
    // The lambda captures readings by value, so the lookup stays valid after the argument is gone.
    return {words, pinyins, [readings](const QString &e) { return readings.value(e); }};
}

struct Fixture
{
    // random is declared before engine, because engine keeps a reference to it.
    explicit Fixture(std::vector<int> draws = {}) : random{std::move(draws)} {}
    ScriptedDraws random;
    int cur{0};
    DrillEngine engine{random, cur};
};

} // namespace

TEST(DrillEngine, FourButtonDrawShowsFourDifferentTextsWithTheRightOneAtTheDrawnPlace)
{
    for (Drill drill : {Drill::tyrz, Drill::kzry}) {
        const DrillLists lists = lesson({"天", "地", "人", "你", "我", "他"});
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SeededDraws random{seed};
            int cur = 0;
            DrillEngine engine{random, cur};
            engine.start(drill, false, lists);
            // cur is set after start, so each seed asks one of the six entries (seed % 6).
            cur = static_cast<int>(seed % 6);
            const DrillQuestion q = engine.question(lists);
            const QString right = answersAreReadings(drill) ? kReadings.value(lists.words.at(cur))
                                                            : lists.words.at(cur);
            ASSERT_EQ(q.buttons.size(), 4) << seed;
            EXPECT_EQ(q.buttons.at(q.rightButton), right) << seed;
            QStringList distinct = q.buttons;
            // removeDuplicates returns how many it removed, so 0 means the four texts differ.
            EXPECT_EQ(distinct.removeDuplicates(), 0) << q.buttons.join(',').toStdString();
        }
    }
}

TEST(DrillEngine, FourButtonDrawRedrawsAllThreeUntilNoTextRepeats)
{
    // Place 2 for 天; 地 地 你 repeats, 我 地 天 repeats the right one, 地 人 你 stands.
    Fixture f{{2, 1, 1, 3, 4, 1, 0, 1, 2, 3}};
    const DrillQuestion q =
        f.engine.start(Drill::tyrz, false, lesson({"天", "地", "人", "你", "我"}));
    EXPECT_EQ(q.buttons, QStringList({"地", "人", "天", "你"}));
    EXPECT_EQ(q.rightButton, 2);
    // One draw places the right text, then three per attempt: 1 + 3 * 3 = 10.
    EXPECT_EQ(f.random.used(), 10u);
}

TEST(DrillEngine, TwoAndThreeEntryLessonsUseTwoButtons)
{
    struct Case
    {
        const char *name;
        Drill drill;
        QStringList words;
        int cur;
        int draw;
        QStringList buttons;
        int rightButton;
    } cases[] = {
        {"two, other entry drawn", Drill::tyrz, {"天", "地"}, 0, 1, {"地", "天"}, 1},
        {"two, asked entry drawn", Drill::tyrz, {"天", "地"}, 1, 1, {"地", "天"}, 0},
        {"three, asked 0 drawn -> entry 2", Drill::kyrz, {"天", "地", "人"}, 0, 0, {"天", "人"}, 0},
        {"three, asked 1 drawn -> entry 2", Drill::kyrz, {"天", "地", "人"}, 1, 1, {"地", "人"}, 0},
        {"three, asked 2 drawn -> entry 1", Drill::kyrz, {"天", "地", "人"}, 2, 2, {"人", "地"}, 0},
        {"three, other drawn", Drill::tyrz, {"天", "地", "人"}, 2, 0, {"天", "人"}, 1},
        {"readings on the buttons", Drill::tyby, {"天", "地"}, 0, 1, {"dì", "tiān"}, 1},
        {"same reading elsewhere", Drill::kzry, {"是", "事", "天"}, 0, 0, {"shì", "tiān"}, 0},
        {"repeated entry", Drill::tyrz, {"天", "地", "天"}, 0, 2, {"天", "地"}, 0},
        {"nothing else to offer", Drill::tyby, {"是", "事"}, 1, 0, {"shì"}, 0},
    };
    // start consumes c.draw. cur is then set and the script replaced, so question sees the same
    // draw for the entry asked.
    for (const Case &c : cases) {
        Fixture f{{c.draw}};
        f.engine.start(c.drill, false, lesson(c.words));
        f.cur = c.cur;
        f.random.script({c.draw});
        const DrillQuestion q = f.engine.question(lesson(c.words));
        EXPECT_EQ(q.buttons, c.buttons) << c.name;
        EXPECT_EQ(q.rightButton, c.rightButton) << c.name;
    }
}

TEST(DrillEngine, FewerThanFourDifferentTextsGiveOneButtonPerText)
{
    struct Case
    {
        const char *name;
        Drill drill;
        QStringList words;
        std::vector<int> draws; // right place, then one per other button
        QStringList buttons;
    } cases[] = {
        {"repeated entries", Drill::kyrz, {"天", "天", "地", "天"}, {1, 0}, {"天", "地"}},
        {"one text only", Drill::tyrz, {"天", "天", "天", "天"}, {0}, {"天"}},
        {"shared readings", Drill::tyby, {"是", "事", "十", "是"}, {1, 0}, {"shì", "shí"}},
    };
    for (const Case &c : cases) {
        Fixture f;
        // Three draws are left for start; question then gets only c.draws.
        f.random.script({0, 0, 0});
        f.engine.start(c.drill, false, lesson(c.words));
        f.random.script(c.draws);
        f.cur = 2;
        const DrillQuestion q = f.engine.question(lesson(c.words));
        EXPECT_EQ(q.buttons, c.buttons) << c.name;
        // The first draw places the right text. One further draw per extra button means
        // draws.size() are used in all.
        EXPECT_EQ(q.rightButton, c.draws.front()) << c.name;
        EXPECT_EQ(f.random.used(), c.draws.size()) << c.name;
    }
}

TEST(DrillEngine, EachDrillHasItsPromptRecordingAndRightAnswer)
{
    struct Case
    {
        Drill drill;
        bool plays;
        QString recording, prompt, right;
        QStringList wrong; // captions that must not count as right
    } cases[] = {
        {Drill::tyrz, true, "dì ", "", "地", {"dì", "天", "地 "}},
        {Drill::kyrz, false, "", "dì", "地", {"dì", "天"}},
        {Drill::tyby, true, "dì", "", "dì", {"地", "dì ", "tiān"}},
        {Drill::kzry, false, "", "地", "dì", {"地", "di"}},
    };
    for (const Case &c : cases) {
        // start gets the draws 1 and 0; question gets 0 after cur moves to 地.
        Fixture f{{1, 0}};
        f.engine.start(c.drill, false, lesson({"天", "地"}));
        f.cur = 1;
        f.random.script({0});
        const DrillQuestion q = f.engine.question(lesson({"天", "地"}));
        const int d = static_cast<int>(c.drill);
        EXPECT_EQ(q.playsRecording, c.plays) << d;
        EXPECT_EQ(q.recording, c.recording) << d;
        EXPECT_EQ(q.prompt, c.prompt) << d;
        EXPECT_EQ(q.rightAnswer, c.right) << d;
        // isRight compares exact text: a trailing blank, a missing tone mark or the other form of
        // the entry all fail.
        EXPECT_TRUE(f.engine.isRight(c.right)) << d;
        for (const QString &w : c.wrong)
            EXPECT_FALSE(f.engine.isRight(w)) << d << " " << w.toStdString();
    }
}

TEST(DrillEngine, OrderModeEndsWithTheEndQuestionAfterTheLastEntry)
{
    const DrillLists lists = lesson({"天", "地", "人", "你"});
    SeededDraws random{7};
    int cur = 0;
    DrillEngine engine{random, cur};
    engine.start(Drill::tyrz, false, lists);
    // progress counts from 1, so asking the first of four entries shows 1 of 4.
    EXPECT_EQ(engine.progress(), 1);
    EXPECT_EQ(engine.progressMaximum(), 4);
    for (int step = 1; step < 4; ++step) {
        // advance takes the entry count. It returns true only when it moves past the last entry,
        // which brings up the end question.
        EXPECT_FALSE(engine.advance(4)) << step;
        EXPECT_EQ(cur, step);
        EXPECT_EQ(engine.progress(), step + 1);
        EXPECT_EQ(engine.question(lists).rightAnswer, lists.words.at(step));
    }
    EXPECT_TRUE(engine.advance(4)); // after the right answer to the last entry
    EXPECT_FALSE(engine.question(lists).valid) << "cancel leaves no question";
    engine.restart(); // OK
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(engine.progress(), 1);
    EXPECT_EQ(engine.question(lists).rightAnswer, "天");
}

TEST(DrillEngine, ContinuousModeDrawsEntriesAndNeverEnds)
{
    const DrillLists lists = lesson({"天", "地", "人", "你"});
    Fixture f{{3}};
    // In continuous mode start draws the entry (3 here), then the question's draws follow.
    f.random.script({3, 0, 0, 1, 2});
    f.engine.start(Drill::tyrz, true, lists);
    EXPECT_EQ(f.cur, 3);
    f.random.script({3, 3, 0, 1, 2}); // the same entry again, then its question
    EXPECT_FALSE(f.engine.advance(4));
    EXPECT_EQ(f.cur, 3);
    EXPECT_EQ(f.engine.question(lists).rightAnswer, "你");
    f.random.script({3});
    EXPECT_FALSE(f.engine.advance(4)) << "the last entry does not end continuous mode";
    // One reseed at start and one at each of the two advances.
    EXPECT_EQ(f.random.reseeds, 3) << "seeded at start and at every next question";
}

TEST(DrillEngine, UntickingContinuousModeGoesOnFromTheSecondEntry)
{
    const DrillLists lists = lesson({"天", "地", "人", "你"});
    SeededDraws random{3};
    int cur = 0;
    DrillEngine engine{random, cur};
    engine.start(Drill::kyrz, true, lists);
    cur = 3;
    engine.setContinuous(false);
    // Unticking resets cur to 0 and progress to 1. The next advance then asks entry 1, whose kyrz
    // prompt is its reading dì.
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(engine.progress(), 1);
    EXPECT_FALSE(engine.advance(4)); // the timer's tick one second later
    EXPECT_EQ(engine.question(lists).prompt, "dì");
    EXPECT_EQ(engine.progress(), 2);
}

TEST(DrillEngine, ShorterListsAfterALessonChangeAreNeverReadPastTheirEnd)
{
    SeededDraws random{5};
    int cur = 0;
    DrillEngine engine{random, cur};
    engine.start(Drill::tyby, false, lesson({"天", "地", "人", "你", "我", "他"}));
    cur = 4; // on the fifth entry of the old lesson
    const DrillLists shorter = lesson({"是", "事", "十"});
    // cur is 4 and the new lists have 3 entries, so the next step lies past their end and advance
    // reports the end.
    EXPECT_TRUE(engine.advance(3)) << "past the end of the new lists: the end question";
    EXPECT_FALSE(engine.question(shorter).valid);
    EXPECT_FALSE(engine.isRight(QString()));
    engine.restart();
    EXPECT_EQ(engine.question(shorter).rightAnswer, "shì");
}
