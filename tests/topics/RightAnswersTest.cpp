// No right answer is ever marked wrong: the quiz offers no distractor that is also
// right (nor one option twice), and the game deals no two pairs whose cards match
// across. The right words are found here from the tables directly.
#include "support/ScriptedRandom.h"
#include "topics/GameEngine.h"
#include "topics/QuizEngine.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QSet<QString> wordsOf(const QString &text)
{
    QSet<QString> words{text};
    for (const QString &part :
         text.split(QRegularExpression(QStringLiteral("[、()]")), Qt::SkipEmptyParts))
        words.insert(part);
    return words;
}

// Words paired with any of the words in a table, either way, in every volume.
QSet<QString> partners(PairTable table, const QSet<QString> &words)
{
    QSet<QString> found;
    for (int i = 0; i < tableSize(table); ++i) {
        const QSet<QString> a = wordsOf(firstWord(table, i)), b = wordsOf(secondWord(table, i));
        if (a.intersects(words))
            found.unite(b);
        if (b.intersects(words))
            found.unite(a);
    }
    return found;
}

// Right for entry c: a partner of the question word in the quiz's table, the
// answer, a synonym of the answer.
QSet<QString> rightFor(PairTable table, int c)
{
    QSet<QString> right = partners(table, wordsOf(firstWord(table, c)));
    right.unite(wordsOf(secondWord(table, c)));
    right.unite(partners(PairTable::Synonyms, wordsOf(secondWord(table, c))));
    return right;
}

int entryOf(PairTable table, const QString &first, const QString &second)
{
    for (int i = 0; i < tableSize(table); ++i)
        if (firstWord(table, i) == first && secondWord(table, i) == second)
            return i;
    return -1;
}

int volumeOf(PairTable table, int entry)
{
    for (int v = 1; v <= 12; ++v)
        if (volumeRange(table, v).first <= entry && entry <= volumeRange(table, v).last)
            return v;
    return 0;
}

TEST(RightAnswers, TheQuizNeverOffersARightWordAsWrongNorAnOptionTwice)
{
    for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms}) {
        QHash<int, QSet<QString>> right;
        for (int v = 1; v <= 12; ++v)
            for (unsigned seed = 1; seed <= 4; ++seed) {
                ScriptedRandom random({}, seed * 100 + v);
                const VolumeRange r = volumeRange(table, v);
                for (const QuizQuestion &q : drawQuiz(random, table, r, 30)) {
                    if (!right.contains(q.entry))
                        right.insert(q.entry, rightFor(table, q.entry));
                    EXPECT_EQ(QSet<QString>(q.options.cbegin(), q.options.cend()).size(), 4)
                        << q.word.toStdString() << ": " << q.options.join(' ').toStdString();
                    for (int i = 0; i < q.options.size(); ++i)
                        if (i != q.correct)
                            EXPECT_FALSE(wordsOf(q.options[i]).intersects(right[q.entry]))
                                << q.word.toStdString() << " -> "
                                << q.options[q.correct].toStdString() << ": "
                                << q.options[i].toStdString() << " is right too";
                }
            }
    }
}

// The cases a parent found: each right word is never offered beside its question.
TEST(RightAnswers, KnownRightWordsAreNeverDistractors)
{
    struct Case
    {
        PairTable table;
        const char *word, *answer, *alsoRight;
    } cases[] = {
        {PairTable::Antonyms, "高兴", "伤心", "难过"},
        {PairTable::Antonyms, "开", "关", "闭"},
        {PairTable::Antonyms, "认真", "马虎", "粗心"},
        {PairTable::Synonyms, "高兴", "愉快、快乐", "快乐"},
        // A word that holds the answer reads as right beside it.
        {PairTable::Synonyms, "宽", "阔", "广阔"},
    };
    for (const Case &c : cases) {
        const int entry = entryOf(c.table, QString::fromUtf8(c.word), QString::fromUtf8(c.answer));
        ASSERT_GE(entry, 0) << c.word;
        const VolumeRange r = volumeRange(c.table, volumeOf(c.table, entry));
        // Is the right word in the volume at all (else the case shows nothing)?
        bool inVolume = false;
        for (int d = r.first; d <= r.last; ++d)
            inVolume |= wordsOf(secondWord(c.table, d)).contains(QString::fromUtf8(c.alsoRight));
        for (unsigned seed = 1; seed <= 200 && inVolume; ++seed) {
            ScriptedRandom random({entry - r.first}, seed);
            const QuizQuestion q = drawQuiz(random, c.table, r, 1).value(0);
            ASSERT_EQ(q.entry, entry);
            for (int i = 0; i < 4; ++i)
                if (i != q.correct)
                    EXPECT_FALSE(wordsOf(q.options[i]).contains(QString::fromUtf8(c.alsoRight)))
                        << c.word << " seed " << seed;
        }
    }
}

TEST(RightAnswers, TheGameDealsNoPairsThatMatchAcross)
{
    for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms})
        for (int volume = 1; volume <= 12; ++volume)
            for (int level : {1, 2, 3}) {
                ScriptedRandom random({}, 31u * volume + level);
                MatchGame game;
                game.deal(random, table, volumeRange(table, volume), level, volume,
                          boardPlaces(level, volume, 900, 640));
                const QList<int> dealt = game.dealt();
                for (int a : dealt) {
                    // Any card of another pair that would rightly match a card of a.
                    const QSet<QString> near =
                        partners(table, wordsOf(firstWord(table, a)))
                            .unite(partners(table, wordsOf(secondWord(table, a))))
                            .unite(wordsOf(firstWord(table, a)))
                            .unite(wordsOf(secondWord(table, a)));
                    for (int b : dealt)
                        if (b != a)
                            EXPECT_FALSE(wordsOf(firstWord(table, b)).intersects(near) ||
                                         wordsOf(secondWord(table, b)).intersects(near))
                                << "volume " << volume << ": " << firstWord(table, a).toStdString()
                                << "/" << secondWord(table, a).toStdString() << " beside "
                                << firstWord(table, b).toStdString() << "/"
                                << secondWord(table, b).toStdString();
                }
            }
}

} // namespace
