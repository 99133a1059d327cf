#pragma once
// The checks of kelvano-data on test files: what an author can get wrong that the
// program would read silently as something else.
#include "exams/TestFile.h"

#include <QList>
#include <QString>

struct TestFileProblem
{
    QString element; // the question's element, empty for the whole file
    QString rule;    // what is wrong, one line
};

// A bank when its file name starts with "人教版", else a paper.
TestFileKind kindOfTestFile(const QString &path);

// The problems of one test file. pictureFolder: the folder of Data\TestPicture
// (empty: pictures are not looked for).
QList<TestFileProblem> checkTestFile(const QString &path, TestFileKind kind,
                                     const QString &pictureFolder);
