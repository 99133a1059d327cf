// Where the blank fields lie over their stems: the placement rules as pure
// functions over a table of stems.
#include "exams/BlankPlacement.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *name;
    int kind;
    const char *stem; // UTF-8, "\r\n" line breaks
    QStringList answers;
    // Expected blanks: a 0-based row, and a 0-based column of the first character inside the
    // bracket, or of the first underline character.
    QList<BlankCell> cells;
};

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

const Case cases[] = {
    {"one line, two blanks", 1, "春天（　　）了，花儿（　　）了。", {}, {{0, 3}, {0, 11}}},
    {"two lines, blank on the second", 1, "第一行没有空。\r\n小鸟（　　）飞。", {}, {{1, 3}}},
    {"two lines, blank on each", 1, "天（　　）\r\n地（　　）人", {}, {{0, 2}, {1, 2}}},
    {"empty line between", 1, "第一行字很长很长。\r\n\r\n空（　　）", {}, {{2, 2}}},
    {"three lines, blank on the third", 1, "一\r\n二\r\n三（　　）", {}, {{2, 2}}},
    {"four blanks one per line",
     1,
     "甲（　　）\r\n乙（　　）\r\n丙（　　）\r\n丁（　　）",
     {},
     {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
    {"two blanks on the second of three lines",
     1,
     "一\r\n（　　）（　　）\r\n三",
     {},
     {{1, 1}, {1, 5}}},
    {"a blank on the sixth line", 1, "1\r\n2\r\n3\r\n4\r\n5\r\n6（　　）", {}, {{5, 2}}},
    {"kind 9 second row", 9, "照样子写。\r\n大（小）多（　　）长（　　）", {}, {{1, 6}, {1, 11}}},
    {"kind 9 without a line feed", 9, "多（　　）长（　　）", {}, {{1, 2}, {1, 7}}},
    {"kind 10 two lines",
     10,
     "太阳从西边升起。（　　）\r\n一天有二十四小时。（　　）",
     {},
     {{0, 9}, {1, 10}}},
    {"kind 10 one line", 10, "对吗？（　　）", {}, {{0, 4}}},
    {"kind 13 underline",
     13,
     "叶子变成了＿＿色，在捡＿＿。",
     {u("黄"), u("松果")},
     {{0, 5}, {0, 11}}},
    {"kind 13 three-character answer", 13, "我是＿＿＿。", {u("小学生")}, {{0, 2}}},
    {"no marker", 1, "没有空。", {}, {}},
};

} // namespace

class Placement : public testing::TestWithParam<Case>
{
};

TEST_P(Placement, RowAndColumnOfEveryBlank)
{
    const Case &c = GetParam();
    const QString stem = u(c.stem);
    const bool underline = c.kind == 13 || c.kind == 16;
    // Kinds 13 and 16 scan underline runs against their answers, and the other kinds scan
    // brackets.
    const BlankScan scan =
        underline ? scanUnderlineBlanks(stem, c.answers) : scanBracketBlanks(stem);
    const QList<BlankCell> cells = placeBlanks(c.kind, scan, rowCells(stem));
    ASSERT_EQ(cells.size(), c.cells.size()) << c.name;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].row, c.cells[i].row) << c.name << " blank " << i + 1;
        EXPECT_EQ(cells[i].column, c.cells[i].column) << c.name << " blank " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Stems, Placement, testing::ValuesIn(cases));

TEST(BlankScan, MissingBlanksRepeatTheLastPositionAndDoNotExist)
{
    const BlankScan scan = scanBracketBlanks(u("天（　　）地"));
    EXPECT_EQ(scan.count, 1);
    EXPECT_EQ(scan.p[0], 2); // the 1-based index of "（"
    // Slots past count repeat the last found position, while count stays 1.
    EXPECT_EQ(scan.p[1], 2);
    EXPECT_EQ(scan.p[3], 2);
}

TEST(BlankScan, AnUnderlineRunTwoLongerThanItsAnswerIsFoundTwice)
{
    const QString stem = u("填＿＿＿＿。");
    // A four-character run with a one-character answer is found twice, and with a four-character
    // answer it is found once.
    EXPECT_EQ(scanUnderlineBlanks(stem, {u("好")}).count, 2);
    EXPECT_EQ(scanUnderlineBlanks(stem, {u("好好好好")}).count, 1);
    // A hundred markers: only four blanks are used.
    EXPECT_EQ(scanBracketBlanks(u("（　　").repeated(100)).count, 4);
}

TEST(BlankScan, RowCellsIsTheLongestLine)
{
    EXPECT_EQ(rowCells(u("一二三\r\n四五六七八\r\n九")), 5);
    // An empty stem still gives one cell, never zero.
    EXPECT_EQ(rowCells(QString()), 1);
}
