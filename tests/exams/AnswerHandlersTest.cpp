// The handlers of the answer controls, on plain gradable items.
#include "exams/Matching.h"
#include "exams/PaperItems.h"

#include <gtest/gtest.h>

namespace {
QString u(const char *s)
{
    return QString::fromUtf8(s);
}
} // namespace

TEST(AnswerHandlers, BlankFieldsNormaliseOnAPaperOnly)
{
    struct Case
    {
        const char *typed;
        const char *expected;
        bool rightOnPaper;
        bool rightInLessonTest;
    } cases[] = {
        {"12", "12", true, true},
        {"１２", "12", true, false},         // full-width digits
        {"春 天", "春天", true, false},      // ordinary space
        {"春\u3000天", "春天", true, false}, // ideographic space
        {"ａ", "a", false, false},           // letters are not normalised
        {"春天。", "春天", false, false},    // nor punctuation
        {"", "春天", false, false},
    };
    for (const Case &c : cases) {
        for (bool exact : {false, true}) {
            GradableItem blank;
            blank.expected = u(c.expected);
            blank.exact = exact;
            typeAnswer(blank, u(c.typed));
            EXPECT_EQ(blank.state, (exact ? c.rightInLessonTest : c.rightOnPaper) ? 100 : -1)
                << c.typed << (exact ? " lesson" : " paper");
        }
    }
}

TEST(AnswerHandlers, TickedBoxesAreReadInTheOrderAToF)
{
    GradableItem group;
    group.expected = QStringLiteral("12");
    // Ticking B then A: the boxes read A to F give "12".
    tickOptions(group, tickedDigits({true, true, false, false}));
    EXPECT_EQ(group.current, QStringLiteral("12"));
    EXPECT_EQ(group.state, 100);
    group.expected = QStringLiteral("21"); // written larger digit first: never right
    tickOptions(group, tickedDigits({true, true, false, false}));
    EXPECT_EQ(group.state, 0);
}

TEST(AnswerHandlers, RadioAndTrueFalse)
{
    GradableItem group;
    group.expected = QStringLiteral("B");
    chooseOption(group, QStringLiteral("A"));
    EXPECT_EQ(group.state, 0);
    chooseOption(group, QStringLiteral("B"));
    EXPECT_EQ(group.state, 100);
    GradableItem list;
    list.expected = u("√");
    chooseMark(list, u("×"));
    EXPECT_EQ(list.state, -1);
    chooseMark(list, u("√"));
    EXPECT_EQ(list.state, 100);
}

TEST(AnswerHandlers, StrikeOutStates)
{
    // One pair: item2 (first word) is the one to strike.
    struct Case
    {
        QList<int> clicks; // 0 = first word, 1 = second
        int first, second;
    } cases[] = {
        {{}, -2, -3},      // untouched: the first word counts wrong
        {{0}, 100, -1},    // the right word struck
        {{1}, -2, -1},     // the wrong word struck: the word to strike counts wrong
        {{1, 0}, 100, -1}, // changed to the right one
        {{0, 1}, -2, -1},  // and back
    };
    for (const Case &c : cases) {
        PaperItems items(2);
        items[0] = {ItemType::StrikeWord, 1, "1", 2, -2};
        items[0].partner = 1;
        items[0].toStrike = true;
        items[1] = {ItemType::StrikeWord, 1, "2", 2, -3};
        items[1].partner = 0;
        for (int click : c.clicks)
            strikeWord(items, click);
        EXPECT_EQ(items[0].state, c.first) << c.clicks.size();
        EXPECT_EQ(items[1].state, c.second) << c.clicks.size();
        if (!c.clicks.isEmpty()) {
            EXPECT_TRUE(items[c.clicks.last()].struck);
            EXPECT_FALSE(items[1 - c.clicks.last()].struck);
        }
    }
}

TEST(AnswerHandlers, MatchingByLines)
{
    struct Case
    {
        const char *expected;
        QList<int> clicks;
        const char *drawn;
        int state;
    } cases[] = {
        {"1423", {1, 4, 3, 2}, "1423", 100},
        {"2314", {1, 4, 3, 2}, "1423", 100},
        {"4123", {1, 4, 3, 2}, "1423", 0},   // larger digit first never matches
        {"1423", {1, 4}, "14", 0},           // a pair missing
        {"1423", {4, 1, 2, 3}, "1423", 100}, // right item first
        {"1423", {1, 3, 4, 2, 3}, "34", 0},  // same side: the selection moves to 3
        {"1423", {1, 4, 1, 2}, "14", 0},     // a joined item ignores clicks
        {"142356", {1, 4, 3, 2, 5, 6}, "142356", 100},
        {"14233658", {1, 4, 3, 2, 5, 8, 7, 6}, "14235867", 0},
    };
    for (const Case &c : cases) {
        GradableItem panel;
        panel.expected = QString::fromLatin1(c.expected);
        Matching m;
        int lines = 0;
        for (int n : c.clicks)
            lines += m.click(panel, n) ? 1 : 0;
        EXPECT_EQ(m.drawn(), QString::fromLatin1(c.drawn)) << c.expected;
        EXPECT_EQ(panel.state, c.state) << c.expected;
        EXPECT_EQ(lines, m.drawn().size() / 2) << c.expected;
    }
}

TEST(AnswerHandlers, MatchingClearFreesEverything)
{
    GradableItem panel;
    panel.expected = QStringLiteral("1423");
    Matching m;
    for (int n : {1, 4, 3, 2})
        m.click(panel, n);
    ASSERT_EQ(panel.state, 100);
    m.clear(panel);
    EXPECT_EQ(panel.state, 0);
    EXPECT_TRUE(m.drawn().isEmpty());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(m.item(n), Matching::Item::Free);
    m.click(panel, 1);
    EXPECT_EQ(m.item(1), Matching::Item::Selected);
}
