#pragma once
// The human-readable sources of the demo pack (content/): one folder per volume
// (volumes/NN) with its units, lessons, characters, lesson words and sentences,
// and the pack-wide lexicon of word readings.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

struct UnitSource
{
    int number{0};
    QString name;
};

struct LessonSource
{
    int unit{0};
    int lesson{0};
    QString title;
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
    QList<CharacterSource> characters;
    QList<WordSource> words;
    QHash<QString, SentenceSource> sentences; // by character
};

struct PackSources
{
    QList<VolumeSource> volumes;     // 1 ... 12 in order
    QHash<QString, QString> lexicon; // word -> syllables separated by spaces
    QStringList errors;              // "<file>:<line>: <what>"
};

// Reads <root>/volumes/01 ... 12 and <root>/lexicon.tsv. Missing files and bad
// rows are reported in errors; the rows that could be read are kept.
PackSources readPackSources(const QString &root);

} // namespace pack
