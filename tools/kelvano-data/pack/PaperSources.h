#pragma once
// What the test papers are made of beside the lesson tables (content/papers/):
// the reading passages written for the papers, the classes of words that a wrong
// true/false statement may swap for one another, the scenes of 看图写话 with
// their tasks by grade, and a word list for telling words apart from chance
// neighbours (the pinyin dictionary package's modern words, when installed).
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pack {

// A passage of a paper: volume, 1 for the midterm paper or 2 for the final one.
struct PassageSource
{
    int volume{0};
    int paper{0};
    QString title;
    QStringList lines; // paragraphs, or the lines of a rhyme
    bool verse{false};
};

// Words of one kind (colours, seasons, family, places ...) that stand for each
// other in a sentence: changing one for another changes one fact.
struct SwapClass
{
    QString name;
    QStringList words;
};

// A picture of people doing something, drawn by the pack (testPicture), with
// the grades it is for and the task set under it.
struct SceneSource
{
    QString name;
    int fromGrade{1}, toGrade{6};
    QString what; // what the picture shows, for the answer key
};

struct SceneTask
{
    int fromGrade{1}, toGrade{6};
    QString task;
};

struct PaperMaterial
{
    QList<PassageSource> passages;
    QList<SwapClass> swaps;
    QList<SceneSource> scenes;
    QList<SceneTask> tasks;
    QSet<QString> dictionary; // words of two to four characters; empty when not installed
    QStringList errors;

    const PassageSource *passage(int volume, int paper) const;
    QString taskFor(int grade) const;
};

// Reads <root>/papers/passages.tsv, swaps.tsv, scenes.tsv and, when present,
// <root>/node_modules/@pinyin-pro/data/json/modern.json.
PaperMaterial readPaperMaterial(const QString &root);

} // namespace pack
