/*
 * Builds a stroke-order animation from a glyph's SVG stroke outlines and median polylines in a
 * 1024-unit box. The first frame shows a grid with every stroke as a shadow. Then, for each
 * stroke, a filled copy of its outline at the mask depth clips a wide line placed beneath it along
 * a growing prefix of the median, one prefix per frame. When a stroke completes, mask and line are
 * removed and the stroke is placed in ink at its own depth. Finally the movie holds and stops.
 */
#include "StrokeOrderMovie.h"

#include "MovieWriter.h"

#include <cmath>

namespace platform::swfwriter {

namespace {

constexpr int kGridDepth = 1;
constexpr int kShadowDepth = 2;
constexpr int kInkDepth = 10;       // + stroke index: finished strokes
constexpr int kMaskDepth = 2000;    // the stroke being drawn, as a mask
constexpr int kBrushDepth = 2001;   // the pen's track under that mask
constexpr double kBrushWidth = 150; // in the 1024 box: wider than any stroke

int gridShape(MovieWriter &movie, const StrokeOrderStyle &st)
{
    // The 1-pixel inset keeps the 2-pixel border inside the stage.
    const double s = st.size, m = 1;
    Shape grid;
    grid.add(VectorPath::rectangle(QRectF(m, m, s - 2 * m, s - 2 * m)), st.paper,
             LineStyle{2, st.grid});
    VectorPath cross = VectorPath::polyline({{s / 2, m}, {s / 2, s - m}});
    // One path holds both centre lines as separate contours.
    cross.contours.push_back(VectorPath::polyline({{m, s / 2}, {s - m, s / 2}}).contours[0]);
    grid.add(cross, std::nullopt, LineStyle{1, st.grid});
    return movie.defineShape(grid);
}

} // namespace

std::vector<QPointF> polylinePrefix(const std::vector<QPointF> &points, double fraction)
{
    // Fewer than two points have no length and are returned unchanged.
    if (points.size() < 2)
        return points;
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    // For points (0,0), (3,0), (3,4) the total is 7, so fraction 0.5 leaves 3.5. The first segment
    // (3) is taken whole, leaving 0.5, and the prefix ends at (3, 0.5).
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    std::vector<QPointF> out{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - points[i - 1];
        const double len = std::hypot(d.x(), d.y());
        if (len >= left) {
            if (len > 0)
                out.push_back(points[i - 1] + d * (left / len));
            return out;
        }
        out.push_back(points[i]);
        left -= len;
    }
    return out;
}

QByteArray strokeOrderMovie(const StrokeOrderGlyph &glyph, const StrokeOrderStyle &st,
                            QString *error)
{
    // Each stroke needs a median of its own, since frames are built per stroke from both.
    if (glyph.strokes.size() != qsizetype(glyph.medians.size())) {
        if (error)
            *error = QStringLiteral("%1 strokes but %2 medians")
                         .arg(glyph.strokes.size())
                         .arg(glyph.medians.size());
        return {};
    }
    const double k = st.size / 1024.0;
    // k maps the 1024 box onto the stage. With yUp, y is flipped about 900: for size 256, k =
    // 0.25, so y 900 maps to 0 and y 0 maps to 225.
    const QTransform toStage =
        st.yUp ? QTransform(k, 0, 0, -k, 0, 900 * k) : QTransform::fromScale(k, k);
    std::vector<VectorPath> outlines;
    for (const QString &d : glyph.strokes) {
        QString why;
        const auto path = parseSvgPath(d, &why);
        // One unparsable stroke fails the whole movie and returns its parse message.
        if (!path) {
            if (error)
                *error = why;
            return {};
        }
        outlines.push_back(path->transformed(toStage));
    }
    MovieWriter movie(QSizeF(st.size, st.size), st.frameRate, st.paper);
    Timeline &root = movie.root();
    root.place(kGridDepth, gridShape(movie, st));
    Shape shadow;
    for (const VectorPath &o : outlines)
        shadow.add(o, st.shadow);
    // The shadow is placed only when there are strokes, so no empty shape is defined.
    if (!outlines.empty())
        root.place(kShadowDepth, movie.defineShape(shadow));
    root.showFrame();

    for (size_t i = 0; i < outlines.size(); ++i) {
        // The mask clips every depth up to kBrushDepth, so the wide line shows only inside this
        // stroke's outline.
        root.place(Placement{kMaskDepth, movie.defineShape(Shape().add(outlines[i], st.brush)),
                             QTransform(), std::nullopt, QString(), kBrushDepth});
        std::vector<QPointF> median;
        for (const QPointF &p : glyph.medians[i])
            median.push_back(toStage.map(p));
        for (int f = 1; f <= st.framesPerStroke; ++f) {
            const auto track = polylinePrefix(median, double(f) / st.framesPerStroke);
            // The previous, shorter track is removed before the longer one takes the same depth.
            if (f > 1)
                root.remove(kBrushDepth);
            root.place(kBrushDepth,
                       movie.defineShape(Shape().add(VectorPath::polyline(track), std::nullopt,
                                                     LineStyle{kBrushWidth * k, st.brush})));
            root.showFrame();
        }
        root.remove(kBrushDepth).remove(kMaskDepth);
        // Each finished stroke gets its own depth from kInkDepth up, so earlier strokes stay
        // visible.
        root.place(kInkDepth + int(i), movie.defineShape(Shape().add(outlines[i], st.ink)));
    }
    // holdFrames includes the final stop frame: 12 gives 11 plain frames plus the stop frame.
    root.showFrames(std::max(0, st.holdFrames - 1));
    root.actions(Actions().stop()).showFrame();
    return movie.toSwf();
}

} // namespace platform::swfwriter
