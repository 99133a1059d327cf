// The test-file reader on small files written through the codec.
#include "exams/TestFile.h"
#include "exams/AnswerKey.h"
#include "support/PaperFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Turns UTF-8 literals into QString.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}
// The element names of the loaded questions in file order, to show which were kept.
QStringList elements(const TestFile &f)
{
    QStringList names;
    for (const TestQuestion &q : f.questions)
        names << q.element;
    return names;
}
} // namespace

// lessonKey(2, 1) is "c2s1". "c2s10q1" and "xc2s19" contain it anywhere and are kept; "c2s2q1" and
// "c12s1q1" do not. Only the kind-12 question counts as skipped, so questions dropped by the key
// are not counted.
TEST(TestFileReader, TheLessonKeyIsAPlainSubstringTest)
{
    QTemporaryDir dir;
    const QString path = writePaper(dir.filePath("bank.xml"),
                                    {question("c2s1q1", 1, {}), question("c2s2q1", 2, {}),
                                     question("c2s10q1", 3, {}), question("xc2s19", 4, {}),
                                     question("c12s1q1", 5, {}), question("c2s1q2", 12, {})});
    EXPECT_EQ(lessonKey(2, 1), QStringLiteral("c2s1"));
    const TestFile bank = loadTestFile(path, TestFileKind::LessonBank, lessonKey(2, 1));
    ASSERT_TRUE(bank.ok) << bank.error.toStdString();
    // c12s1 does not hold "c2s1"; kind 12 is not a bank kind and is skipped.
    EXPECT_EQ(elements(bank), QStringList({"c2s1q1", "c2s10q1", "xc2s19"}));
    EXPECT_EQ(bank.skipped, 1);
}

TEST(TestFileReader, KindsOutsideTheRangeAreSkipped)
{
    QTemporaryDir dir;
    QList<CharacterRecord> qs{question("a", 16, {}), question("b", 0, {}), question("c", 17, {}),
                              question("d", 11, {})};
    // A record written by hand so that ty holds a non-number, which is skipped like kinds 0 and
    // 17, giving 3 skipped.
    qs.append({"e", {{"ty", u("三")}}});
    const TestFile paper = loadTestFile(writePaper(dir.filePath("p.xml"), qs), TestFileKind::Paper);
    EXPECT_EQ(elements(paper), QStringList({"a", "d"}));
    EXPECT_EQ(paper.skipped, 3);
}

// Text values come back decoded, CRLF line breaks included, while item13 is read as a plain number
// of points.
TEST(TestFileReader, ValuesDecodedPointsPlain)
{
    QTemporaryDir dir;
    const QString path =
        writePaper(dir.filePath("p.xml"), {question("q", 1,
                                                    {{"bt", u("填一填")},
                                                     {"item1", u("一（　　）\r\n二")},
                                                     {"item2", u("１")},
                                                     {"item13", "5"}})});
    const TestFile paper = loadTestFile(path, TestFileKind::Paper);
    ASSERT_EQ(paper.questions.size(), 1);
    const TestQuestion &q = paper.questions[0];
    EXPECT_EQ(q.bt, u("填一填"));
    EXPECT_EQ(q.item[1], u("一（　　）\r\n二"));
    EXPECT_EQ(q.pointValue(), 5);
    // keyLine takes the question number it is given and item2's answer.
    EXPECT_EQ(keyLine(q, 3), u("第3题：１"));
    // A bank has no points.
    EXPECT_EQ(loadTestFile(path, TestFileKind::LessonBank, "q").questions.value(0).pointValue(), 0);
}

// item[12] holds the file and item[11] the position. Kind 1 with a .png and left or top counts on
// both paper and lesson; a bad file or position fails both; kind 6 counts only on paper; kinds 4,
// 8 and 14 never count.
TEST(TestFileReader, PictureTest)
{
    struct Case
    {
        int kind;
        const char *file, *position;
        bool paper, lesson;
    } cases[] = {
        {1, "a.png", "left", true, true},   {1, "a.pn", "left", false, false},
        {1, "a.png", "up", false, false},   {1, "a.png", "top", true, true},
        {6, "a.png", "top", true, false},   {4, "a.png", "left", false, false},
        {8, "a.png", "left", false, false}, {14, "a.png", "left", false, false},
    };
    for (const Case &c : cases) {
        TestQuestion q;
        q.kind = c.kind;
        q.item[12] = QString::fromLatin1(c.file);
        q.item[11] = QString::fromLatin1(c.position);
        EXPECT_EQ(q.hasPicture(false), c.paper) << c.kind << c.file << c.position;
        EXPECT_EQ(q.hasPicture(true), c.lesson) << c.kind << c.file << c.position;
    }
}

// readTestFile parses text directly. A cut-off attribute and a missing file both fail, while an
// empty root is accepted.
TEST(TestFileReader, BrokenOrMissingFilesFail)
{
    EXPECT_FALSE(readTestFile("<a><b ty=", TestFileKind::Paper).ok);
    EXPECT_FALSE(loadTestFile(QStringLiteral("/nonexistent/x.xml"), TestFileKind::Paper).ok);
    EXPECT_TRUE(readTestFile("<a/>", TestFileKind::Paper).ok);
}

// 16 questions minus the skipped kind 12 give 15 lines. Kinds isNumbered() rejects get number 0,
// like the heading line "一、基础知识", so the numbered lines run 1 to 14.
TEST(AnswerKeyLines, OneLinePerKind)
{
    const QList<CharacterRecord> records = everyKindPaper();
    QTemporaryDir dir;
    const TestFile paper =
        loadTestFile(writePaper(dir.filePath("p.xml"), records), TestFileKind::Paper);
    ASSERT_EQ(paper.questions.size(), 16);
    QStringList key;
    int n = 0;
    for (const TestQuestion &q : paper.questions)
        if (q.kind != 12)
            key << keyLine(q, isNumbered(q.kind) ? ++n : 0);
    EXPECT_EQ(key, QStringList({u("一、基础知识"), u("第1题：12，7"), u("第2题：B"), u("第3题：AC"),
                                u("第4题：B"), u("第5题：AC"), u("第6题：142356"),
                                u("第7题：在，再"), u("第8题：大山"), u("第9题：少，短"),
                                u("第10题：×，√"), u("第11题：黄，松果"), u("第12题：小鸟"),
                                u("第13题：果子很甜"), u("第14题：略")}));
}
