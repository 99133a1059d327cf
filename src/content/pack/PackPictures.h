#pragma once
// Pictures of the pack, drawn with Qt: the marks of the test papers and the
// backdrops of the matching game.
#include <QImage>
#include <QString>

namespace pack {

// The marks by file name: "dui", "cuo", "dsmall", "csmall", "hssmall",
// "hslarge", "nokey". Transparent; large marks fit the 105 x 105 mark box,
// small ones sit beside a blank field. Unknown names give a null image.
QImage markPicture(const QString &name);
// Matching-game backdrop n (1 ... 20): 800 x 600, a soft pattern under the cards.
QImage backdropPicture(int n);
// Pictures of the test papers, 160 x 160 on white: "ri" (the sun), "yue" (the
// moon), "shan" (hills), "yu" (a fish), "hua" (a flower), "niao" (a bird), "shu"
// (a tree), "shui" (water); "scene" (240 x 160: a house, a tree and the sun) and
// "book" (an open book). Unknown names give a null image.
QImage testPicture(const QString &name);

} // namespace pack
