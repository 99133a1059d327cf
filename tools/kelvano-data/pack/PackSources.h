#pragma once
// The human-readable sources of the demo pack (content/): one folder per volume
// (volumes/NN) with its units, lessons, lesson texts, characters, lesson words and
// sentences; the pack-wide lexicon of word readings and the list of characters
// whose first reading no compound word or sentence needs to show.
#include "pack/PaperSources.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pack {

struct UnitSource
{
    int number{0};
    QString name;
    QString theme; // what the unit's texts share; empty for the pinyin unit
};

struct LessonSource
{
    int unit{0};
    int lesson{0};
    QString title;
};

// One part of a lesson text: its title, its author or one line or paragraph.
struct TextPart
{
    QString text;
    QStringList pinyin; // one item per character of text, punctuation as itself
};

struct TextSource
{
    int unit{0};
    int lesson{0};
    TextPart title;
    QString author; // empty unless the text is a poem or work with a real author
    QList<TextPart> lines;

    // The title and every line run together: the characters a reader meets.
    QString characters() const;
};

struct CharacterSource
{
    int unit{0};
    int lesson{0};
    QString character;
    bool must{false};
    QStringList readings; // PinYin1 first; one to three
    QStringList words;    // up to three compound words
};

struct WordSource
{
    int unit{0};
    int lesson{0};
    QString word;
    QString pinyin; // as stored: syllables joined without spaces
};

struct SentenceSource
{
    QString sentence;
    QString pinyin; // syllables separated by spaces, punctuation as its own items
};

struct VolumeSource
{
    int number{0};
    QList<UnitSource> units;
    QList<LessonSource> lessons;
    QList<TextSource> texts; // one per lesson outside the pinyin unit
    QList<CharacterSource> characters;
    QList<WordSource> words;
    QHash<QString, SentenceSource> sentences; // by character
};

struct PackSources
{
    QList<VolumeSource> volumes;     // 1 ... 12 in order
    QHash<QString, QString> lexicon; // word -> syllables separated by spaces
    // Characters whose first reading no compound word or sentence needs to use.
    QSet<QString> readingExceptions;
    // The words the word-pair quiz asks (first words of wordpairs/*.tsv) and the
    // readings their recordings are spoken from (wordpairs/readings.tsv); empty
    // for sources without word pairs.
    QStringList questionWords;
    QHash<QString, QString> questionReadings; // word -> syllables separated by spaces
    PaperMaterial papers;                     // content/papers: passages, swap classes, scenes
    QStringList errors;                       // "<file>:<line>: <what>"
};

// Reads <root>/volumes/01 ... 12, <root>/lexicon.tsv, <root>/papers and, when present,
// <root>/reading-exceptions.tsv and <root>/wordpairs (the tables and readings.tsv). Missing files
// and bad rows are reported in errors; the rows that could be read are kept. A volume without
// texts.tsv or sentences.tsv reads as one without texts or sentences.
PackSources readPackSources(const QString &root);

} // namespace pack
