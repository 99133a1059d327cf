#pragma once
// The placements of the chooser and its lists as pure functions of the window
// size (integer division drops the fraction).
#include "topics/U_jinfanci_globle.h"

#include <QList>
#include <QString>

// The chooser's tiles for a window W x H. Tiles are 130 x 102; the first of each
// row at tileLeft, the others 225 and 450 pixels right of it.
struct ChooserPlaces
{
    int lbl2Top;     // the synonym heading, the separator: half the height
    int row1Top;     // antonym tiles
    int row2Top;     // synonym tiles
    int caption1Top; // captions under the antonym tiles
    int caption2Top; // captions under the synonym tiles
    int tileLeft;    // first tile of each row
    int volumeLeft;  // the volume label, 30 pixels from the right edge
};
ChooserPlaces chooserPlaces(int width, int height, int captionHeight, int volumeLabelWidth);
inline constexpr int tileWidth = 130;
inline constexpr int tileHeight = 102;
inline constexpr int tileStep = 225;

// The rows of a list: three entries a row, then one row with what is left
// (the last entry alone, or the last two).
QList<QList<int>> listRows(const VolumeRange &range);
// Left edge of a list row's first pair.
int listLeft(int windowWidth);
// The left label of a pair: the first word and "——", its last six characters.
QString listFirstText(const QString &first);
inline constexpr int listLeftWidth = 160;
inline constexpr int listRightWidth = 120;
inline constexpr int listPairGap = 20;
inline constexpr int listRowGap = 30;
