/*
 * Finds up to four blanks in a question stem, either "（" with two spaces or a run of "＿＿", and
 * turns each into a row and column of a grid r cells wide. The scan functions record each blank's
 * position, and settle() keeps the leading distinct ones along with the positions just after each
 * line feed. placeBlanks then maps positions to cells by those line feeds. widenBrackets and
 * roomForMarks add spaces to the stem, while markerCells and markColumn measure a blank and the
 * column after it.
 */
#include "exams/BlankPlacement.h"

#include <QStringView>
#include <algorithm>

namespace {

const QString bracketMarker = QStringLiteral("（\u3000\u3000");
const QString underlineMarker = QStringLiteral("＿＿");

void settle(BlankScan &scan, const std::array<int, 4> &found, const QString &stem)
{
    // Blanks count from the first until one is missing or repeats the last position; unused slots
    // take the last blank's position, or 0 with none, so found {4, 9, -1, -1} gives count 2 and p
    // {4, 9, 9, 9}.
    int last = -1;
    for (size_t k = 0; k < 4; ++k) {
        if (found[k] >= 0 && found[k] != last) {
            last = found[k];
            ++scan.count;
        } else {
            break;
        }
    }
    for (size_t k = 0; k < 4; ++k)
        scan.p[k] = k < size_t(scan.count) ? found[k] : (scan.count ? scan.p[scan.count - 1] : 0);
    for (qsizetype i = 0; i < stem.size(); ++i)
        if (stem.at(i) == QLatin1Char('\n'))
            scan.lineFeeds.append(int(i) + 1);
}

// Line index of a position: the line feeds before it.
int lineOf(const BlankScan &scan, int p)
{
    int line = 0;
    while (line < scan.lineFeeds.size() && scan.lineFeeds[line] <= p)
        ++line;
    return line;
}

int lineStart(const BlankScan &scan, int line)
{
    return line == 0 ? 0 : scan.lineFeeds[line - 1];
}

int ceilDiv(int a, int b)
{
    // Rounds up, and zero or less gives 0: ceilDiv(7, 3) is 3.
    return a <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

QString widenBrackets(const QString &stem, const QStringList &answers)
{
    QString out = stem;
    qsizetype from = 0;
    for (qsizetype k = 0; k < 4; ++k) {
        const qsizetype at = out.indexOf(bracketMarker, from);
        if (at < 0)
            break;
        qsizetype end = at + 1;
        while (end < out.size() && out.at(end) == QChar(0x3000))
            ++end;
        // Each bracket needs one more space than its answer; a two-character answer in a two-space
        // bracket gets one space inserted, and a missing answer needs only one.
        const qsizetype need = answers.value(k).size() + 1;
        if (end - (at + 1) < need)
            out.insert(end, QString(need - (end - (at + 1)), QChar(0x3000)));
        // Searching from just after this "（" keeps the same blank from being found again.
        from = at + 1;
    }
    return out;
}

namespace {

// Where a blank's marker ends: after the spaces and the closing bracket of a
// bracket blank whose "（" is at, after the run of "＿" of an underline blank.
qsizetype markerEnd(const QString &stem, qsizetype at, bool underline)
{
    const QChar fill = underline ? QChar(0xFF3F) : QChar(0x3000);
    qsizetype end = underline ? at : at + 1;
    while (end < stem.size() && stem.at(end) == fill)
        ++end;
    if (!underline && end < stem.size() && stem.at(end) == QChar(0xFF09))
        ++end;
    return end;
}

bool isSpace(QChar c)
{
    return c == QChar(0x3000) || c == QLatin1Char(' ');
}

} // namespace

QString roomForMarks(const QString &stem, bool underline)
{
    QString out = stem;
    const QString &marker = underline ? underlineMarker : bracketMarker;
    qsizetype from = 0;
    for (int k = 0; k < 4; ++k) {
        const qsizetype at = out.indexOf(marker, from);
        if (at < 0)
            break;
        const qsizetype end = markerEnd(out, at, underline);
        // A space is added where a blank's marker is followed by anything else or by the end of
        // the stem, so each blank ends in a space.
        if (end >= out.size() || !isSpace(out.at(end)))
            out.insert(end, QChar(0x3000));
        from = end;
    }
    return out;
}

int markColumn(const QString &stem, int p, int column, int cells, bool underline)
{
    const qsizetype after = qsizetype(std::max(p, 0)) + cells;
    const bool closed = !underline && after < stem.size() && stem.at(after) == QChar(0xFF09);
    // A blank at column 5 of 2 cells, closed by "）", gives column 8.
    return column + cells + (closed ? 1 : 0);
}

int markerCells(const QString &stem, int p, int next, bool underline)
{
    const QChar mark = underline ? QChar(0xFF3F) : QChar(0x3000);
    qsizetype end = std::max(p, 0);
    // A next position after p stops the count there, so a blank runs no further than the following
    // one; at least one cell is always counted.
    while (end < stem.size() && stem.at(end) == mark && (next <= p || end < next))
        ++end;
    return std::max(1, int(end - p));
}

BlankScan scanBracketBlanks(const QString &stem)
{
    BlankScan scan;
    std::array<int, 4> found{-1, -1, -1, -1};
    qsizetype from = 0;
    for (size_t k = 0; k < 4; ++k) {
        const qsizetype at = stem.indexOf(bracketMarker, from);
        if (at < 0)
            break;
        // A bracket blank's position is that of its first space, one past the "（".
        found[k] = int(at) + 1;
        from = at + 1;
    }
    settle(scan, found, stem);
    return scan;
}

BlankScan scanUnderlineBlanks(const QString &stem, const QStringList &answers)
{
    BlankScan scan;
    std::array<int, 4> found{-1, -1, -1, -1};
    qsizetype from = 0;
    for (size_t k = 0; k < 4; ++k) {
        const qsizetype at = stem.indexOf(underlineMarker, from);
        if (at < 0)
            break;
        found[k] = int(at);
        from = at + answers.value(qsizetype(k)).size();
    }
    settle(scan, found, stem);
    return scan;
}

int rowCells(const QString &stem)
{
    qsizetype longest = 1;
    for (QStringView line : QStringView(stem).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Lines are measured without a trailing carriage return, and an empty stem gives 1.
        longest = std::max(longest, line.size());
    }
    return int(longest);
}

QList<BlankCell> placeBlanks(int kind, const BlankScan &scan, int r)
{
    r = std::max(r, 1);
    QList<BlankCell> cells;
    const QList<int> &L = scan.lineFeeds;
    const int last = scan.count ? scan.p[size_t(scan.count - 1)] : 0;
    for (int k = 0; k < scan.count; ++k) {
        const int p = scan.p[size_t(k)];
        if (kind == 9) {
            // Only the first line feed counts; every blank is on the second row.
            const int l1 = L.isEmpty() ? 0 : L.first();
            // With r 10, a first line feed at 5 and a blank at 17, this gives row 1, column 2.
            cells.append({1, (std::max(p - l1, 0)) % r});
            continue;
        }
        if (L.isEmpty() || last < L.first()) { // one line, or every blank on the first
            cells.append({p / r, p % r});
            continue;
        }
        // Two line feeds at most 2 positions apart count as one empty line between two lines.
        const bool emptyLine = L.size() == 2 && L[1] - L[0] <= 2;
        if ((L.size() == 1 || emptyLine) && p >= L.first()) {
            // One break (or one empty line): the first line takes its rows, the
            // empty line one more, then the blank's line.
            const int l = L.back();
            // With r 10, one line feed at 25 and a blank at 31, the first line takes max(1,
            // ceilDiv(23, 10)) = 3 rows, giving row 3, column 6.
            const int above = std::max(1, ceilDiv(L.first() - 2, r)) + (emptyLine ? 1 : 0);
            cells.append({above + (p - l) / r, (p - l) % r});
            continue;
        }
        if (L.size() == 1 || emptyLine) {
            cells.append({p / r, p % r});
            continue;
        }
        // Several lines: row = line, column = offset in the line.
        const int line = lineOf(scan, p);
        cells.append({line, (p - lineStart(scan, line)) % r});
    }
    return cells;
}
