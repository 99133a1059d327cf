/*
 * Draws quiz questions, lays them out and marks them. drawQuiz picks distinct entries from a
 * volume range and, for each one, three distractors filtered through the PairRules tests, then
 * inserts the answer at a random position. quizBlockLayout computes a block's geometry from the
 * font sizes and the option captions. markQuiz turns the answers into a percentage, and
 * verdictVoice maps that percentage to a sound file.
 */
#include "topics/QuizEngine.h"

#include "shell/RandomSource.h"
#include "topics/PairRules.h"

#include <QSet>

namespace {

int drawIn(RandomSource &random, const VolumeRange &range)
{
    return range.first + random.below(range.count());
}

} // namespace

QList<QuizQuestion> drawQuiz(RandomSource &random, PairTable table, const VolumeRange &range,
                             int count)
{
    QList<QuizQuestion> questions;
    // An empty range, or one reaching outside the table, yields no questions.
    if (range.count() <= 0 || range.first < 0 || range.last >= tableSize(table))
        return questions;
    // Cutting count to the size of the range ensures the redraw loop below can always find an
    // entry not used yet.
    count = std::min(count, range.count());
    QSet<int> used;
    for (int i = 0; i < count; ++i) {
        int c = drawIn(random, range);
        while (used.contains(c))
            c = drawIn(random, range);
        used.insert(c);
        const QString word = firstWord(table, c);
        const QString answer = secondWord(table, c);
        const QSet<QString> notWrong = notWrongFor(table, c);
        const QSet<QString> own = entryWords(table, c);
        QStringList shown{answer};
        // shown starts with the answer and grows as each distractor is drawn, so this test also
        // rejects a text that is already on offer.
        const auto unfit = [&](int d) {
            return d == c || firstWord(table, d) == word || shown.contains(secondWord(table, d)) ||
                   meetsAny(secondWord(table, d), notWrong) ||
                   overlapsAny(secondWord(table, d), own);
        };
        // A range with fewer than three fit distractors gets the nearest thing (never
        // the tables of the program, whose ranges are all far larger).
        QSet<QString> fitTexts;
        // The scan stops as soon as three distinct fit texts are seen; only whether enough of them
        // exist matters here.
        for (int d = range.first; d <= range.last && fitTexts.size() < 3; ++d)
            if (!unfit(d))
                fitTexts.insert(secondWord(table, d));
        const bool enoughFit = fitTexts.size() >= 3;
        QList<int> distractors;
        for (int k = 0; k < 3; ++k) {
            int d = drawIn(random, range);
            // Without three fit texts this loop could never end, so in that case any drawn entry
            // is kept, even one that repeats an option.
            while (enoughFit && unfit(d))
                d = drawIn(random, range);
            distractors.append(d);
            shown.append(secondWord(table, d));
        }
        QuizQuestion q;
        q.entry = c;
        q.word = word;
        q.correct = random.below(4);
        for (int d : distractors)
            q.options.append(secondWord(table, d));
        // Inserting at correct pushes the later distractors back, so the answer lands at index
        // correct. With correct 2 the order is distractor, distractor, answer, distractor.
        q.options.insert(q.correct, answer);
        questions.append(q);
    }
    return questions;
}

QString answerKeyLine(int number, QChar letter)
{
    return QStringLiteral("第") + QString::number(number) + QStringLiteral("题：") + letter;
}

QString optionCaption(int i, const QString &text)
{
    return QStringLiteral("(") + QChar(u'A' + i) + QStringLiteral("):") + text;
}

QuizBlockLayout quizBlockLayout(int y, int w, int labelHeight, int fontPixels, int fontSize,
                                const QStringList &options)
{
    QuizBlockLayout b;
    b.labelTop = y;
    b.panelTop = y + labelHeight + 20;
    b.panelWidth = w - 50;
    b.buttonHeight = fontSize + 18;
    int left = 2 * fontPixels;
    for (int i = 0; i < options.size(); ++i) {
        // Option C or D with no text ends the block.
        if (i >= 2 && options[i].isEmpty())
            break;
        // A caption's width is its character count times the font's pixel height. "(A):" plus a
        // two-character word is six characters, so at 20 pixels it is 6 x 20 = 120 wide.
        const int width = fontPixels * static_cast<int>(optionCaption(i, options[i]).size());
        b.buttonLefts.append(left);
        b.buttonWidths.append(width);
        // A row wider than the paper widens the panel instead of wrapping onto a new line.
        if (left + width > b.panelWidth)
            b.panelWidth = left + width + 10;
        left += width;
    }
    b.panelHeight = b.buttonHeight + 2;
    b.bottom = b.panelTop + b.panelHeight + 25;
    return b;
}

QuizMarks markQuiz(const QList<bool> &answers)
{
    QuizMarks m;
    for (bool right : answers)
        ++(right ? m.right : m.wrong);
    // The percentage is rounded down: 2 right and 1 wrong give 66. No answers at all give 0 rather
    // than dividing by zero.
    m.score = answers.isEmpty() ? 0 : m.right * 100 / (m.right + m.wrong);
    return m;
}

QString verdictVoice(int score)
{
    int n = 9;
    // The thresholds are checked from the top down: 100 gives voice 1, 85 gives 3, and scores of 1
    // or 0 fall through to 9.
    if (score >= 100)
        n = 1;
    else if (score >= 90)
        n = 2;
    else if (score >= 80)
        n = 3;
    else if (score >= 70)
        n = 4;
    else if (score >= 60)
        n = 5;
    else if (score >= 41)
        n = 6;
    else if (score >= 21)
        n = 7;
    else if (score >= 2)
        n = 8;
    return QStringLiteral("DATA\\sndsoft\\test%1.mp3").arg(n);
}
