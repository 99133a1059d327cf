#pragma once
// Outlines made of straight and quadratic edges, the only edges SWF shapes have.
// Read from SVG path data: M L H V C S Q T Z in both cases; cubic curves become
// quadratic ones within a tolerance; an elliptical arc (A) becomes a straight edge.
#include <QPointF>
#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

namespace platform::swfwriter {

struct Edge
{
    bool curve{false};
    QPointF control; // curve only
    QPointF end;
};

struct Contour
{
    QPointF start;
    std::vector<Edge> edges;
    bool closed{false};
};

struct VectorPath
{
    std::vector<Contour> contours;

    bool isEmpty() const { return contours.empty(); }
    VectorPath transformed(const QTransform &t) const;
    // A polyline through the points, not closed.
    static VectorPath polyline(const std::vector<QPointF> &points);
    static VectorPath rectangle(const QRectF &r);
    // Corners rounded by quadratic arcs of this radius.
    static VectorPath roundedRect(const QRectF &r, double radius);
    // A circle of four quadratic arcs per quarter (8 edges).
    static VectorPath circle(QPointF centre, double radius);
};

// Parses SVG path data; nullopt with error set on a syntax error.
std::optional<VectorPath> parseSvgPath(const QString &data, QString *error = nullptr);

// Appends quadratic edges approximating the cubic p0 c1 c2 p3 to the contour,
// each within tolerance of the curve.
void appendCubic(Contour &c, QPointF p0, QPointF c1, QPointF c2, QPointF p3,
                 double tolerance = 0.5);

} // namespace platform::swfwriter
