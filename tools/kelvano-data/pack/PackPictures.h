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
// (a tree), "shui" (water); "book" (an open book); and the scenes of 看图写话.
// Unknown names give a null image.
QImage testPicture(const QString &name);
// Scenes of people doing something, 320 x 200: "kite" (flying a kite), "planting"
// (planting a tree), "football", "umbrella" (two children under one umbrella in
// the rain), "snowman", "cleaning" (sweeping the classroom, wiping the window),
// "helping" (a child leading an old woman over a crossing), "reading" (an older
// child reading to a younger one on a bench). Unknown names give a null image.
QImage scenePicture(const QString &name);

} // namespace pack
