#pragma once
// A wheel turn against a scroll bar, to hold a window's scrolling to what the
// toolkit's own scroll areas do (direction and step).
class QScrollBar;
class QWidget;

// How far one wheel event of delta (eighths of a degree) over target moves bar,
// the bar starting at 1000; inverted: the desktop's natural scrolling.
int wheelMoves(QWidget *target, QScrollBar *bar, int delta, bool inverted);

// The same turn over a scroll area of the toolkit's own (5000 pixels of content
// in a 400 × 300 view): what the window's paper should do.
int plainScrollAreaMoves(int delta, bool inverted);
