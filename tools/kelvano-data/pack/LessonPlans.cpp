/*
 * Builds one LessonPlan for each catalog lesson from the pack sources, then marks where each new
 * character is first met. The passages come from one of three places. The pinyin unit of volume 1
 * gives one passage per letter named in the title. A lesson with a text gives its title and lines.
 * Any other lesson gives its title and then its words, read from the lexicon. It also reads the
 * pinyin letter table and forms the six-digit lesson codes. Problems are appended to the caller's
 * list without stopping the build.
 */
#include "pack/LessonPlans.h"

#include "pack/PackChecks.h"
#include "pack/Pinyin.h"
#include "pack/TsvTable.h"

#include <QSet>

namespace pack {
namespace {

// Lines this short are verse: set one under another and centred.
constexpr int kVerseLine = 14;

// Pairs each character with the syllable at the same index. If there are fewer syllables than
// characters, the rest get an empty pinyin.
QList<Glyph> glyphsOf(const TextPart &part)
{
    QList<Glyph> out;
    for (qsizetype i = 0; i < part.text.size(); ++i)
        out.append({part.text.mid(i, 1), part.pinyin.value(i), false});
    return out;
}

QString speechOf(const QStringList &pinyin)
{
    return toneNumberedText(pinyin.join(QLatin1Char(' ')));
}

// Marks the first place each new character is met, title included.
void markNew(LessonPlan &plan)
{
    // QSet::remove returns true only the first time, so only the first occurrence of each
    // character is marked. Passage 0 is the title, so a character in the title is marked there.
    QSet<QString> todo(plan.newCharacters.begin(), plan.newCharacters.end());
    for (Passage &p : plan.passages)
        for (Glyph &g : p.glyphs)
            if (todo.remove(g.text))
                g.isNew = true;
}

void fromText(LessonPlan &plan, const TextSource &t)
{
    Passage title{glyphsOf(t.title), t.author, speechOf(t.title.pinyin)};
    plan.passages.append(title);
    plan.verse = true;
    for (const TextPart &line : t.lines) {
        plan.passages.append({glyphsOf(line), {}, speechOf(line.pinyin)});
        // The text is verse only if every line is at most 14 characters. A single line of 20
        // characters makes it prose.
        plan.verse = plan.verse && line.text.size() <= kVerseLine;
    }
    // A text with an author is always set as verse.
    plan.verse = plan.verse || !t.author.isEmpty();
}

// A lesson that has no text yet: its title, then its words.
void fromWords(LessonPlan &plan, const VolumeSource &v, const QHash<QString, QString> &lexicon)
{
    Passage title;
    // Title glyphs here have no pinyin and the title's speech stays empty, so its reading becomes
    // a short silence.
    for (const QChar c : plan.title)
        title.glyphs.append({QString(c), QString(), false});
    plan.passages.append(title);
    plan.verse = true;
    for (const WordSource &w : v.words) {
        if (w.unit != plan.unit || w.lesson != plan.lesson)
            continue;
        // A word missing from the lexicon gives one empty syllable.
        const QStringList syllables = lexicon.value(w.word).split(QLatin1Char(' '));
        plan.passages.append({glyphsOf({w.word, syllables}), {}, speechOf(syllables)});
    }
}

void fromLetters(LessonPlan &plan, const QList<PinyinLetter> &letters, QStringList *errors)
{
    Passage title;
    for (const QChar c : plan.title)
        title.glyphs.append({QString(c), QString(), false});
    plan.passages.append(title);
    // Each space-separated word of the title names a letter. An unknown letter is reported and
    // gets no passage, which keeps passage i + 1 matched to letter i.
    for (const QString &name : plan.title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto it = std::find_if(letters.begin(), letters.end(),
                                     [&](const PinyinLetter &l) { return l.letter == name; });
        if (it == letters.end()) {
            *errors << QStringLiteral("pinyin lesson %1: no letter \"%2\" in pinyin.tsv")
                           .arg(plan.code, name);
            continue;
        }
        plan.letters.append(*it);
        // The speech is the spoken form, a pause mark, then the example syllable in tone numbers.
        plan.passages.append({{{it->letter, QString(), false}},
                              {},
                              it->spoken + QStringLiteral(" , ") + toneNumbered(it->example)});
    }
}

} // namespace

QString lessonCode(int volume, int unit, int lesson)
{
    // Each part is padded to two digits. A value above 99 would make the code longer than six
    // characters.
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(volume) + two(unit) + two(lesson);
}

QList<PinyinLetter> readPinyinLetters(const QString &path, QStringList *errors)
{
    QList<PinyinLetter> out;
    const TsvTable t = readTsv(path);
    if (!t.ok)
        *errors << t.error;
    for (const TsvRow &r : t.rows) {
        // A row is rejected if it has fewer than four fields or if converting its example to tone
        // numbers changes nothing, meaning the example has no tone mark.
        if (r.fields.size() < 4 || toneNumbered(r.at(2)) == r.at(2))
            *errors << QStringLiteral("%1:%2: expected letter, spoken, example syllable, character")
                           .arg(path)
                           .arg(r.line);
        else
            out.append({r.at(0), r.at(1), r.at(2), r.at(3)});
    }
    return out;
}

QList<LessonPlan> lessonPlans(const PackSources &sources, const QList<PinyinLetter> &letters,
                              QStringList *errors)
{
    QList<LessonPlan> out;
    for (const VolumeSource &v : sources.volumes) {
        for (const UnitSource &u : v.units) {
            // Looping over units first, then lessons, keeps the plans in unit order and in source
            // order within a unit.
            for (const LessonSource &l : v.lessons) {
                if (l.unit != u.number)
                    continue;
                LessonPlan plan;
                plan.volume = v.number;
                plan.unit = l.unit;
                plan.lesson = l.lesson;
                plan.code = lessonCode(v.number, l.unit, l.lesson);
                plan.title = l.title;
                plan.pinyinLesson = v.number == 1 && u.name == QStringView(kPinyinUnit);
                for (const CharacterSource &c : v.characters)
                    if (c.unit == l.unit && c.lesson == l.lesson)
                        plan.newCharacters << c.character;
                // If several texts match the lesson, the first one is used.
                const auto text =
                    std::find_if(v.texts.begin(), v.texts.end(), [&](const TextSource &t) {
                        return t.unit == l.unit && t.lesson == l.lesson;
                    });
                if (plan.pinyinLesson)
                    fromLetters(plan, letters, errors);
                else if (text != v.texts.end())
                    fromText(plan, *text);
                else
                    fromWords(plan, v, sources.lexicon);
                markNew(plan);
                out.append(plan);
            }
        }
    }
    return out;
}

} // namespace pack
