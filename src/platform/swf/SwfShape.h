#pragma once
// Vector shapes as read from DefineShape and DefineMorphShape: style tables
// and edges, and the painter paths built from them for drawing.
#include "SwfTypes.h"

#include <QImage>
#include <QPainterPath>
#include <utility>
#include <vector>

namespace platform::swf {

struct FillStyle
{
    enum Kind { Solid, Linear, Radial, Focal, Bitmap };
    Kind kind = Solid;
    QColor color = Qt::black;
    std::vector<std::pair<double, QColor>> stops; // ratio 0..1, colour
    int spread = 0;                               // 0 pad, 1 reflect, 2 repeat
    bool linearRgb = false;                       // colours blend in linear light
    double focal = 0;                             // focal point, -1..1
    QTransform matrix;                            // gradient or bitmap space -> shape space
    int bitmapId = 0;
    bool repeat = true;
    bool smooth = true;
};

struct LineStyle
{
    double width = 20; // twips
    QColor color = Qt::black;
    bool hasFill = false;
    FillStyle fill;
    int startCap = 0; // 0 round, 1 none, 2 square
    int join = 0;     // 0 round, 1 bevel, 2 miter
    double miter = 3;
    bool noHScale = false, noVScale = false;
};

// One edge with the styles in force when it was read (indices into the
// shape's flattened style tables, -1 for none).
struct StyledEdge
{
    int fill0 = -1, fill1 = -1, line = -1;
    QPointF from, control, to;
    bool curve = false;
};

struct FillPath
{
    int style;
    QPainterPath path;
};

struct StrokePath
{
    int style;
    QPainterPath path;
};

struct Shape
{
    QRectF bounds;
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    std::vector<StyledEdge> edges;
    bool nonZero = false;
    // Built by buildShapePaths():
    std::vector<FillPath> fillPaths;
    std::vector<StrokePath> strokePaths;
};

// Joins the edges of each fill style into closed contours and the edges of
// each line style into strokes.
void buildShapePaths(Shape &shape);

struct MorphShape
{
    QRectF startBounds, endBounds;
    std::vector<FillStyle> startFills, endFills;
    std::vector<LineStyle> startLines, endLines;
    std::vector<StyledEdge> startEdges, endEdges;
};

// The shape at ratio t (0 = start, 1 = end), paths built.
Shape morphShapeAt(const MorphShape &morph, double t);

} // namespace platform::swf
