// The paper builder on a paper with every kind: controls, answer key, blank
// places over their stems, and marking after the actions of kelvano-data mark.
#include "exams/PaperBuilder.h"
#include "exams/Marking.h"
#include "exams/PaperActions.h"
#include "exams/PaperWidgets.h"
#include "support/PaperFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PaperBuilderTest : public testing::Test
{
protected:
    void build(PaperMode mode = PaperMode::Paper,
               const QList<CharacterRecord> &records = everyKindPaper())
    {
        writeTestPictures(dir.filePath("pictures"));
        const TestFile file =
            loadTestFile(writePaper(dir.filePath("p.xml"), records),
                         mode == PaperMode::Paper ? TestFileKind::Paper : TestFileKind::LessonBank,
                         QStringLiteral("q"));
        ASSERT_TRUE(file.ok);
        paper = std::make_unique<QWidget>();
        PaperContext ctx;
        ctx.paper = paper.get();
        ctx.mode = mode;
        ctx.width = ctx.windowWidth = 1000;
        ctx.picturePath = [this](const QString &name) {
            return QDir(dir.filePath("pictures")).filePath(name);
        };
        builder = std::make_unique<PaperBuilder>(ctx);
        bottom = builder->build(file.questions, 100);
    }
    void act(const QStringList &lines)
    {
        for (const QString &line : lines)
            EXPECT_EQ(applyAction(*builder, line), QString()) << line.toStdString();
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> paper;
    std::unique_ptr<PaperBuilder> builder;
    int bottom{0};
};

} // namespace

TEST_F(PaperBuilderTest, EveryKindBuildsItsControls)
{
    build();
    ASSERT_EQ(builder->questions.size(), 16);
    EXPECT_EQ(builder->questionCounter, 14);
    EXPECT_EQ(builder->key.size(), 15); // no line for the reading passage
    // Questions one under another, never overlapping the one before.
    int previousTop = 0;
    for (const BuiltQuestion &b : builder->questions) {
        EXPECT_GT(b.title->y(), previousTop) << "question " << b.control;
        previousTop = b.title->y();
    }
    EXPECT_GT(bottom, 1500);
    // The blanks of kind 1 sit in the cells after their "（".
    const BuiltQuestion &fill = builder->questions[1];
    ASSERT_EQ(fill.cells.size(), 2);
    auto *stem = static_cast<StemLabel *>(fill.stem);
    const int c = stem->cell();
    EXPECT_EQ(fill.blanks[0]->geometry(), QRect(stem->x() + 4 * c, stem->y(), 3 * c, c));
    // The first bracket takes one cell more for its two-digit answer, and a cell
    // after it is kept for its mark.
    EXPECT_EQ(fill.blanks[1]->x(), stem->x() + 16 * c);
    EXPECT_TRUE(fill.blanks[2]->isHidden());
    EXPECT_TRUE(fill.blanks[3]->isHidden());
    // The left picture pushes the stem right of it.
    ASSERT_NE(fill.picture, nullptr);
    EXPECT_EQ(stem->x(), fill.picture->x() + fill.picture->width() + 10);
    EXPECT_EQ(fill.picture->size(), QSize(96, 96));
    // The right picture of kind 2 sits at W - width - 30.
    EXPECT_EQ(builder->questions[2].picture->x(), 1000 - 96 - 30);
    // Kind 9 places its fields on the stem's second row.
    const BuiltQuestion &second = builder->questions[9];
    EXPECT_EQ(second.blanks[0]->y(),
              second.stem->y() + static_cast<StemLabel *>(second.stem)->rowPitch() + 2);
}

TEST_F(PaperBuilderTest, UntouchedPaper)
{
    build();
    const MarkResult r = markPaper(builder->items);
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.wrong, 15);
    EXPECT_EQ(r.verify, 3);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.verdict, QStringLiteral("test9.mp3"));
}

TEST_F(PaperBuilderTest, AllRight)
{
    build();
    act(everyKindAnswers());
    const MarkResult r = markPaper(builder->items);
    EXPECT_EQ(r.right, 16);
    EXPECT_EQ(r.wrong, 0);
    EXPECT_EQ(r.verify, 3);
    EXPECT_EQ(r.score, 100);
    EXPECT_EQ(r.verdict, QStringLiteral("test1.mp3"));
}

TEST_F(PaperBuilderTest, FullWidthDigitsRightOnAPaperWrongInALessonTest)
{
    for (PaperMode mode : {PaperMode::Paper, PaperMode::Lesson}) {
        build(mode, {question("q1", 1,
                              {{"item1", QString::fromUtf8("一年有（　　）个月。")},
                               {"item2", "12"},
                               {"item13", "100"}})});
        act({QString::fromUtf8("1 type 1 １ ２")});
        const MarkResult r = mode == PaperMode::Paper ? markPaper(builder->items)
                                                      : markLessonTest(builder->items, 1000);
        EXPECT_EQ(r.right, mode == PaperMode::Paper ? 1 : 0);
        EXPECT_EQ(r.score, mode == PaperMode::Paper ? 100 : 0);
    }
}

TEST_F(PaperBuilderTest, ActionsFailOnWhatIsNotThere)
{
    build();
    for (const char *line : {"99 choose A", "2 choose E", "1 type 3 x", "6 click 9", "2 clear",
                             "1 strike 1", "1 frobnicate", "x"})
        EXPECT_FALSE(applyAction(*builder, QString::fromLatin1(line)).isEmpty()) << line;
}

TEST_F(PaperBuilderTest, LessonTitlesCarryTheirNumberAndNoPoints)
{
    build(PaperMode::Lesson, {question("q1", 2, {{"item1", "x"}, {"item6", "A"}, {"item13", "9"}}),
                              question("q2", 8, {{"bt", "abc"}, {"item1", "y"}})});
    ASSERT_EQ(builder->questions.size(), 2);
    EXPECT_EQ(builder->questions[0].title->text(), QString::fromUtf8(" 1、"));
    EXPECT_EQ(builder->questions[1].title->text(), QString::fromUtf8(" 2、abc"));
    EXPECT_EQ(builder->questions[0].title->x(), 0);
    EXPECT_EQ(builder->items[0].points, 0);
}
