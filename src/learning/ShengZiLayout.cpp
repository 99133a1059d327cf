/*
 * Pure integer arithmetic for the new-character table: each helper takes a count, a choice or a
 * pixel width and returns a record prefix, a row count, a cell size, a font size or a list width.
 */
#include "learning/ShengZiLayout.h"

QString tableUnitPrefix(const QString &volume, int k)
{
    if (k <= 0)
        return QStringLiteral("lesson");
    return QStringLiteral("lesson") + QString::number(volume == QLatin1String("1") ? k + 1 : k);
}

int tableRows(int n)
{
    return n <= 0 ? 0 : (n + 9) / 10;
}

int tableColumnWidth(int gridWidth)
{
    return (gridWidth - 40) / 10;
}

int tableShowFontSize(int columnWidth)
{
    return columnWidth / 2;
}

int tableResizeFontSize(int columnWidth)
{
    return columnWidth * 14 / 25;
}

int tableListWidth(int windowWidth)
{
    return (windowWidth - 768) / 5 + 190;
}
