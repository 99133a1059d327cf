/*
 * Checks the demo pack's sources volume by volume and collects errors, warnings and counts in one
 * CheckResult. checkPack walks the volumes in order and first runs checkLessons on each volume. It
 * then adds the volume's characters to a set shared across volumes before checking readings,
 * compound words and sentences. A compound word may therefore use characters of any earlier volume
 * or of its own. Checking never stops at the first finding.
 */
#include "content/pack/PackChecks.h"

#include <QSet>

namespace pack {
namespace {

QString where(int volume, int unit, int lesson)
{
    return QStringLiteral("volume %1 unit %2 lesson %3").arg(volume).arg(unit).arg(lesson);
}

// Lessons are matched to units by number. A lesson of the pinyin unit is counted and must have a
// title, but it skips the 8 to 16 character rule. Every unit needs at least three lessons, so a
// unit with none reports 0 lessons.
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
            if (u.name == QStringView(kPinyinUnit))
                continue;
            int chars = 0;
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
    // These reverse checks catch what the per-unit loop cannot see: a lesson naming an unlisted
    // unit, and a character naming a unit and lesson pair that is not listed.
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

// A word passes only when the lexicon gives one space-separated syllable per QChar. "朋友" with
// "péng yǒu" passes, but with "péngyǒu" it fails.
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
    QSet<QString> taught, must;
    for (const VolumeSource &v : sources.volumes) {
        checkLessons(v, r);
        f.lessons += int(v.lessons.size());
        f.records += int(v.characters.size() + v.words.size());
        for (const CharacterSource &c : v.characters) {
            // taught spans every volume read so far, so a character already taught in an earlier
            // volume is reported under the later one.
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
                for (const QChar ch : w)
                    all = all && taught.contains(ch);
                // Whether all of a word's characters are taught is only counted, never reported.
                f.compoundWordsTaught += all;
                if (!w.contains(c.character))
                    r.errors << where1 + QStringLiteral(": compound word %1 lacks it").arg(w);
                // Compound words need a lexicon reading, and sentences need pinyin, only in
                // volumes 1 to 4; lesson words below need a lexicon reading in every volume.
                if (v.number <= 4 && !inLexicon(sources, w))
                    r.errors << where1 + QStringLiteral(
                                             ": compound word %1 has no reading in the lexicon")
                                             .arg(w);
            }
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
    f.characters = int(taught.size());
    f.mustMaster = int(must.size());
    if (readings.isEmpty())
        r.warnings << QStringLiteral("no Unihan readings: PinYin1 values not checked");
    return r;
}

} // namespace pack
