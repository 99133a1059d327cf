#pragma once
// The pictures of the toolbar buttons and the catalog tree, drawn from the
// program's embedded SVG files.
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

// The picture of a toolbar button by its hint ("tbxkw", "zcxx", ...); an unknown
// hint gives a null icon.
QIcon toolbarIcon(const QString &hint);

// The three tree pictures: 0 a volume, 1 a unit, 2 a lesson.
const QList<QIcon> &treeIcons();

// The tree picture at an index of the catalog; out-of-range indices give none.
QIcon treeIcon(int index);

// A picture drawn by the program: draw paints on a transparent square of size x
// size logical pixels, antialiased, in the screen's own pixels.
QIcon drawnIcon(int size, const std::function<void(QPainter &)> &draw);
