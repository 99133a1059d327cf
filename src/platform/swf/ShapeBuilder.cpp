// From styled edges to painter paths, and the in-between shapes of morphs.
#include "SwfShape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace platform::swf {
namespace {

// a is the start, b the end and c the control point. For straight segments c holds the midpoint,
// and addSegment does not use it.
struct Segment
{
    QPointF a, c, b;
    bool curve;
};

// Points are matched at 1/8 twip; far-off coordinates of damaged shapes saturate.
quint32 keyPart(double v)
{
    const double scaled = std::round(v * 8);
    // NaN fails comparison with itself and maps to 0. A finite value rounds to eighths: 10.06
    // gives round(80.48) = 80.
    if (!(scaled == scaled))
        return 0;
    return quint32(qint32(std::clamp(scaled, -2147483648.0, 2147483647.0)));
}

quint64 key(const QPointF &p)
{
    // x fills the high 32 bits and y the low 32 bits, so points rounding to the same eighth of a
    // twip share a key.
    return (quint64(keyPart(p.x())) << 32) | keyPart(p.y());
}

void addSegment(QPainterPath &path, const Segment &s)
{
    if (s.curve)
        path.quadTo(s.c, s.b);
    else
        path.lineTo(s.b);
}

// Contours whose boxes meet stay in one path (holes need their outline); apart
// they are filled separately, which the rasteriser does faster than one
// sprawling path.
std::vector<QPainterPath> group(std::vector<QPainterPath> contours, Qt::FillRule rule)
{
    // Past 64 contours, box grouping is skipped and all contours go into one path, which bounds
    // the pairwise box search.
    constexpr size_t MaxGrouped = 64;
    if (contours.size() > MaxGrouped) {
        QPainterPath all;
        all.setFillRule(rule);
        for (const QPainterPath &c : contours)
            all.addPath(c);
        return {all};
    }
    std::vector<QPainterPath> groups;
    std::vector<QRectF> boxes;
    for (QPainterPath &c : contours) {
        const QRectF box = c.controlPointRect();
        size_t g = 0;
        // A contour joins the first group whose accumulated box meets its own. Groups are never
        // merged, so a contour bridging two groups joins only the first.
        while (g < groups.size() && !boxes[g].intersects(box))
            ++g;
        if (g == groups.size()) {
            groups.push_back(std::move(c));
            boxes.push_back(box);
        } else {
            groups[g].addPath(c);
            boxes[g] |= box;
        }
    }
    return groups;
}

// Links the segments of one fill into contours: each contour follows the
// segment that starts where the last one ended, and closes when it comes back.
std::vector<QPainterPath> chain(const std::vector<Segment> &segs, Qt::FillRule rule)
{
    std::vector<QPainterPath> contours;
    // Indices are pushed in reverse, so back() yields the lowest index first and chaining prefers
    // segments in their original order.
    std::unordered_map<quint64, std::vector<size_t>> byStart;
    for (size_t i = segs.size(); i-- > 0;)
        byStart[key(segs[i].a)].push_back(i);
    std::vector<bool> used(segs.size(), false);
    // Returns an unused segment starting at key k, or -1. Used entries are popped lazily as they
    // reach the back.
    auto takeFrom = [&](quint64 k) -> long {
        auto it = byStart.find(k);
        if (it == byStart.end())
            return -1;
        auto &list = it->second;
        while (!list.empty() && used[list.back()])
            list.pop_back();
        if (list.empty())
            return -1;
        const size_t i = list.back();
        list.pop_back();
        return long(i);
    };
    for (size_t first = 0; first < segs.size(); ++first) {
        if (used[first])
            continue;
        used[first] = true;
        const quint64 startKey = key(segs[first].a);
        QPainterPath &path = contours.emplace_back();
        path.setFillRule(rule);
        path.moveTo(segs[first].a);
        addSegment(path, segs[first]);
        quint64 end = key(segs[first].b);
        // A contour stops at its start or when no segment continues it; closeSubpath then closes
        // an open chain with a straight line.
        while (end != startKey) {
            const long next = takeFrom(end);
            if (next < 0)
                break;
            used[size_t(next)] = true;
            addSegment(path, segs[size_t(next)]);
            end = key(segs[size_t(next)].b);
        }
        path.closeSubpath();
    }
    return group(std::move(contours), rule);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Rounds to nearest: mixing 0 and 255 at t = 0.5 gives 128.
    auto m = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QPointF mix(const QPointF &a, const QPointF &b, double t)
{
    return a + (b - a) * t;
}

QTransform mix(const QTransform &a, const QTransform &b, double t)
{
    auto m = [t](double x, double y) { return x + (y - x) * t; };
    return QTransform(m(a.m11(), b.m11()), m(a.m12(), b.m12()), m(a.m21(), b.m21()),
                      m(a.m22(), b.m22()), m(a.dx(), b.dx()), m(a.dy(), b.dy()));
}

// Kind, bitmap and other fields come from a. Stops are mixed pairwise only up to the shorter list,
// and any extra stops of a stay as they are.
FillStyle mix(const FillStyle &a, const FillStyle &b, double t)
{
    FillStyle f = a;
    f.color = mix(a.color, b.color, t);
    f.matrix = mix(a.matrix, b.matrix, t);
    for (size_t i = 0; i < f.stops.size() && i < b.stops.size(); ++i) {
        f.stops[i].first = a.stops[i].first + (b.stops[i].first - a.stops[i].first) * t;
        f.stops[i].second = mix(a.stops[i].second, b.stops[i].second, t);
    }
    return f;
}

} // namespace

void buildShapePaths(Shape &shape)
{
    // Ordered maps make fill and stroke paths come out sorted by style index.
    std::map<int, std::vector<Segment>> perFill;
    std::map<int, QPainterPath> perLine;
    for (const StyledEdge &e : shape.edges) {
        const QPointF c = e.curve ? e.control : (e.from + e.to) / 2;
        // Edges bounding fill1 keep their direction and edges bounding fill0 are reversed, so all
        // segments of one fill share an orientation and chain end to start.
        if (e.fill1 >= 0)
            perFill[e.fill1].push_back({e.from, c, e.to, e.curve});
        if (e.fill0 >= 0)
            perFill[e.fill0].push_back({e.to, c, e.from, e.curve});
        if (e.line >= 0) {
            QPainterPath &p = perLine[e.line];
            // A new subpath starts only when the edge does not continue from the stroke's current
            // point.
            if (p.elementCount() == 0 || p.currentPosition() != e.from)
                p.moveTo(e.from);
            addSegment(p, {e.from, c, e.to, e.curve});
        }
    }
    const Qt::FillRule rule = shape.nonZero ? Qt::WindingFill : Qt::OddEvenFill;
    shape.fillPaths.clear();
    shape.strokePaths.clear();
    for (auto &[style, segs] : perFill)
        for (QPainterPath &p : chain(segs, rule))
            shape.fillPaths.push_back({style, std::move(p)});
    for (auto &[style, path] : perLine)
        shape.strokePaths.push_back({style, std::move(path)});
}

Shape morphShapeAt(const MorphShape &m, double t)
{
    Shape s;
    // t is clamped to [0, 1], so values outside the range give the start or end shape.
    t = std::clamp(t, 0.0, 1.0);
    s.bounds = QRectF(mix(m.startBounds.topLeft(), m.endBounds.topLeft(), t),
                      mix(m.startBounds.bottomRight(), m.endBounds.bottomRight(), t));
    // Fill styles missing from the end list keep their start values; line styles below are treated
    // the same way.
    for (size_t i = 0; i < m.startFills.size(); ++i)
        s.fills.push_back(i < m.endFills.size() ? mix(m.startFills[i], m.endFills[i], t)
                                                : m.startFills[i]);
    for (size_t i = 0; i < m.startLines.size(); ++i) {
        LineStyle l = m.startLines[i];
        if (i < m.endLines.size()) {
            l.width += (m.endLines[i].width - l.width) * t;
            l.color = mix(l.color, m.endLines[i].color, t);
        }
        s.lines.push_back(l);
    }
    // Start and end edges pair up in order; a straight edge against a curve
    // is taken as a curve with its control point in the middle.
    const bool paired = m.endEdges.size() == m.startEdges.size();
    for (size_t i = 0; i < m.startEdges.size(); ++i) {
        StyledEdge e = m.startEdges[i];
        if (paired) {
            const StyledEdge &b = m.endEdges[i];
            const QPointF ca = e.curve ? e.control : (e.from + e.to) / 2;
            const QPointF cb = b.curve ? b.control : (b.from + b.to) / 2;
            // If either side is curved the result is a curve; a straight side contributes its
            // midpoint as the control, so a straight pair stays straight.
            e.curve = e.curve || b.curve;
            e.from = mix(e.from, b.from, t);
            e.to = mix(e.to, b.to, t);
            e.control = mix(ca, cb, t);
        }
        s.edges.push_back(e);
    }
    buildShapePaths(s);
    return s;
}

} // namespace platform::swf
