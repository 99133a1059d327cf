#pragma once
// Marking a handed-in paper: a function over its gradable items. It gives the
// counters, the score, the verdict sound and where each mark picture goes.
#include "exams/PaperItems.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

struct MarkPicture
{
    QString file;   // "Data\\dsmall.png" ...
    QPoint pos;     // top-left on the paper
    qsizetype item; // the item it marks
};

struct MarkResult
{
    int right{0};
    int wrong{0};
    int verify{0};
    int score{0};
    // False for a lesson test with nothing that can be right or wrong: no score.
    bool scored{true};
    QString verdict; // "test4.mp3", empty when none plays
    QList<MarkPicture> marks;
};

// The sizes of the picture files the marks show.
struct MarkSizes
{
    QSize hslarge{105, 105};
    QSize nokey{105, 105};
};

// A test paper: scored by points from 100; open blanks and free writing need verifying.
MarkResult markPaper(const PaperItems &items, const MarkSizes &sizes = {});
// A per-lesson test: the share of right items; free writing gets "nokey" and no count.
MarkResult markLessonTest(const PaperItems &items, int windowWidth, const MarkSizes &sizes = {});

// The verdict sound of a score: "test1.mp3" (100) to "test9.mp3" (0); empty for 1,
// below 0 and above 100.
QString verdictSound(int score);
