// Marking as a function over the gradable items: counters, score, verdict and
// where each mark goes.
#include "exams/Marking.h"

#include <gtest/gtest.h>

namespace {

// Points default to 0 and the rectangle to 60 by 30 at (100, 200), which the mark-placement cases
// use as their default control.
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
    // Scores fall into bands: 100 gives test1, 90 to 99 test2, 2 to 20 test8 and 0 test9. A score
    // of 1, anything below 0 and anything above 100 give no sound.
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
    // Right are the two items in state 100. The four wrong ones cost 3, 4 and 10 points, plus 2
    // for the three strike words taken together. The open blank and the writing count as verify.
    // The untouched listen field with 0 points counts nowhere.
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
    // 100 - 3 - 4 - 10 - 2 = 81, which falls in the test3 band.
    EXPECT_EQ(r.score, 100 - 3 - 4 - 10 - 2);
    EXPECT_EQ(r.verdict, QStringLiteral("test3.mp3"));
    // Eight marks, one per counted item: 2 right, 4 wrong and 2 verify.
    EXPECT_EQ(r.marks.size(), 8);
}

TEST(Marking, HiddenBlanksAreNeverGraded)
{
    PaperItems items{item(ItemType::Blank, -1, 50), item(ItemType::OpenBlank, -100)};
    // A hidden item is not counted, loses no points and gets no mark, so the score stays at 100.
    for (GradableItem &it : items)
        it.shown = false;
    const MarkResult r = markPaper(items);
    EXPECT_EQ(r.wrong + r.verify + r.right, 0);
    EXPECT_EQ(r.score, 100);
    EXPECT_TRUE(r.marks.isEmpty());
}

TEST(Marking, SmallMarksStandBesideTheirControlOnItsRow)
{
    const QRect field(100, 200, 60, 24); // a row 24 pixels high: the 32-pixel marks shrink
    const QRect tall(100, 200, 60, 40);
    struct Case
    {
        GradableItem it;
        const char *file;
        QRect mark;
    } cases[] = {
        {item(ItemType::Blank, 100, 0, field), "Data\\dsmall.png", {160, 200, 24, 24}},
        {item(ItemType::Blank, -1, 0, field), "Data\\csmall.png", {160, 200, 24, 24}},
        {item(ItemType::TrueFalse, -1, 0, field), "Data\\csmall.png", {160, 200, 24, 24}},
        {item(ItemType::TrueFalse, 100, 0, tall), "Data\\dsmall.png", {160, 204, 32, 32}},
        {item(ItemType::OpenBlank, -100, 0, tall), "Data\\hssmall.png", {160, 204, 32, 32}},
    };
    for (const Case &c : cases)
        for (const bool lesson : {false, true}) {
            const MarkResult r = lesson ? markLessonTest({c.it}, 1000) : markPaper({c.it});
            // The open blank's mark is compared only on a paper; the lesson marking still runs but
            // its result is not checked.
            if (lesson && c.it.type == ItemType::OpenBlank)
                continue;
            ASSERT_EQ(r.marks.size(), 1) << c.file;
            EXPECT_EQ(r.marks[0].file, QString::fromLatin1(c.file));
            EXPECT_EQ(QRect(r.marks[0].pos, r.marks[0].size), c.mark) << c.file << lesson;
        }
}

TEST(Marking, AStrikeOutMarkStandsUnderItsPairClearOfBothWords)
{
    // The words span x 100 to 161 and end at y 227. The single mark spans x 114 to 145, centred
    // under the pair, and starts at y 230, below both words.
    GradableItem first = item(ItemType::StrikeWord, 100, 2, {100, 200, 25, 28});
    GradableItem second = item(ItemType::StrikeWord, -3, 2, {137, 200, 25, 28});
    first.partner = 1;
    second.partner = 0;
    const MarkResult r = markPaper({first, second});
    ASSERT_EQ(r.marks.size(), 1);
    const QRect mark(r.marks[0].pos, r.marks[0].size);
    EXPECT_EQ(mark, QRect(114, 230, 32, 32));
    EXPECT_FALSE(mark.intersects(first.rect));
    EXPECT_FALSE(mark.intersects(second.rect));
}

TEST(Marking, BigMarksFindAFreePlaceInTheirOwnQuestion)
{
    // A choice group under its stem, a picture at the right; the question runs
    // from y 100 to 400, the visible paper ends at x 800.
    GradableItem choice = item(ItemType::Choice, 100, 10, {40, 200, 700, 100});
    choice.question = 3;
    MarkRoom room;
    room.right = 800;
    room.questions.insert(3, {100, 400});
    room.questions.insert(4, {400, 800});
    const QRect stem(60, 140, 300, 30), options(60, 200, 200, 100), picture(600, 140, 150, 150);
    room.taken = {stem, options, picture};
    const MarkResult r = markPaper({choice}, {}, room);
    ASSERT_EQ(r.marks.size(), 1);
    const QRect mark(r.marks[0].pos, r.marks[0].size);
    EXPECT_EQ(mark.size(), QSize(80, 80));
    // The 80 by 80 mark must stay in question 3's band, y 100 to 400, left of the paper edge at
    // 800, and clear of the stem, the options and the picture.
    EXPECT_TRUE(QRect(0, 100, 800, 300).contains(mark));
    for (const QRect &t : room.taken)
        EXPECT_FALSE(mark.intersects(t));
    // Nearest to where it was wanted (above the options' middle).
    EXPECT_LE((mark.topLeft() - QPoint(390, 115)).manhattanLength(), 40);

    // Free writing: the stamp inside its box's top right corner, left of the panel.
    GradableItem writing = item(ItemType::Writing, 0, 0, {60, 420, 900, 300});
    writing.question = 4;
    room.taken << writing.rect;
    // The box reaches x 959, beyond the edge at 800, so the 120 by 48 stamp is put at x 670 (800 -
    // 10 - 120) and y 430, 10 below the box top. Free writing counts as verify.
    const MarkResult w = markPaper({writing}, {{120, 48}, {120, 48}}, room);
    ASSERT_EQ(w.marks.size(), 1);
    EXPECT_EQ(QRect(w.marks[0].pos, w.marks[0].size), QRect(670, 430, 120, 48));
    EXPECT_EQ(w.verify, 1);
}

TEST(Marking, FreePlace)
{
    const QRect area(0, 0, 200, 100);
    // With nothing taken, the wanted spot is returned unchanged.
    EXPECT_EQ(freePlace(QRect(10, 10, 20, 20), area, {}), QPoint(10, 10));
    // Taken where wanted: the nearest free place.
    EXPECT_EQ(freePlace(QRect(10, 10, 20, 20), area, {QRect(0, 0, 40, 100)}), QPoint(42, 10));
    // Nowhere free: kept inside the area.
    EXPECT_EQ(freePlace(QRect(190, -30, 20, 20), area, {area}), QPoint(180, 0));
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
