#pragma once
// The arithmetic of the new-character table: which records a choice of the unit
// list shows, and how the ten-column grid is sized.
#include <QString>

// Element prefix of choice k of the unit list of volume ("1" ... "12"): 0 is the
// whole volume; volume 1's list leaves out its first unit (the pinyin unit).
QString tableUnitPrefix(const QString &volume, int k);
// Rows for n characters, ten to a row.
int tableRows(int n);
// Width (and height) of a cell of a grid gridWidth pixels wide.
int tableColumnWidth(int gridWidth);
// Font size of the characters when the table opens and after a resize.
int tableShowFontSize(int columnWidth);
int tableResizeFontSize(int columnWidth);
// Width of the unit list for a window windowWidth pixels wide.
int tableListWidth(int windowWidth);
