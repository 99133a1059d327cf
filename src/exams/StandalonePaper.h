#pragma once
// A test file built as the windows build it, on a widget of its own that is never
// shown on screen, for kelvano-data and the tests: the paper engine without a window.
#include "exams/Marking.h"
#include "exams/PaperBuilder.h"
#include "exams/PrintPaper.h"
#include "shell/DataPaths.h"

#include <QStringList>
#include <QWidget>
#include <memory>

struct StandalonePaper
{
    std::unique_ptr<QWidget> paper;
    std::unique_ptr<DataPaths> paths;
    std::unique_ptr<PaperBuilder> builder;
    QString error; // why the file could not be read (builder is null then)
    QList<TestQuestion> questions;
    // Over a paper of a volume folder (book<N>): its name and grade title.
    QStringList headings;
    bool lesson{false};
};

// The paper of a test file, or with unit and lesson above 0, that lesson's test from
// a bank. Pictures come from the TestPicture folder of the data folder the file is in.
StandalonePaper buildStandalonePaper(const QString &file, int unit = 0, int lesson = 0);

// The paper laid out for print as 打印 lays it out, its heading on top.
PrintPaper printStandalonePaper(const StandalonePaper &paper);

// Hand-in: a per-lesson test or a paper, marked as its window marks it.
MarkResult markStandalonePaper(const StandalonePaper &paper);

// The action lines (see PaperActions.h) that answer every numbered question the way
// the answer key says, read from the key lines and the built controls. Lines the
// key cannot be read into are reported in problems.
QStringList rightAnswerActions(const PaperBuilder &paper, QStringList *problems = nullptr);
