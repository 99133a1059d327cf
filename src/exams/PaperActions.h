#pragma once
// Answering a built paper from text lines, through the controls themselves (a
// click on a radio, text set in a field, an item chosen in a list), so that their
// own handlers run. Used by kelvano-data mark and the tests.
//
//   N choose X | N tick X | N type K TEXT | N mark K √ | N click I | N clear | N strike D
#include <QString>

class PaperBuilder;

// Applies one line; returns an empty string, or what is wrong with the line.
QString applyAction(PaperBuilder &paper, const QString &line);
