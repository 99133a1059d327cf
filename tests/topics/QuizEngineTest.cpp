// The quiz without widgets: the draw rules, the block layout and the marking.
#include "topics/QuizEngine.h"
#include "support/ScriptedRandom.h"
#include "topics/PairRules.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(QuizDraw, FollowsTheScriptedDrawsAndPutsTheAnswerAtItsPosition)
{
    // Antonyms of volume 1 (0-93): entry 0 上/下 asked; distractors 2 大/小, 3 多/少,
    // 4 左/右; the answer at position 2 (C).
    const VolumeRange range{0, 93};
    ScriptedRandom random({0, 2, 3, 4, 2});
    const QList<QuizQuestion> q = drawQuiz(random, PairTable::Antonyms, range, 1);
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].entry, 0);
    EXPECT_EQ(q[0].word, QStringLiteral("上"));
    EXPECT_EQ(q[0].correct, 2);
    EXPECT_EQ(q[0].letter(), QChar(u'C'));
    EXPECT_EQ(q[0].options,
              (QStringList{secondWord(PairTable::Antonyms, 2), secondWord(PairTable::Antonyms, 3),
                           QStringLiteral("下"), secondWord(PairTable::Antonyms, 4)}));
    for (int n : random.ranges)
        EXPECT_TRUE(n == 94 || n == 4) << n;
}

TEST(QuizDraw, EachPositionOfTheAnswer)
{
    for (int p = 0; p < 4; ++p) {
        ScriptedRandom random({0, 2, 3, 4, p});
        const QuizQuestion q = drawQuiz(random, PairTable::Antonyms, {0, 93}, 1).value(0);
        QStringList expected{secondWord(PairTable::Antonyms, 2), secondWord(PairTable::Antonyms, 3),
                             secondWord(PairTable::Antonyms, 4)};
        expected.insert(p, QStringLiteral("下"));
        EXPECT_EQ(q.options, expected) << p;
        EXPECT_EQ(q.correct, p);
    }
}

namespace {

// Three entries of the range (as offsets in it) that are fit distractors for
// entry c, each showing another word.
QList<int> fitDistractors(PairTable table, const VolumeRange &range, int c)
{
    const QSet<QString> notWrong = notWrongFor(table, c);
    QList<int> fit;
    QStringList shown{secondWord(table, c)};
    for (int d = range.first; d <= range.last && fit.size() < 3; ++d)
        if (d != c && firstWord(table, d) != firstWord(table, c) &&
            !shown.contains(secondWord(table, d)) && !meetsAny(secondWord(table, d), notWrong)) {
            fit << d - range.first;
            shown << secondWord(table, d);
        }
    return fit;
}

} // namespace

TEST(QuizDraw, RedrawsTheAskedEntryItsFirstWordAndAnyDistractorThatReadsLikeTheAnswer)
{
    // Antonyms of volume 4 hold 快/慢 twice: a distractor with the same first word
    // or the same second word as the asked entry is drawn again.
    const VolumeRange range = volumeRange(PairTable::Antonyms, 4);
    QList<int> twins;
    for (int i = range.first; i <= range.last; ++i)
        if (firstWord(PairTable::Antonyms, i) == QStringLiteral("快"))
            twins << i;
    ASSERT_EQ(twins.size(), 2);
    // Another entry whose second word equals another's: build the case from the
    // table so the test holds whatever the pairs' texts become.
    const int asked = twins[0] - range.first;
    const int twin = twins[1] - range.first;
    const QString answer = secondWord(PairTable::Antonyms, twins[0]);
    const QList<int> fine = fitDistractors(PairTable::Antonyms, range, twins[0]);
    ScriptedRandom random({asked, asked, twin, fine[0], fine[1], fine[2], 1});
    const QuizQuestion q = drawQuiz(random, PairTable::Antonyms, range, 1).value(0);
    EXPECT_EQ(q.entry, twins[0]);
    EXPECT_EQ(q.correct, 1);
    EXPECT_EQ(q.options.count(answer), 1) << "only the answer reads like the answer";
    EXPECT_EQ(q.options[0], secondWord(PairTable::Antonyms, range.first + fine[0]));
}

