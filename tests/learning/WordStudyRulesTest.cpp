/*
 * Checks the word-study rules as plain functions, with no window: where stripLayout puts the entry
 * and paging buttons of the strip, how arrangeCompoundWords orders and counts three words, how
 * allReadingsText numbers up to three readings, and how nextGroup, previousGroup and groupCaptions
 * page a list in groups of eight. Layout and paging are table-driven, and each case names its
 * inputs and the whole expected result.
 */
#include "learning/WordStudyRules.h"

#include <gtest/gtest.h>

namespace {

// One layout case: n entries in a strip stripWidth wide inside a window windowWidth wide. lefts
// holds the expected x of each shown button, and preLeft and nextLeft are checked only when paging
// is expected.
struct StripCase
{
    const char *name;
    int n;
    int stripWidth;
    int windowWidth;
    int shown;
    std::vector<int> lefts;
    bool paging;
    int preLeft, nextLeft;
};

class StripLayoutTest : public testing::TestWithParam<StripCase>
{
};

TEST_P(StripLayoutTest, PlacesTheButtons)
{
    const StripCase &c = GetParam();
    const StripLayout layout = stripLayout(c.n, c.stripWidth, c.windowWidth);
    EXPECT_EQ(layout.shown, c.shown);
    // Only the first layout.shown entries of layout.left are compared, so any values past them do
    // not matter.
    EXPECT_EQ(std::vector<int>(layout.left.begin(), layout.left.begin() + layout.shown), c.lefts);
    EXPECT_EQ(layout.paging, c.paging);
    // In each paging case the previous button sits one spacing before the first entry and the next
    // button one spacing after the eighth: 162 − 70 = 92 and 652 + 70 = 722 in a wide row, 68 − 56
    // = 12 and 460 + 56 = 516 in a narrow one.
    if (c.paging) {
        EXPECT_EQ(layout.preLeft, c.preLeft);
        EXPECT_EQ(layout.nextLeft, c.nextLeft);
    }
}

// A strip 858 px wide in a wide window moves everything by 80; 699 px by 0 (truncated half).
INSTANTIATE_TEST_SUITE_P(
    Entries, StripLayoutTest,
    testing::Values(
        StripCase{"none", 0, 858, 1081, 0, {}, false, 0, 0},
        StripCase{"one_wide", 1, 858, 1081, 1, {343}, false, 0, 0},
        StripCase{"one_narrow", 1, 858, 768, 1, {263}, false, 0, 0},
        StripCase{"three_wide", 3, 698, 1081, 3, {207, 297, 367}, false, 0, 0},
        StripCase{"three_narrow", 3, 698, 700, 3, {207, 277, 347}, false, 0, 0},
        StripCase{
            "eight_wide", 8, 858, 1081, 8, {162, 232, 302, 372, 442, 512, 582, 652}, false, 0, 0},
        StripCase{
            "nine_wide", 9, 858, 1081, 8, {162, 232, 302, 372, 442, 512, 582, 652}, true, 92, 722},
        StripCase{
            "nine_narrow", 9, 858, 768, 8, {68, 124, 180, 236, 292, 348, 404, 460}, true, 12, 516},
        StripCase{"fortyone_odd_width",
                  41,
                  699,
                  1081,
                  8,
                  {82, 152, 222, 292, 362, 432, 502, 572},
                  true,
                  12,
                  642},
        // Too narrow a strip takes the narrow row rather than hiding the paging buttons.
        StripCase{"fortyone_strip_narrower_than_the_row",
                  41,
                  610,
                  800,
                  8,
                  {68, 124, 180, 236, 292, 348, 404, 460},
                  true,
                  12,
                  516},
        StripCase{
            "three_strip_narrower_than_the_row", 3, 697, 1081, 3, {207, 277, 347}, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Three words go in, then come the expected count (compared as text) and the three words that
// should come out.
struct CompoundCase
{
    const char *w1, *w2, *w3;
    const char *count, *s1, *s2, *s3;
};

TEST(CompoundWords, MovingRule)
{
    // The expectations match this count: w1 always, plus each other word of two or more
    // characters. A one-character w2 is replaced by a longer w3. Single characters such as 多, 天
    // and 地 stay in place but add nothing to the count.
    const CompoundCase cases[] = {
        {"长短", "长", "长大", "2", "长短", "长大", ""}, // a one-character w2 gives way to w3
        {"大小", "大人", "大家", "3", "大小", "大人", "大家"},
        {"多少", "很多", "", "2", "多少", "很多", ""},
        {"多少", "很多", "多", "2", "多少", "很多", "多"}, // w3 not a word: kept as it is
        {"小", "", "", "1", "小", "", ""},                 // w1 always counts
        {"", "", "", "1", "", "", ""},
        {"天空", "天", "地", "1", "天空", "天", "地"},
    };
    for (const CompoundCase &c : cases) {
        const CompoundWords got = arrangeCompoundWords(
            QString::fromUtf8(c.w1), QString::fromUtf8(c.w2), QString::fromUtf8(c.w3));
        // The inputs joined by "|" label any failing check.
        const QString where = QString::fromUtf8(c.w1) + "|" + c.w2 + "|" + c.w3;
        EXPECT_EQ(got.count, QString::fromUtf8(c.count)) << qPrintable(where);
        EXPECT_EQ(got.w1, QString::fromUtf8(c.s1)) << qPrintable(where);
        EXPECT_EQ(got.w2, QString::fromUtf8(c.s2)) << qPrintable(where);
        EXPECT_EQ(got.w3, QString::fromUtf8(c.s3)) << qPrintable(where);
    }
}

TEST(AllReadings, JoinsTheReadingsThereAre)
{
    // Each row holds three readings and the expected text. Empty readings are skipped and the rest
    // are numbered in order, so cháng, "", zhǎng gives ① and ② with no gap, and a lone reading
    // takes no numeral.
    const char *cases[][4] = {
        {"cháng", "", "zhǎng", "① cháng ② zhǎng"},
        {"dà", "dài", "", "① dà ② dài"},
        {"de", "dì", "dí", "① de ② dì ③ dí"},
        {"xiǎo", "", "", "xiǎo"},
        {"", "", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(allReadingsText(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]),
                                  QString::fromUtf8(c[2])),
                  QString::fromUtf8(c[3]))
            << c[0];
}

// Builds the captions e0 … e(n−1), so a caption's number is its index in the list.
QStringList entries(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QStringLiteral("e%1").arg(i);
    return list;
}

TEST(Paging, ForwardAndBack)
{
    // The current group is named by the caption on the strip's first button. Groups are numbered
    // from 1 and hold eight entries each, so e24 starts group 4. Message is expected going back
    // from the first group and going forward from the last. Nothing is expected for a caption not
    // in the list or an empty list.
    struct Case
    {
        int n;
        const char *first; // caption of btn_zc_1
        PageStep::Kind nextKind;
        int nextGroupNo;
        PageStep::Kind preKind;
        int preGroupNo;
    };
    using K = PageStep::Kind;
    // These cases cap the groups at five. 33 entries still reach a group 5 (e32 alone), and 41
    // entries also end at group 5, so e40 belongs to no group. With 8 entries, forward gives
    // Nothing while back gives Message.
    const Case cases[] = {
        {9, "e0", K::Group, 2, K::Message, 0},   {9, "e8", K::Message, 0, K::Group, 1},
        {8, "e0", K::Nothing, 0, K::Message, 0}, {41, "e24", K::Group, 5, K::Group, 3},
        {41, "e32", K::Message, 0, K::Group, 4}, {32, "e24", K::Message, 0, K::Group, 3},
        {33, "e24", K::Group, 5, K::Group, 3},   {24, "e16", K::Message, 0, K::Group, 2},
        {17, "e8", K::Group, 3, K::Group, 1},    {41, "x", K::Nothing, 0, K::Nothing, 0},
        {0, "", K::Nothing, 0, K::Nothing, 0},
    };
    for (const Case &c : cases) {
        const PageStep next = nextGroup(entries(c.n), QString::fromLatin1(c.first));
        const PageStep pre = previousGroup(entries(c.n), QString::fromLatin1(c.first));
        EXPECT_EQ(next.kind, c.nextKind) << c.n << " " << c.first;
        EXPECT_EQ(next.group, c.nextGroupNo) << c.n << " " << c.first;
        EXPECT_EQ(pre.kind, c.preKind) << c.n << " " << c.first;
        EXPECT_EQ(pre.group, c.preGroupNo) << c.n << " " << c.first;
    }
}

TEST(Paging, GroupCaptionsStopAtTheEnd)
{
    // Group 5 of 41 entries runs from e32 to e39.
    const auto last = groupCaptions(entries(41), 5);
    EXPECT_EQ(last[0], QStringLiteral("e32"));
    EXPECT_EQ(last[7], QStringLiteral("e39")); // e40 is never offered
    // Past the end of a short group the captions are empty strings: group 2 of 9 entries holds
    // only e8.
    const auto shortGroup = groupCaptions(entries(9), 2);
    EXPECT_EQ(shortGroup[0], QStringLiteral("e8"));
    EXPECT_TRUE(shortGroup[1].isEmpty());
}

} // namespace
