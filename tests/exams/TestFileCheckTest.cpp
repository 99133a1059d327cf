// The checks of kelvano-data on test files, one faulty question per case.
#include "exams/TestFileCheck.h"
#include "support/PaperFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Turns UTF-8 literals, such as full-width blanks and answers, into QString.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}
} // namespace

// Lays out the every-kind paper with its pictures under Data/TestPicture, the folder the checker
// is given. Each reported problem becomes its own failure naming the element and the rule.
TEST(TestFileCheck, TheEveryKindPaperIsClean)
{
    QTemporaryDir dir;
    writeTestPictures(dir.filePath("Data/TestPicture"));
    const QString path = writePaper(dir.filePath("Data/ceshi/book1/p.xml"), everyKindPaper());
    const auto problems =
        checkTestFile(path, TestFileKind::Paper, dir.filePath("Data/TestPicture"));
    for (const TestFileProblem &p : problems)
        ADD_FAILURE() << p.element.toStdString() << ": " << p.rule.toStdString();
}

TEST(TestFileCheck, EachRule)
{
    // Each question is built with question(element, kind, items). Only the first problem reported
    // is compared, and only by its start, so later problems in the same question do not matter.
    struct Case
    {
        const char *name;
        CharacterRecord q;
        const char *rule; // the start of the one problem expected
    } cases[] = {
        {"choice letter",
         question(
             "q", 2,
             {{"item1", "x"}, {"item2", "a"}, {"item3", "b"}, {"item6", "b"}, {"item13", "100"}}),
         "item6: a choice answer is one upper-case letter"},
        {"choice names an empty option",
         question("q", 4, {{"item2", "a"}, {"item3", "b"}, {"item6", "C"}, {"item13", "100"}}),
         "item6: names option C"},
        {"multiple choice order",
         question(
             "q", 3,
             {{"item2", "a"}, {"item3", "b"}, {"item4", "c"}, {"item8", "31"}, {"item13", "100"}}),
         "item8: digits not in ascending order"},
        {"matching larger first",
         question("q", 6,
                  {{"item1", "a"},
                   {"item2", "b"},
                   {"item3", "c"},
                   {"item4", "d"},
                   {"item9", "4123"},
                   {"item13", "100"}}),
         "item9: pair 41 is not written smaller first"},
        {"matching length",
         question("q", 6, {{"item1", "a"}, {"item2", "b"}, {"item9", "12345"}, {"item13", "100"}}),
         "item9: matching pairs take 4, 6 or 8 digits"},
        {"strike second pair missing",
         question(
             "q", 7,
             {{"item1", "a"}, {"item2", "b"}, {"item3", "c"}, {"item8", "13"}, {"item13", "50"}}),
         "item5/item6: the second word pair is missing"},
        {"strike digit",
         question("q", 7, {{"item2", "b"}, {"item3", "c"}, {"item8", "5"}, {"item13", "100"}}),
         "item8: strike digit '5' outside 1-4"},
        {"blank without answer",
         question("q", 1, {{"item1", u("（　　）（　　）")}, {"item2", "a"}, {"item13", "100"}}),
         "blank 2 has no answer"},
        {"answer without blank",
         question("q", 15, {{"item1", u("（　　）")}, {"item2", "a"}, {"item3", "b"}}),
         "item3 answers no blank"},
        {"underline run too long",
         question("q", 13, {{"item1", u("＿＿＿＿")}, {"item2", u("好")}, {"item13", "50"}}),
         "blank 1: underline run of 4"},
        {"true/false answer",
         question("q", 10, {{"item1", u("（　　）")}, {"item2", u("对")}, {"item13", "100"}}),
         "item2: a true/false answer"},
        {"points not an integer",
         question("q", 2, {{"item2", "a"}, {"item6", "A"}, {"item13", "ten"}}),
         "item13: points \"ten\" not an integer"},
        {"kind out of range", question("q", 17, {}), "ty: kind outside 1-16"},
        {"picture missing", question("q", 11, {{"item11", "left"}, {"item12", "none.png"}}),
         "item12: picture none.png not found"},
    };
    // One folder for all cases; each case rewrites p.xml at the same path, so each check sees only
    // that case's question.
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = writePaper(dir.filePath("p.xml"), {c.q});
        // Nothing is written under pictures here, so any picture a question names goes unfound.
        const auto problems = checkTestFile(path, TestFileKind::Paper, dir.filePath("pictures"));
        QStringList rules;
        for (const TestFileProblem &p : problems)
            rules << p.rule;
        // Stops the whole test at the first case that reports nothing, naming that case.
        ASSERT_GE(rules.size(), 1) << c.name;
        // On a mismatch, every rule reported is shown joined with " | ".
        EXPECT_TRUE(rules[0].startsWith(u(c.rule)))
            << c.name << ": " << rules.join(" | ").toStdString();
    }
}

// The XML is written raw rather than through writePaper, so one value can stay un-encoded while
// ty, item2 and item6 keep their Base64 form.
TEST(TestFileCheck, PlainValuesAndPointSums)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.xml");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A title written as plain "10" instead of its Base64; 40 points in all.
    f.write("<shijuan><q ty=\"Mg==\" bt=\"10\" item2=\"YQ==\" item6=\"QQ==\" "
            "item13=\"40\"/></shijuan>");
    f.close();
    QStringList rules;
    for (const TestFileProblem &p : checkTestFile(path, TestFileKind::Paper, QString()))
        rules << p.rule;
    // An exact list in this order: the plain item13 of 40 is accepted as points, and the only
    // other problem is that the sum is not 100.
    EXPECT_EQ(rules, QStringList({"bt: not Base64 of GBK text", "points add up to 40, not 100"}));
}
