/*
 * Builds and transforms outlines made only of straight and quadratic edges. The factory functions
 * each return a single contour: an open polyline, or a closed rectangle, rounded rectangle or
 * circle. transformed maps every stored point. appendCubic turns a cubic Bézier into quadratic
 * edges appended to an existing contour; the SVG parser relies on it for C and S.
 */
#include "VectorPath.h"

#include <QRectF>
#include <cmath>

namespace platform::swfwriter {

VectorPath VectorPath::transformed(const QTransform &t) const
{
    // Works on a copy. The control point is mapped for straight edges too; straight edges never
    // read it.
    VectorPath out = *this;
    for (Contour &c : out.contours) {
        c.start = t.map(c.start);
        for (Edge &e : c.edges) {
            e.control = t.map(e.control);
            e.end = t.map(e.end);
        }
    }
    return out;
}

VectorPath VectorPath::polyline(const std::vector<QPointF> &points)
{
    VectorPath p;
    // No points gives no contours, so isEmpty() is true; a single point gives a contour with no
    // edges.
    if (points.empty())
        return p;
    Contour c{points.front(), {}, false};
    for (size_t i = 1; i < points.size(); ++i)
        c.edges.push_back({false, {}, points[i]});
    p.contours.push_back(std::move(c));
    return p;
}

VectorPath VectorPath::rectangle(const QRectF &r)
{
    VectorPath p;
    // The last edge returns to topLeft, so the contour closes without relying on its closed flag.
    p.contours.push_back({r.topLeft(),
                          {{false, {}, r.topRight()},
                           {false, {}, r.bottomRight()},
                           {false, {}, r.bottomLeft()},
                           {false, {}, r.topLeft()}},
                          true});
    return p;
}

VectorPath VectorPath::roundedRect(const QRectF &r, double radius)
{
    // The radius is capped at half the shorter side. For a 100 × 40 rectangle with radius 30, q is
    // 20, so the side edges from t + 20 to b − 20 have zero length.
    const double q = std::min({radius, r.width() / 2, r.height() / 2});
    const double l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    VectorPath p;
    p.contours.push_back({QPointF(l + q, t),
                          {{false, {}, QPointF(rt - q, t)},
                           {true, QPointF(rt, t), QPointF(rt, t + q)},
                           {false, {}, QPointF(rt, b - q)},
                           {true, QPointF(rt, b), QPointF(rt - q, b)},
                           {false, {}, QPointF(l + q, b)},
                           {true, QPointF(l, b), QPointF(l, b - q)},
                           {false, {}, QPointF(l, t + q)},
                           {true, QPointF(l, t), QPointF(l + q, t)}},
                          true});
    return p;
}

VectorPath VectorPath::circle(QPointF centre, double radius)
{
    // Eight quadratic arcs of 45 degrees; the control point lies at r / cos(22.5°).
    VectorPath p;
    Contour c{centre + QPointF(radius, 0), {}, true};
    // Edge i ends at angle i · 45° on the circle; its control point sits at the mid-angle (i −
    // 0.5) · 45° at distance reach.
    const double step = M_PI / 4, reach = radius / std::cos(step / 2);
    for (int i = 1; i <= 8; ++i) {
        const double mid = step * (i - 0.5), end = step * i;
        c.edges.push_back({true, centre + QPointF(std::cos(mid), std::sin(mid)) * reach,
                           centre + QPointF(std::cos(end), std::sin(end)) * radius});
    }
    // The final end is set exactly to the start, so cos and sin rounding at 360° leaves no gap.
    c.edges.back().end = c.start;
    p.contours.push_back(std::move(c));
    return p;
}

// Appends edges only: p0 must already be the contour's current end point, since no edge to p0 is
// added.
void appendCubic(Contour &c, QPointF p0, QPointF c1, QPointF c2, QPointF p3, double tolerance)
{
    // The midpoint quadratic of a cubic piece is off by at most sqrt(3)/36 of
    // |p3 - 3 c2 + 3 c1 - p0|; that error falls with the cube of the piece count.
    const QPointF d = p3 - 3 * c2 + 3 * c1 - p0;
    const double error = std::hypot(d.x(), d.y()) * std::sqrt(3.0) / 36.0;
    // The error falls with the cube of the piece count, so pieces = ceil(cbrt(error / tolerance)),
    // clamped to 1..64. For example, error 4 with tolerance 0.5 gives a ratio of 8 and 2 pieces.
    // The 1e-6 floor keeps a zero tolerance from dividing by zero.
    const int pieces =
        std::clamp(int(std::ceil(std::cbrt(error / std::max(tolerance, 1e-6)))), 1, 64);
    auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
    };
    auto tangent = [&](double t) {
        const double u = 1 - t;
        return 3 * u * u * (c1 - p0) + 6 * u * t * (c2 - c1) + 3 * t * t * (p3 - c2);
    };
    for (int i = 0; i < pieces; ++i) {
        const double t0 = double(i) / pieces, t1 = double(i + 1) / pieces, h = t1 - t0;
        const QPointF a = at(t0), b = at(t1);
        // Sub-cubic control points from the tangents, then the midpoint quadratic.
        const QPointF s1 = a + tangent(t0) * (h / 3), s2 = b - tangent(t1) * (h / 3);
        const QPointF q = (3 * (s1 + s2) - (a + b)) / 4;
        // The last piece ends exactly at p3 rather than at the evaluated point, so the next edge
        // joins without a rounding gap.
        c.edges.push_back({true, q, i + 1 == pieces ? p3 : b});
    }
}

} // namespace platform::swfwriter
