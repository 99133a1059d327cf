#pragma once
// Placement of a control drawn on the 576 x 304 stage of the word-study movie,
// which is scaled to fit its host (width W, height H) and centred. Integer
// arithmetic throughout: every division drops the fraction.
#include <QRect>

struct StageBox
{
    int left; // stage units
    int top;
    int width;
    int height;
};

// The box placed over a host of w x h pixels, in host pixels.
QRect placeOnStage(int w, int h, const StageBox &box);

// The box the main window's resize gives the character movie.
inline constexpr StageBox resizeStrokeBox{29, 69, 195, 195};
