#pragma once
// A written character: strokes in writing order, each a list of points in a
// 1000 × 1000 box, y downwards.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

namespace pad {

using Stroke = QList<QPointF>;
using Strokes = QList<Stroke>;

inline constexpr double boxSize = 1000.0;

// Reads JSON [[[x, y], ...], ...]; empty strokes are dropped. On a malformed
// text: nothing, and the reason in error.
Strokes readStrokesJson(const QByteArray &json, QString *error = nullptr);
QByteArray writeStrokesJson(const Strokes &strokes);

// The stroke resampled to n points evenly spaced along its length.
Stroke resample(const Stroke &stroke, int n);
double strokeLength(const Stroke &stroke);

} // namespace pad
