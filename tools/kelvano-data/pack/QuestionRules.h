#pragma once
// The rules that make a question a teacher's, as small pure functions shared by
// the question builders and the check of the built papers:
// - a blank is cut only where no other word a child knows fits the same frame;
// - a wrong reading is near the right one (same syllable in another tone, or a
//   near initial or final) and always carries a tone;
// - a wrong statement is a whole sentence of the text with one fact changed for
//   another of its kind (a number, a colour, a season, a person, a place ...).
#include "pack/PaperSources.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace pack {

// The known words by frame: "不?" -> the characters that complete it (妨要对 ...).
class WordFrames
{
public:
    void add(const QString &word);
    // Another character than `c` completes `pattern` ("不?") to a known word;
    // `sameSound` limits the others counted (a blank whose pinyin is given).
    bool otherFits(const QString &pattern, QChar c, const QSet<QChar> *sameSound = nullptr) const;
    bool isWord(const QString &w) const { return m_words.contains(w); }
    bool isEmpty() const { return m_words.isEmpty(); }

private:
    QHash<QString, QString> m_frames;
    QSet<QString> m_words;
};

// The word of `line` that holds position `at`, by longest match from the left
// over `dictionary` and the known words: its start and length.
std::pair<qsizetype, qsizetype> wordAt(const QString &line, qsizetype at,
                                       const QSet<QString> &dictionary, const WordFrames &known);

// A blank at `at` that more than one character fills: a number, a measure word
// after a number or 这/那/每/几, a character of a word that another known word
// fits with it cut out (不（妨） - 不要), or a word of one character (他 for 我).
bool blankIsAmbiguous(const QString &line, qsizetype at, const WordFrames &known,
                      const QSet<QString> &dictionary, const QSet<QChar> *sameSound = nullptr);

// How near a wrong reading is to the right one: 3 the same syllable in another
// tone, 2 a near initial or final (zh/z, n/l, an/ang, in/ing ...), 0 not near.
// A syllable without a tone (or in the neutral tone) is never near.
int readingNearness(const QString &right, const QString &other);

// The sentences of a line, each with its closing mark (。！？), and only those
// whose quotation marks close inside them.
QStringList sentencesOf(const QString &line);

struct FactSwap
{
    QString sentence; // the changed sentence
    QString from, to; // the word changed and what it became
    QString kind;     // "number" or the swap class
};

// One fact of `sentence` changed so that the text no longer says it: a number
// before a measure word, or a word of a swap class (one the text itself names
// first). The word must stand as a word (no dictionary word runs across its
// edges) and the changed sentence must not be in `text`. `pick` turns the choice.
std::optional<FactSwap> swapOneFact(const QString &sentence, const QString &text,
                                    const QList<SwapClass> &classes,
                                    const QSet<QString> &dictionary, const QSet<QString> &taught,
                                    int pick);

// Is `changed` a sentence of `text` with exactly one fact swapped as above?
bool isOneFactChanged(const QString &changed, const QString &text, const QList<SwapClass> &classes);

} // namespace pack
