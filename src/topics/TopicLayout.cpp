/*
 * Computes the chooser's and the lists' positions from the window size, using integer arithmetic
 * only.
 */
#include "topics/TopicLayout.h"

#include <algorithm>

ChooserPlaces chooserPlaces(int width, int height, int captionHeight, int volumeLabelWidth)
{
    ChooserPlaces p{};
    p.lbl2Top = height / 2;
    // Centres the first tile row and its caption within the top half. A height of 600 with
    // captions 20 high gives lbl2Top 300, row1Top (300 - 20 - 102) / 2 = 89 and row2Top 389.
    p.row1Top = (p.lbl2Top - captionHeight - tileHeight) / 2;
    p.row2Top = p.row1Top + p.lbl2Top;
    p.caption1Top = p.row1Top + tileHeight;
    p.caption2Top = p.row2Top + tileHeight;
    // Never off the left edge (a window 551 to 579 pixels wide would put it there).
    p.tileLeft = width >= 551 ? std::max(2, (width - 450 - tileWidth) / 2) : 2;
    p.volumeLeft = width - volumeLabelWidth - 30;
    return p;
}

QList<QList<int>> listRows(const VolumeRange &range)
{
    QList<QList<int>> rows;
    const int n = range.last - range.first + 1;
    if (n <= 0)
        return rows;
    // A range of 10 to 16 gives {10, 11, 12}, {13, 14, 15}, then {16}.
    for (int r = 0; r < n / 3; ++r) {
        const int first = range.first + 3 * r;
        rows.append(QList<int>{first, first + 1, first + 2});
    }
    if (n % 3 == 1)
        rows.append(QList<int>{range.last});
    else if (n % 3 == 2)
        rows.append(QList<int>{range.last - 1, range.last});
    return rows;
}

int listLeft(int windowWidth)
{
    // Centres a 900-pixel row; a window 1000 wide gives a left edge of 50.
    return windowWidth > 902 ? (windowWidth - 900) / 2 : 2;
}

QString listFirstText(const QString &first)
{
    return (first + QStringLiteral("——")).right(6);
}
