#pragma once
// The lesson test banks Data\xml\人教版<V>.xml and two test papers per volume
// Data\ceshi\book<V>\<name>.xml, their pictures in Data\TestPicture\ and the
// spoken question titles of volumes 1 to 4, made from the pack's tables.
#include "pack/Recorder.h"
#include "pack/TestQuestions.h"

#include <QImage>
#include <map>

namespace pack {

struct TestFile
{
    QString path;                                  // relative to the data folder
    QList<std::pair<QString, Question>> questions; // element name, question
};

struct TestFigures
{
    std::map<int, int> bankKinds;  // questions per kind in the banks
    std::map<int, int> paperKinds; // ... in the papers
    int bankLessons{0};            // lessons with questions in a bank
    int papers{0};
};

struct TestPlan
{
    QList<TestFile> files;
    QList<std::pair<QString, QImage>> pictures; // file name in TestPicture, picture
    QList<SoundJob> titleSounds;                // under the sound folder
    TestFigures figures;
    QStringList errors;
    // What a volume still lacks while some of its lessons have no text yet.
    QStringList warnings;
};

// The element name of question n of a lesson: the lesson key c<unit>s<lesson>
// followed by "_q" and n, so that no lesson's key is found in another's names.
QString bankElement(int unit, int lesson, int n);

// unihan: every reading of every character, kept out of the wrong readings offered.
TestPlan testPlan(const PackSources &sources, const QList<LessonPlan> &plans,
                  const QString &soundDir, const ReadingTable &unihan = {});
// Writes the files and pictures under the data folder; errors name the files.
QStringList writeTestPlan(const TestPlan &plan, const QString &dataFolder);
// Every kind 8 question names a recording that exists in the sound folder.
QStringList checkListening(const TestPlan &plan, const QString &soundDir);

} // namespace pack
