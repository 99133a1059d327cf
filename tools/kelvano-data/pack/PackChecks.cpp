/*
 * Validates the pack sources before any output exists. checkPack walks each volume, runs the
 * structure checks on its units, lessons and texts, then checks each character's readings,
 * compound words and sentence, and each lesson word, against the lexicon and the Unihan table. The
 * readsAs, sentenceReads and wordReads helpers decide whether a syllable shows a character's first
 * reading, allowing neutral tones and the tone changes of 一 and 不. Errors, warnings and figures
 * all go into one CheckResult, and no check stops early.
 */
#include "pack/PackChecks.h"

#include "pack/Pinyin.h"

#include <QSet>

namespace pack {
namespace {

QString where(int volume, int unit, int lesson)
{
    return QStringLiteral("volume %1 unit %2 lesson %3").arg(volume).arg(unit).arg(lesson);
}

// Checks unit sizes, titles and counts of new characters, and that every lesson and character
// points at an existing unit or lesson. Each unit scans the whole lesson list by unit number, so a
// lesson whose unit is missing is counted by no unit and caught by the second loop.
void checkLessons(const VolumeSource &v, CheckResult &r)
{
    for (const UnitSource &u : v.units) {
        int lessons = 0;
        for (const LessonSource &l : v.lessons) {
            if (l.unit != u.number)
                continue;
            ++lessons;
            if (l.title.isEmpty())
                r.errors << where(v.number, l.unit, l.lesson) + QStringLiteral(": no title");
            // Pinyin-unit lessons still need a title and still count toward the three-lesson
            // minimum, but their characters are not counted.
            if (u.name == QStringView(kPinyinUnit))
                continue;
            int chars = 0;
            // Counts this lesson's characters by adding each comparison as 0 or 1. For example, 7
            // gives an error, while 8 and 16 pass.
            for (const CharacterSource &c : v.characters)
                chars += c.unit == l.unit && c.lesson == l.lesson;
            if (chars < 8 || chars > 16)
                r.errors << where(v.number, l.unit, l.lesson) +
                                QStringLiteral(": %1 new characters, not 8 to 16").arg(chars);
        }
        if (lessons < 3)
            r.errors << QStringLiteral("volume %1 unit %2: %3 lessons, fewer than three")
                            .arg(v.number)
                            .arg(u.number)
                            .arg(lessons);
    }
    for (const LessonSource &l : v.lessons) {
        bool known = false;
        for (const UnitSource &u : v.units)
            known = known || u.number == l.unit;
        if (!known)
            r.errors << where(v.number, l.unit, l.lesson) + QStringLiteral(": no such unit");
    }
    for (const CharacterSource &c : v.characters) {
        bool known = false;
        for (const LessonSource &l : v.lessons)
            known = known || (l.unit == c.unit && l.lesson == c.lesson);
        if (!known)
            r.errors << where(v.number, c.unit, c.lesson) +
                            QStringLiteral(": %1 has no lesson").arg(c.character);
    }
}

// Returns the first text of that lesson, or null; the pointer points into v.texts and is valid
// while v lives.
const TextSource *textOf(const VolumeSource &v, int unit, int lesson)
{
    for (const TextSource &t : v.texts)
        if (t.unit == unit && t.lesson == lesson)
            return &t;
    return nullptr;
}

// Every lesson outside the pinyin unit has a text with a title and lines, and
// each of its new characters occurs in it.
void checkTexts(const VolumeSource &v, CheckResult &r)
{
    // Holds the unit numbers of pinyin units as strings, looked up by each lesson's unit number.
    QSet<QString> pinyinUnits;
    for (const UnitSource &u : v.units)
        if (u.name == QStringView(kPinyinUnit))
            pinyinUnits.insert(QString::number(u.number));
    for (const LessonSource &l : v.lessons) {
        if (pinyinUnits.contains(QString::number(l.unit)))
            continue;
        const TextSource *t = textOf(v, l.unit, l.lesson);
        if (!t || t->title.text.isEmpty() || t->lines.isEmpty()) {
            r.errors << where(v.number, l.unit, l.lesson) + QStringLiteral(": no lesson text");
            continue;
        }
        // Gathers the missing characters into one string, so a lesson gets a single error naming
        // them all.
        const QString text = t->characters();
        QString missing;
        for (const CharacterSource &c : v.characters)
            if (c.unit == l.unit && c.lesson == l.lesson && !text.contains(c.character))
                missing += c.character;
        if (!missing.isEmpty())
            r.errors << where(v.number, l.unit, l.lesson) +
                            QStringLiteral(": new characters %1 are not in the text \"%2\"")
                                .arg(missing, t->title.text);
    }
    // Also flags texts whose unit and lesson match no lesson.
    for (const TextSource &t : v.texts) {
        bool known = false;
        for (const LessonSource &l : v.lessons)
            known = known || (l.unit == t.unit && l.lesson == t.lesson);
        if (!known)
            r.errors << where(v.number, t.unit, t.lesson) + QStringLiteral(": text of no lesson");
    }
}

// Does a syllable of a word or sentence read the character with the given reading?
// A neutral tone weakens the reading (桌子 zi for zǐ); 一 and 不 change their tone
// by the next syllable (一个 yí, 不对 bú).
bool readsAs(const QString &character, const QString &syllable, const QString &reading)
{
    // For example, with reading zǐ and syllable zi, the tone-numbered forms zi3 and zi5 both leave
    // zi once the last character is chopped, and the final 5 accepts the syllable. For 一 said as
    // yi2 against yi1 the bases match and the character itself accepts it. An exact match needs no
    // conversion, and an empty conversion never matches.
    if (syllable == reading)
        return true;
    const QString said = toneNumbered(syllable), base = toneNumbered(reading);
    if (said.isEmpty() || base.isEmpty() || said.chopped(1) != base.chopped(1))
        return false;
    return said.endsWith(QLatin1Char('5')) || character == u"一" || character == u"不";
}

bool sentenceReads(const SentenceSource &s, const QString &character, const QString &reading)
{
    // Pinyin items must match the sentence's characters one to one, otherwise the sentence shows
    // nothing. Every position holding the character is then tried, and any one reading it right is
    // enough.
    const QStringList items = s.pinyin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (items.size() != s.sentence.size())
        return false;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (s.sentence.at(i) == character.at(0) && readsAs(character, items.at(i), reading))
            return true;
    return false;
}

bool wordReads(const PackSources &s, const QString &word, const QString &character,
               const QString &reading)
{
    // Uses the lexicon's syllables for the word; a word absent from the lexicon gives no syllables
    // and so fails the length test.
    const QStringList syllables = s.lexicon.value(word).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (syllables.size() != word.size())
        return false;
    for (qsizetype i = 0; i < syllables.size(); ++i)
        if (word.at(i) == character.at(0) && readsAs(character, syllables.at(i), reading))
            return true;
    return false;
}

// The first reading is the one a child hears for the character; at least one of
// its compound words or its sentence shows it, unless the character is listed.
void checkFirstReading(const PackSources &s, const VolumeSource &v, const CharacterSource &c,
                       CheckResult &r)
{
    // Only characters of one QChar that have a reading are tested, because positions are compared
    // one QChar at a time.
    if (c.readings.isEmpty() || c.character.size() != 1)
        return;
    const QString &reading = c.readings.first();
    // A missing sentence yields a default SentenceSource, whose empty pinyin and text show
    // nothing.
    bool shown = sentenceReads(v.sentences.value(c.character), c.character, reading);
    for (const QString &w : c.words)
        shown = shown || wordReads(s, w, c.character, reading);
    const bool excepted = s.readingExceptions.contains(c.character);
    // A listed exception suppresses the error; a listed character whose reading is shown anyway
    // gets only a warning.
    if (!shown && !excepted)
        r.errors << QStringLiteral("volume %1, %2: no compound word or sentence reads it %3")
                        .arg(v.number)
                        .arg(c.character, reading);
    else if (shown && excepted)
        r.warnings << QStringLiteral("volume %1, %2: listed as a reading exception but %3 is "
                                     "shown by its words or sentence")
                          .arg(v.number)
                          .arg(c.character, reading);
}

// A word counts as in the lexicon only when it has one syllable per character; a two-character
// word, for example, needs two space-separated syllables.
bool inLexicon(const PackSources &s, const QString &word)
{
    const QString syllables = s.lexicon.value(word);
    return !syllables.isEmpty() &&
           syllables.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() == word.size();
}

} // namespace

CheckResult checkPack(const PackSources &sources, const ReadingTable &readings)
{
    CheckResult r;
    PackFigures &f = r.figures;
    // taught collects characters across volumes in order, so a repeat in a later volume is
    // reported against that volume, and compound words are judged by everything taught up to and
    // including the current volume.
    QSet<QString> taught, must;
    for (const VolumeSource &v : sources.volumes) {
        checkLessons(v, r);
        checkTexts(v, r);
        f.lessons += int(v.lessons.size());
        f.records += int(v.characters.size() + v.words.size());
        // This first pass fills taught for the whole volume before the second pass tests compound
        // words, so a word using a character taught later in the same volume still counts as
        // taught.
        for (const CharacterSource &c : v.characters) {
            if (taught.contains(c.character))
                r.errors << QStringLiteral("volume %1: %2 is taught twice")
                                .arg(v.number)
                                .arg(c.character);
            taught.insert(c.character);
            if (c.must)
                must.insert(c.character);
        }
        for (const CharacterSource &c : v.characters) {
            const QString where1 = QStringLiteral("volume %1, %2").arg(v.number).arg(c.character);
            checkFirstReading(sources, v, c, r);
            if (c.readings.isEmpty()) {
                r.errors << where1 + QStringLiteral(": no reading");
            } else if (!readings.isEmpty()) {
                ++f.readingsChecked;
                if (readings.value(c.character).contains(c.readings.first()))
                    ++f.readingsConfirmed;
                else
                    r.errors << where1 + QStringLiteral(": %1 is not a reading of it")
                                             .arg(c.readings.first());
            }
            for (const QString &w : c.words) {
                ++f.compoundWords;
                bool all = true;
                // Every QChar of the word must be taught; compoundWordsTaught adds the result as 0
                // or 1.
                for (const QChar ch : w)
                    all = all && taught.contains(ch);
                f.compoundWordsTaught += all;
                if (!w.contains(c.character))
                    r.errors << where1 + QStringLiteral(": compound word %1 lacks it").arg(w);
                // The lexicon check for compound words, and the pinyin check for sentences below,
                // apply to volumes 1 to 4 only.
                if (v.number <= 4 && !inLexicon(sources, w))
                    r.errors << where1 + QStringLiteral(
                                             ": compound word %1 has no reading in the lexicon")
                                             .arg(w);
            }
            // A character without a sentence, or with an empty one, is only counted, and the
            // sentence checks below are skipped.
            const auto s = v.sentences.constFind(c.character);
            if (s == v.sentences.cend() || s->sentence.isEmpty()) {
                ++f.charactersWithoutSentence;
                continue;
            }
            ++f.sentences;
            if (s->sentence.contains(c.character))
                ++f.sentencesWithChar;
            else
                r.errors << where1 + QStringLiteral(": sentence \"%1\" lacks it").arg(s->sentence);
            if (v.number <= 4 && s->pinyin.isEmpty())
                r.errors << where1 + QStringLiteral(": sentence has no pinyin");
        }
        for (const WordSource &w : v.words)
            if (!inLexicon(sources, w.word))
                r.errors << QStringLiteral(
                                "volume %1: lesson word %2 has no reading in the lexicon")
                                .arg(v.number)
                                .arg(w.word);
    }
    // Each question word needs a reading in the question readings with exactly one syllable per
    // character.
    for (const QString &w : sources.questionWords) {
        const QString reading = sources.questionReadings.value(w);
        if (reading.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() != w.size())
            r.errors << QStringLiteral("wordpairs/readings.tsv: question word %1 has no reading of "
                                       "one syllable per character (run "
                                       "content/tools/pairreadings.py)")
                            .arg(w);
    }
    // Counts distinct characters, so a character taught twice counts once.
    f.characters = int(taught.size());
    f.mustMaster = int(must.size());
    if (readings.isEmpty())
        r.warnings << QStringLiteral("no Unihan readings: PinYin1 values not checked");
    return r;
}

} // namespace pack
