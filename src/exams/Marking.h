#pragma once
// Marking a handed-in paper: a function over its gradable items. It gives the
// counters, the score, the verdict sound and where each mark picture goes.
#include "exams/PaperItems.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <limits>

struct MarkPicture
{
    QString file;   // "Data\\dsmall.png" ...
    QPoint pos;     // top-left on the paper
    qsizetype item; // the item it marks
    QSize size;     // the size it is shown at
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
    QSize small{32, 32}; // dsmall, csmall, hssmall
    QSize large{80, 80}; // dui, cuo
};

// Where the big marks (choices, matching, free writing) may go: each within its
// own question's stretch of the paper, left of the visible paper's right edge,
// over nothing that is drawn on the paper. Without a question's stretch its big
// mark stays where it is wanted.
struct MarkRoom
{
    QList<QRect> taken; // every text, picture and control on the paper
    struct Stretch
    {
        int top{0}, bottom{0};
    };
    QHash<int, Stretch> questions; // by the question's control counter
    int right{std::numeric_limits<int>::max()};
};

// A test paper: scored by points from 100; open blanks and free writing need verifying.
MarkResult markPaper(const PaperItems &items, const MarkSizes &sizes = {},
                     const MarkRoom &room = {});
// A per-lesson test: the share of right items; free writing gets "nokey" and no count.
MarkResult markLessonTest(const PaperItems &items, int windowWidth, const MarkSizes &sizes = {},
                          const MarkRoom &room = {});

// The place for a rectangle inside area that covers none of taken, nearest to
// where it is wanted; wanted itself (moved inside area where it can) when no such
// place exists.
QPoint freePlace(const QRect &wanted, const QRect &area, const QList<QRect> &taken);

// The verdict sound of a score: "test1.mp3" (100) to "test9.mp3" (0); empty for 1,
// below 0 and above 100.
QString verdictSound(int score);