TEST(QuizDraw, ADistractorWithTheAnswersTextButAnotherFirstWordIsDrawnAgain)
{
    // Find two entries in one volume with different first words and the same second word.
    for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms})
        for (int v = 1; v <= 12; ++v) {
            const VolumeRange r = volumeRange(table, v);
            for (int a = r.first; a <= r.last; ++a)
                for (int b = r.first; b <= r.last; ++b) {
                    if (a == b || firstWord(table, a) == firstWord(table, b) ||
                        secondWord(table, a) != secondWord(table, b))
                        continue;
                    const QList<int> fine = fitDistractors(table, r, a);
                    ScriptedRandom random({a - r.first, b - r.first, fine[0], fine[1], fine[2], 0});
                    const QuizQuestion q = drawQuiz(random, table, r, 1).value(0);
                    EXPECT_EQ(q.options.count(secondWord(table, a)), 1);
                    EXPECT_EQ(q.correct, 0);
                    return; // one such pair shows the rule
                }
        }
    GTEST_SKIP() << "the tables hold no two first words with one partner in a volume";
}

TEST(QuizDraw, NoEntryIsAskedTwiceAndEveryQuestionHasOneAnswer)
{
    for (int count : {10, 20, 30})
        for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms})
            for (int v = 1; v <= 12; ++v) {
                ScriptedRandom random({}, 1000u * v + count);
                const VolumeRange r = volumeRange(table, v);
                const QList<QuizQuestion> qs = drawQuiz(random, table, r, count);
                ASSERT_EQ(qs.size(), count);
                QSet<int> asked;
                for (const QuizQuestion &q : qs) {
                    EXPECT_FALSE(asked.contains(q.entry));
                    asked.insert(q.entry);
                    EXPECT_GE(q.entry, r.first);
                    EXPECT_LE(q.entry, r.last);
                    EXPECT_EQ(q.options.value(q.correct), secondWord(table, q.entry));
                    EXPECT_EQ(q.options.count(secondWord(table, q.entry)), 1);
                }
            }
}

TEST(QuizBlock, LayoutArithmetic)
{
    // Options of 21-point type are 28 pixels a character; A starts at 56.
    const QuizBlockLayout b = quizBlockLayout(
        100, 900, 38, 28, 21,
        {QStringLiteral("下"), QStringLiteral("小"), QStringLiteral("少"), QStringLiteral("右")});
    EXPECT_EQ(b.labelTop, 100);
    EXPECT_EQ(b.panelTop, 158);
    EXPECT_EQ(b.buttonHeight, 39);
    EXPECT_EQ(b.buttonLefts, (QList<int>{56, 196, 336, 476}));
    EXPECT_EQ(b.buttonWidths, (QList<int>{140, 140, 140, 140}));
    EXPECT_EQ(b.panelWidth, 850);
    EXPECT_EQ(b.panelHeight, 41);
    EXPECT_EQ(b.bottom, 158 + 41 + 25);
    // Long options widen the panel past the paper; empty C or D end the row.
    const QuizBlockLayout wide =
        quizBlockLayout(0, 500, 38, 28, 21,
                        {QStringLiteral("斩钉截铁"), QStringLiteral("优柔寡断"),
                         QStringLiteral("一心一意"), QString()});
    EXPECT_EQ(wide.buttonLefts.size(), 3);
    EXPECT_EQ(wide.panelWidth, 56 + 3 * 28 * 8 + 10);
    EXPECT_EQ(quizBlockLayout(0, 900, 38, 28, 21, {"甲", "乙", QString(), "丁"}).buttonLefts.size(),
              2);
    EXPECT_EQ(optionCaption(3, QStringLiteral("右")), QStringLiteral("(D):右"));
    EXPECT_EQ(answerKeyLine(1, QChar(u'B')), QStringLiteral("第1题：B"));
}

TEST(QuizMarking, ScoreAndVerdictVoice)
{
    struct Case
    {
        int right, wrong, score;
        int voice;
    } cases[] = {
        {10, 0, 100, 1}, {9, 1, 90, 2}, {17, 3, 85, 3}, {7, 3, 70, 4},
        {6, 4, 60, 5},   {5, 5, 50, 6}, {4, 6, 40, 7},  {1, 9, 10, 8},
        {1, 29, 3, 8},   {0, 10, 0, 9}, {29, 1, 96, 2}, {0, 0, 0, 9},
    };
    for (const Case &c : cases) {
        QList<bool> answers;
        for (int i = 0; i < c.right; ++i)
            answers << true;
        for (int i = 0; i < c.wrong; ++i)
            answers << false;
        const QuizMarks m = markQuiz(answers);
        EXPECT_EQ(m.right, c.right);
        EXPECT_EQ(m.wrong, c.wrong);
        EXPECT_EQ(m.score, c.score) << c.right << "/" << c.wrong;
        EXPECT_EQ(verdictVoice(m.score), QStringLiteral("DATA\\sndsoft\\test%1.mp3").arg(c.voice))
            << m.score;
    }
}
