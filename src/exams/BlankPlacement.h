#pragma once
// Where the blank fields of kinds 1, 9, 10, 13, 15 and 16 lie over their stem.
// Nothing is measured: every character of the stem is a square cell, and a row
// holds r cells, r being the length of the stem's longest line.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

struct BlankScan
{
    // p_1 .. p_4: for a bracket blank the 1-based index of its "（" (the 0-based
    // index of the cell after it), for an underline blank the 0-based index of its
    // first "＿"; a missing blank repeats the last position found.
    std::array<int, 4> p{};
    int count{0}; // blanks that exist (a position differing from the one before)
    // 1-based indices of every line feed of the stem, in order.
    QList<int> lineFeeds;
};

struct BlankCell
{
    int row{0};
    int column{0};
    bool operator==(const BlankCell &) const = default;
};

// The bracket blanks "（　　" of a stem.
BlankScan scanBracketBlanks(const QString &stem);
// The underline blanks "＿＿" of a stem; after a blank the search resumes as many
// characters further on as that blank's answer has (answers 1 to 4).
BlankScan scanUnderlineBlanks(const QString &stem, const QStringList &answers);
// The stem with each bracket blank at least as wide as its answer and one cell
// more: ideographic spaces are added to a marker too short for its answer, so
// that the field never covers the closing bracket.
QString widenBrackets(const QString &stem, const QStringList &answers);
// The stem with a cell of room for each blank's result mark: an ideographic space
// after the closing bracket of a bracket blank, after the run of "＿" of an
// underline blank (none where that cell is already a space). The mark then
// stands clear of the bracket and of the next character.
QString roomForMarks(const QString &stem, bool underline);
// The column of a blank's mark: the cell after its marker (and its closing bracket).
int markColumn(const QString &stem, int p, int column, int cells, bool underline);
// The cells a blank's field covers: its marker. For a bracket blank (p the cell
// after "（") the run of ideographic spaces there; for an underline blank the run
// of "＿" from p, ending where the next blank (next, or -1) begins. At least 1.
int markerCells(const QString &stem, int p, int next, bool underline);

// The length in characters of the stem's longest line (at least 1).
int rowCells(const QString &stem);

// Row and column of each existing blank for a question kind.
QList<BlankCell> placeBlanks(int kind, const BlankScan &scan, int r);
