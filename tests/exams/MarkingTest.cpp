// Marking as a function over the gradable items: counters, score, verdict and
// where each mark goes.
#include "exams/Marking.h"

#include <gtest/gtest.h>

namespace {

GradableItem item(ItemType type, int state, int points = 0, QRect rect = {100, 200, 60, 30})
{
    GradableItem it;
    it.type = type;
    it.state = state;
    it.points = points;
    it.rect = rect;
    return it;
}

} // namespace

TEST(Marking, VerdictSounds)
{
    const std::pair<int, const char *> cases[] = {
        {100, "test1.mp3"},
        {99, "test2.mp3"},
        {90, "test2.mp3"},
        {89, "test3.mp3"},
        {75, "test4.mp3"},
        {60, "test5.mp3"},
        {59, "test6.mp3"},
        {41, "test6.mp3"},
        {40, "test7.mp3"},
        {21, "test7.mp3"},
        {20, "test8.mp3"},
        {2, "test8.mp3"},
        {1, ""},
        {0, "test9.mp3"},
        {-5, ""},
        {120, ""},
    };
    for (auto [score, file] : cases)
        EXPECT_EQ(verdictSound(score), QString::fromLatin1(file)) << score;
}

TEST(Marking, PaperCountsEveryItemByItsState)
{
    const PaperItems items{
        item(ItemType::Blank, 100, 3),     item(ItemType::Blank, -1, 3),
        item(ItemType::Blank, 0, 0), // a listen-and-write field never typed in
        item(ItemType::OpenBlank, -100),   item(ItemType::Writing, 0),
        item(ItemType::TrueFalse, -1, 4),  item(ItemType::Choice, 0, 10),
        item(ItemType::Matching, 100, 10), item(ItemType::StrikeWord, -2, 2),
        item(ItemType::StrikeWord, -3, 2), item(ItemType::StrikeWord, -1, 2),
    };
    const MarkResult r = markPaper(items);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.wrong, 4);
    EXPECT_EQ(r.verify, 2);
    EXPECT_EQ(r.score, 100 - 3 - 4 - 10 - 2);
    EXPECT_EQ(r.verdict, QStringLiteral("test3.mp3"));
    EXPECT_EQ(r.marks.size(), 8);
}

TEST(Marking, HiddenBlanksAreNeverGraded)
{
    PaperItems items{item(ItemType::Blank, -1, 50), item(ItemType::OpenBlank, -100)};
    for (GradableItem &it : items)
        it.shown = false;
    const MarkResult r = markPaper(items);
    EXPECT_EQ(r.wrong + r.verify + r.right, 0);
    EXPECT_EQ(r.score, 100);
    EXPECT_TRUE(r.marks.isEmpty());
}

TEST(Marking, MarkPositions)
{
    const QRect field(100, 200, 60, 30);
    const QRect box(40, 500, 800, 300);
    struct Case
    {
        GradableItem it;
        const char *file;
        QPoint paper, lesson;
    } cases[] = {
        {item(ItemType::Blank, 100), "Data\\dsmall.png", {160, 220}, {160, 220}},
        {item(ItemType::Blank, -1), "Data\\csmall.png", {160, 222}, {160, 230}},
        {item(ItemType::TrueFalse, -1), "Data\\csmall.png", {160, 230}, {160, 230}},
        {item(ItemType::OpenBlank, -100), "Data\\hssmall.png", {160, 220}, {}},
        {item(ItemType::Choice, 100), "Data\\dui.png", {130, 115}, {130, 115}},
        {item(ItemType::Matching, 0), "Data\\cuo.png", {130, 135}, {130, 135}},
        {item(ItemType::StrikeWord, 100), "Data\\dsmall.png", {160, 190}, {160, 190}},
        {item(ItemType::StrikeWord, -2), "Data\\csmall.png", {160, 190}, {160, 190}},
        {item(ItemType::Writing, 0, 0, box), "Data\\hslarge.png", {800 - 120 - 30, 420}, {}},
    };
    for (const Case &c : cases) {
        const MarkResult paper = markPaper({c.it}, {{120, 90}, {64, 64}});
        ASSERT_EQ(paper.marks.size(), 1) << c.file;
        EXPECT_EQ(paper.marks[0].file, QString::fromLatin1(c.file));
        EXPECT_EQ(paper.marks[0].pos, c.paper) << c.file;
        if (c.it.type == ItemType::OpenBlank || c.it.type == ItemType::Writing)
            continue;
        const MarkResult lesson = markLessonTest({c.it}, 1000);
        ASSERT_EQ(lesson.marks.size(), 1) << c.file;
        EXPECT_EQ(lesson.marks[0].pos, c.lesson) << c.file << " (lesson)";
    }
    const MarkResult writing =
        markLessonTest({item(ItemType::Writing, 0, 0, box)}, 1000, {{120, 90}, {64, 64}});
    ASSERT_EQ(writing.marks.size(), 1);
    EXPECT_EQ(writing.marks[0].file, QStringLiteral("Data\\nokey.png"));
    EXPECT_EQ(writing.marks[0].pos, QPoint(1000 - 64 - 230, 440));
    EXPECT_EQ(writing.verify, 0);
}

TEST(Marking, Scores)
{
    struct Case
    {
        const char *name;
        PaperItems items;
        bool lesson;
        int score;
        const char *verdict;
        bool scored;
    } cases[] = {
        {"points beyond 100",
         {item(ItemType::Choice, 0, 60), item(ItemType::Choice, 0, 60)},
         false,
         -20,
         "",
         true},
        {"score 1", {item(ItemType::Choice, 0, 99)}, false, 1, "", true},
        {"score 0", {item(ItemType::Choice, 0, 100)}, false, 0, "test9.mp3", true},
        {"non-integer points count 0",
         {item(ItemType::Choice, 0, 0)},
         false,
         100,
         "test1.mp3",
         true},
        {"lesson 3 right 1 wrong",
         {item(ItemType::Blank, 100), item(ItemType::Blank, 100), item(ItemType::Choice, 100),
          item(ItemType::TrueFalse, -1)},
         true,
         75,
         "test4.mp3",
         true},
        {"lesson with free writing only", {item(ItemType::Writing, 0)}, true, 0, "", false},
        {"lesson with nothing", {}, true, 0, "", false},
    };
    for (const Case &c : cases) {
        const MarkResult r = c.lesson ? markLessonTest(c.items, 1000) : markPaper(c.items);
        EXPECT_EQ(r.score, c.score) << c.name;
        EXPECT_EQ(r.verdict, QString::fromLatin1(c.verdict)) << c.name;
        EXPECT_EQ(r.scored, c.scored) << c.name;
    }
}
