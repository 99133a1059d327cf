#pragma once
// Stroke-order movies: a character drawn stroke by stroke along its medians,
// finished strokes kept, about one second per stroke, over a faint outline of the
// whole character in a 田 grid. Frame 0 shows the empty grid and faint outline, so
// "go to frame 0 and play" replays the drawing; the last frame stops.
#include "SwfRecords.h"

#include <QByteArray>
#include <QPointF>
#include <QStringList>
#include <vector>

namespace platform::swfwriter {

struct StrokeOrderGlyph
{
    QStringList strokes;                       // outline of each stroke, SVG path data
    std::vector<std::vector<QPointF>> medians; // the pen's track along each stroke
};

struct StrokeOrderStyle
{
    double size{200}; // stage width and height in pixels
    double frameRate{12};
    int framesPerStroke{12}; // one second at 12 frames a second
    int holdFrames{6};       // still frames after the last stroke
    // Coordinates of the 1024 box with y pointing up and the baseline at 900, as the
    // hanzi-writer data has them; false for y pointing down from the top.
    bool yUp{true};
    Rgba paper{255, 255, 255};
    Rgba grid{230, 160, 160};
    Rgba shadow{221, 221, 221};
    Rgba ink{20, 20, 20};
    Rgba brush{200, 30, 30};
};

// The movie as SWF bytes; empty with error set when a stroke's path does not parse
// or the medians do not match the strokes.
QByteArray strokeOrderMovie(const StrokeOrderGlyph &glyph, const StrokeOrderStyle &style = {},
                            QString *error = nullptr);

// The same from the hanzi-writer data of one character: stroke outlines and medians.
inline QByteArray strokeOrderMovie(const QStringList &strokes,
                                   const std::vector<std::vector<QPointF>> &medians,
                                   QString *error = nullptr)
{
    return strokeOrderMovie(StrokeOrderGlyph{strokes, medians}, StrokeOrderStyle{}, error);
}

// The part of a polyline from its start to this fraction (0..1) of its length.
std::vector<QPointF> polylinePrefix(const std::vector<QPointF> &points, double fraction);

} // namespace platform::swfwriter
