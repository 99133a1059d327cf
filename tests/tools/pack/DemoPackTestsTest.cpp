// The demo pack's test banks and papers, written by the content build from the
// content tables into a folder of their own (no recordings are made), then built
// by the paper engine as the test windows build them and handed in: every lesson
// test and every paper scores 100 answered as its key says, an untouched paper 0.
#include "pack/LessonPlans.h"
#include "pack/PackBuilder.h"
#include "pack/TestChecks.h"
#include "pack/UnihanReadings.h"
#include "exams/PaperActions.h"
#include "exams/StandalonePaper.h"
#include "exams/TestFileCheck.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

using namespace pack;

namespace {

class DemoPackTests : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        const QString content = QStringLiteral(KELVANO_SOURCE_DIR "/content");
        sources = std::make_unique<PackSources>(readPackSources(content));
        setupErrors << sources->errors;
        plans = std::make_unique<QList<LessonPlan>>(lessonPlans(
            *sources,
            readPinyinLetters(QDir(content).filePath(QStringLiteral("pinyin.tsv")), &setupErrors),
            &setupErrors));
        unihan = std::make_unique<ReadingTable>(readUnihanReadings(defaultUnihanPath()));
        plan = std::make_unique<TestPlan>(testPlan(*sources, *plans, data() + "/sound", *unihan));
        setupErrors << plan->errors << writeTestPlan(*plan, data());
    }
    static void TearDownTestSuite()
    {
        plan.reset();
        unihan.reset();
        plans.reset();
        sources.reset();
        dir.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(setupErrors.isEmpty()) << setupErrors.join('\n').toStdString();
    }

    static QString data() { return dir->filePath(QStringLiteral("Data")); }

    // Answers every question as the key says, through the controls; returns the mark.
    static MarkResult allRight(const StandalonePaper &p, const std::string &where)
    {
        QStringList problems;
        for (const QString &line : rightAnswerActions(*p.builder, &problems))
            if (const QString problem = applyAction(*p.builder, line); !problem.isEmpty())
                problems << problem;
        EXPECT_TRUE(problems.isEmpty()) << where << ": " << problems.join('\n').toStdString();
        return markStandalonePaper(p);
    }

    // What kelvano-data check says about a file, one line each.
    static std::string problemsOf(const QString &path, TestFileKind kind)
    {
        QStringList problems;
        for (const TestFileProblem &p : checkTestFile(path, kind, data() + "/TestPicture"))
            problems << p.element + QStringLiteral(": ") + p.rule;
        return problems.join('\n').toStdString();
    }

    static inline std::unique_ptr<QTemporaryDir> dir;
    static inline std::unique_ptr<PackSources> sources;
    static inline std::unique_ptr<QList<LessonPlan>> plans;
    static inline std::unique_ptr<ReadingTable> unihan; // empty without unicode-data
    static inline std::unique_ptr<TestPlan> plan;
    static inline QStringList setupErrors;
};

TEST_F(DemoPackTests, EveryBankLessonAnsweredByItsKeyScores100)
{
    int lessons = 0;
    std::set<int> volumes;
    for (const LessonPlan &lesson : *plans) {
        if (lesson.pinyinLesson)
            continue;
        const QString bank = data() + QStringLiteral("/xml/人教版%1.xml").arg(lesson.volume);
        const std::string where = lesson.code.toStdString();
        const StandalonePaper p = buildStandalonePaper(bank, lesson.unit, lesson.lesson);
        ASSERT_TRUE(p.builder) << where << ": " << p.error.toStdString();
        EXPECT_GE(p.builder->questions.size(), 4) << where;
        EXPECT_LE(p.builder->questions.size(), 8) << where;
        const MarkResult r = allRight(p, where);
        EXPECT_TRUE(r.scored) << where;
        EXPECT_EQ(r.score, 100) << where;
        EXPECT_EQ(r.wrong, 0) << where;
        EXPECT_GT(r.right, 0) << where;
        ++lessons;
        volumes.insert(lesson.volume);
    }
    EXPECT_EQ(lessons, plan->figures.bankLessons);
    EXPECT_EQ(volumes.size(), 12u);
}

TEST_F(DemoPackTests, EveryPaperScores100AnsweredByItsKeyAnd0Untouched)
{
    int papers = 0;
    for (int volume = 1; volume <= 12; ++volume) {
        const QDir folder(data() + QStringLiteral("/ceshi/book%1").arg(volume));
        const QStringList files = folder.entryList({QStringLiteral("*.xml")}, QDir::Files);
        EXPECT_EQ(files.size(), 2) << "volume " << volume;
        for (const QString &name : files) {
            const QString path = folder.filePath(name);
            const std::string where = path.toStdString();
            EXPECT_EQ(problemsOf(path, TestFileKind::Paper), "") << where;
            const StandalonePaper untouched = buildStandalonePaper(path);
            ASSERT_TRUE(untouched.builder) << where << ": " << untouched.error.toStdString();
            const MarkResult zero = markStandalonePaper(untouched);
            EXPECT_EQ(zero.score, 0) << where;
            EXPECT_EQ(zero.right, 0) << where;
            const StandalonePaper answered = buildStandalonePaper(path);
            const MarkResult full = allRight(answered, where);
            EXPECT_EQ(full.score, 100) << where;
            EXPECT_EQ(full.wrong, 0) << where;
            EXPECT_GT(full.right, 0) << where;
            ++papers;
        }
    }
    EXPECT_EQ(papers, plan->figures.papers);
}

