#pragma once
// What a lesson's page shows and its reading says, passage by passage: the
// title (with the author of a poem), then every line or paragraph of the text.
// A pinyin lesson has one passage per letter of its title instead. Both the
// lesson readings and the lesson pages are made from these plans.
#include "pack/PackSources.h"

namespace pack {

// One character of a text with the syllable read there (punctuation as itself).
struct Glyph
{
    QString text;
    QString pinyin;
    bool isNew{false}; // the first place a new character of the lesson is met
};

struct Passage
{
    QList<Glyph> glyphs; // a title passage: the title's glyphs
    QString author;      // title passage of a work with an author
    QString speech;      // tone-numbered pinyin, as the reading speaks it
};

// A letter of the pinyin unit with its example.
struct PinyinLetter
{
    QString letter;
    QString spoken;  // tone-numbered
    QString example; // a tone-marked syllable
    QString character;
};

struct LessonPlan
{
    int volume{0}, unit{0}, lesson{0};
    QString code;  // VVUULL
    QString title; // as the catalog shows it
    bool pinyinLesson{false};
    bool verse{false};           // lines set one under another, centred
    QList<Passage> passages;     // the title first
    QList<PinyinLetter> letters; // pinyin lessons: passage i + 1 reads letter i
    QStringList newCharacters;   // in teaching order
};

// "050102" for volume 5, unit 1, lesson 2.
QString lessonCode(int volume, int unit, int lesson);
// content/pinyin.tsv: letter, spoken, example, character.
QList<PinyinLetter> readPinyinLetters(const QString &path, QStringList *errors);
// Every lesson of the pack in catalog order. A lesson without a text reads its
// words (lexicon readings) one passage each.
QList<LessonPlan> lessonPlans(const PackSources &sources, const QList<PinyinLetter> &letters,
                              QStringList *errors);

} // namespace pack
