#pragma once
// Questions of the test banks and papers, made from a lesson's characters, words,
// sentences and text so that every answer is right by construction: a blank is
// cut out of a real line, a wrong reading is a reading the character does not
// have, a wrong word does not contain the character, and so on.
#include "pack/LessonPlans.h"
#include "pack/QuestionRules.h"
#include "pack/UnihanReadings.h"

#include <QSet>
#include <random>

namespace pack {

struct Question
{
    int kind{0};
    QString title;      // bt
    QString titleSound; // topicsnd: a file of the sound folder, empty for none
    QStringList items;  // item1 ... item12 (item11 and item12: picture place and file)
    int points{-1};     // item13; -1 for none
    // Graded units the points count for: blanks, pairs or one.
    int units() const;
    void setItem(int n, const QString &text); // n = 1 ... 12
    QString item(int n) const { return items.value(n - 1); }
};

// What the questions of one lesson are made from.
struct LessonMaterial
{
    const VolumeSource *volume{nullptr};
    const LessonPlan *plan{nullptr}; // null for a paper's own passage
    QString title;
    QList<const CharacterSource *> characters;
    QList<const WordSource *> words;
    QString text;      // the text's lines run together
    QStringList lines; // each line (passages after the title)
    QList<QStringList> linePinyin;
};

// What a child knows by the end of a volume, for wrong options: the characters of
// that volume and the ones before, their readings, and the compound and lesson words
// made only of those characters.
struct QuestionPool
{
    QList<const CharacterSource *> characters;
    QHash<QString, QStringList> readingsByBase; // "ma" -> mā má mǎ mà ...
    QHash<QString, QStringList> charactersByReading;
    QStringList compoundWords;
    // Every reading Unihan knows of a character (null: the pack's readings alone):
    // none of them is offered as a wrong reading of that character.
    const ReadingTable *unihan{nullptr};
    QStringList syllables;           // every toned reading of the pack's characters
    QSet<QString> taught;            // the characters taught up to the volume
    WordFrames known;                // the words a child of the volume knows, by frame
    QHash<QString, QString> lexicon; // word -> syllables
    const PaperMaterial *papers{nullptr};
    int volume{12};
    int grade() const { return (volume + 1) / 2; }
};

QuestionPool questionPool(const PackSources &sources, int upToVolume = 12);
LessonMaterial lessonMaterial(const VolumeSource &volume, const LessonPlan &plan);
// A paper's own passage, with the new characters of `lessons` that it holds, then
// those of the volumes before `volume` among `earlier`.
LessonMaterial passageMaterial(const VolumeSource &volume, const PassageSource &passage,
                               const QList<const LessonPlan *> &lessons,
                               const QList<VolumeSource> &earlier = {});

class QuestionMaker
{
public:
    QuestionMaker(const QuestionPool &pool, quint32 seed) : m_pool(pool), m_rng(seed) {}

    // Kind 1 (brackets), 13 (underlines) or 9 (pinyin line above): a line of the
    // text with one or two new characters cut out. `pick` turns the choice.
    std::optional<Question> fillIn(const LessonMaterial &m, int kind, int pick);
    std::optional<Question> reading(const LessonMaterial &m, int pick);             // kind 2
    std::optional<Question> newCharacters(const LessonMaterial &m, int pick);       // kind 3
    std::optional<Question> wordWith(const LessonMaterial &m, int pick);            // kind 4
    std::optional<Question> wordsInText(const LessonMaterial &m, int pick);         // kind 5
    std::optional<Question> matchReadings(const LessonMaterial &m, int pick);       // kind 6
    std::optional<Question> strikeOut(const LessonMaterial &m, int pick);           // kind 7
    std::optional<Question> dictation(const LessonMaterial &m, int pick);           // kind 8
    std::optional<Question> trueOrFalse(const LessonMaterial &m, int pick);         // kind 10
    std::optional<Question> writeSentence(const LessonMaterial &m, int pick);       // kind 11
    std::optional<Question> openWords(const LessonMaterial &m, int kind, int pick); // 15, 16
    // Kind 2 on a passage shown without its title: which title fits it.
    std::optional<Question> passageTitle(const LessonMaterial &m, const QStringList &others);

    // Makes a question of this kind of the bank (1 ... 11).
    std::optional<Question> make(int kind, const LessonMaterial &m, int pick);

private:
    template <typename T> void shuffle(QList<T> &list)
    {
        std::shuffle(list.begin(), list.end(), m_rng);
    }
    const CharacterSource *pickCharacter(const LessonMaterial &m, int pick, bool inText);
    bool ambiguous(const LessonMaterial &m, int line, qsizetype at, int kind) const;
    std::optional<Question> misspelt(const LessonMaterial &m, int pick); // kind 4, grade 3 on

    const QuestionPool &m_pool;
    std::mt19937 m_rng;
};

// The blank markers of the stems.
inline const QString kBracket = QStringLiteral("（　　）");
QString underline(const QString &answer);
// The title of a kind and its tone-numbered reading (for the spoken titles).
struct KindTitle
{
    QString title;
    QString sound;  // a file name in the sound folder
    QString speech; // tone-numbered
};
KindTitle kindTitle(int kind);
QList<KindTitle> sectionTitles();

} // namespace pack