TEST_F(DemoPackTests, EveryBankPassesTheFileCheck)
{
    for (int volume = 1; volume <= 12; ++volume) {
        const QString bank = data() + QStringLiteral("/xml/人教版%1.xml").arg(volume);
        EXPECT_EQ(problemsOf(bank, TestFileKind::LessonBank), "") << "volume " << volume;
    }
}

} // namespace

namespace {

// Book-title marks and quotation marks close in the text they open in: a clause
// cut out of a line never keeps one half of a pair.
TEST_F(DemoPackTests, NoTextOfAQuestionKeepsHalfAPairOfMarks)
{
    const QList<std::pair<QChar, QChar>> pairs{
        {QChar(u'《'), QChar(u'》')}, {QChar(u'“'), QChar(u'”')}, {QChar(u'（'), QChar(u'）')}};
    QStringList bad;
    for (const pack::TestFile &f : plan->files)
        for (const auto &[element, q] : f.questions) {
            // The texts a child reads: a strike-out's sentence with one word of each pair,
            // a passage whole, every other item line by line.
            QStringList texts;
            if (q.kind == 7)
                texts << q.item(1) + q.item(2) + q.item(4) + q.item(5) + q.item(7);
            else if (q.kind == 12)
                texts << q.item(1);
            else
                for (const QString &item : q.items)
                    texts << item.split(QStringLiteral("\r\n"));
            for (const QString &text : texts)
                for (const auto &[open, close] : pairs) {
                    int depth = 0;
                    bool wrong = false;
                    for (const QChar c : text) {
                        if (c == open)
                            ++depth;
                        else if (c == close)
                            --depth;
                        wrong = wrong || depth < 0 || depth > 1;
                    }
                    if (wrong || depth != 0)
                        bad << f.path + QLatin1Char(' ') + element + QStringLiteral(": ") + text;
                }
        }
    EXPECT_TRUE(bad.isEmpty()) << bad.size() << "\n" << bad.mid(0, 40).join('\n').toStdString();
}

} // namespace

namespace {

// The wrong words of "which word has this character" (kind 4) and "which words are
// in the text" (kind 5) are words a child of that volume can read: every character
// taught in that volume or an earlier one.
TEST_F(DemoPackTests, WrongWordsAreMadeOfCharactersTaughtSoFar)
{
    std::map<QString, int> taughtIn;
    for (const VolumeSource &v : sources->volumes)
        for (const CharacterSource &c : v.characters)
            taughtIn.emplace(c.character, v.number);
    QStringList bad;
    int checked = 0;
    for (const pack::TestFile &f : plan->files) {
        const int volume =
            f.path.section(QRegularExpression(QStringLiteral("[^0-9]+")), 1, 1).toInt();
        ASSERT_GT(volume, 0) << f.path.toStdString();
        for (const auto &[element, q] : f.questions) {
            if (q.kind != 4 && q.kind != 5)
                continue;
            for (int option = 1; option <= 6; ++option) {
                const QString word = q.item(option + 1);
                const bool right = q.kind == 4 ? q.item(6) == QChar(u'A' + option - 1)
                                               : q.item(8).contains(QString::number(option));
                if (word.isEmpty() || right || (q.kind == 4 && option > 4))
                    continue;
                ++checked;
                for (const QChar c : word)
                    if (const auto it = taughtIn.find(QString(c));
                        it == taughtIn.end() || it->second > volume)
                        bad << f.path + QLatin1Char(' ') + element + QStringLiteral(": ") + word;
            }
        }
    }
    EXPECT_GT(checked, 500);
    EXPECT_TRUE(bad.isEmpty()) << bad.size() << "\n" << bad.mid(0, 20).join('\n').toStdString();
}

} // namespace

namespace {

// "How is this character read in the lesson?" offers as wrong readings only
// syllables that are no reading of the character at all (巴 is never offered "ba",
// 夫 never "fú"): a child who knows another reading of it is not marked wrong.
TEST_F(DemoPackTests, NoWrongReadingOfferedIsAReadingOfTheCharacter)
{
    if (unihan->isEmpty())
        GTEST_SKIP() << "no Unihan readings (unicode-data)";
    static const QRegularExpression asked(QStringLiteral("^“(.)”字在"));
    QStringList bad;
    int checked = 0;
    for (const pack::TestFile &f : plan->files)
        for (const auto &[element, q] : f.questions) {
            const QRegularExpressionMatch m = asked.match(q.item(1));
            if (q.kind != 2 || !m.hasMatch())
                continue;
            const QString c = m.captured(1);
            const int right = q.item(6).at(0).unicode() - u'A';
            for (int option = 0; option < 4; ++option)
                if (option != right && !q.item(2 + option).isEmpty()) {
                    ++checked;
                    if (unihan->value(c).contains(q.item(2 + option)))
                        bad << f.path + QLatin1Char(' ') + element + QStringLiteral(": ") + c +
                                   QLatin1Char(' ') + q.item(2 + option);
                }
        }
    EXPECT_GT(checked, 500);
    EXPECT_TRUE(bad.isEmpty()) << bad.size() << "\n" << bad.mid(0, 20).join('\n').toStdString();
}

} // namespace

namespace {

// The teacher's check of every bank and paper of the demo pack: headings that fit,
// items of the grade, near wrong readings, statements of the text, blanks only one
// character fills, a passage of its own per paper.
TEST_F(DemoPackTests, EveryQuestionPassesTheTeachersCheck)
{
    const QStringList problems = checkTestQuestions(*plan, *sources, *plans, *unihan);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << "\n"
                                    << problems.mid(0, 40).join('\n').toStdString();
}

} // namespace
