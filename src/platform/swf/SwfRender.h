#pragma once
// Draws the display list with QPainter: vectors at device resolution,
// colour transforms, clip-depth masks, morphs, text and bitmaps.
#include "SwfDisplay.h"

#include <QPainter>

namespace platform::swf {

class Player;

// Stage twips -> device pixels for scale "show all", centred in a viewport.
QTransform showAllTransform(const QRectF &frameRect, const QSizeF &viewport);

// Draws the movie's current frame; `stage` maps stage twips to the device.
// The background is not painted here.
void renderMovie(QPainter &painter, const Player &player, const QTransform &stage);

// Bounds of an object in its own coordinates (twips).
QRectF objectBounds(const DisplayObject *o);

} // namespace platform::swf
