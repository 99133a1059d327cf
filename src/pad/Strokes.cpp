/*
 * Reads and writes strokes as a JSON list of strokes, each a list of [x, y] pairs, and measures
 * and resamples strokes. Reading rejects the whole input at its first malformed stroke or point.
 * Writing rounds coordinates to integers, so a round trip drops fractions.
 */
#include "pad/Strokes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace pad {

Strokes readStrokesJson(const QByteArray &json, QString *error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    // Records the reason when an error string was passed and returns an empty list, so an empty
    // result also stands for failure.
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return Strokes();
    };
    if (parse.error != QJsonParseError::NoError)
        return fail(parse.errorString());
    if (!doc.isArray())
        return fail(QStringLiteral("not a list of strokes"));
    Strokes strokes;
    for (const QJsonValue &s : doc.array()) {
        if (!s.isArray())
            return fail(QStringLiteral("a stroke is not a list of points"));
        Stroke stroke;
        for (const QJsonValue &p : s.toArray()) {
            const QJsonArray xy = p.toArray();
            // A point must be an array of exactly two JSON numbers.
            if (!p.isArray() || xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
                return fail(QStringLiteral("a point is not [x, y]"));
            const double x = xy[0].toDouble(), y = xy[1].toDouble();
            if (!std::isfinite(x) || !std::isfinite(y))
                return fail(QStringLiteral("a point is not a number"));
            stroke.append(QPointF(x, y));
        }
        // Strokes with no points are dropped and do not count.
        if (!stroke.isEmpty())
            strokes.append(stroke);
    }
    return strokes;
}

QByteArray writeStrokesJson(const Strokes &strokes)
{
    QJsonArray all;
    for (const Stroke &s : strokes) {
        QJsonArray points;
        for (const QPointF &p : s)
            points.append(QJsonArray{qRound(p.x()), qRound(p.y())});
        all.append(points);
    }
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

double strokeLength(const Stroke &stroke)
{
    double length = 0;
    for (qsizetype i = 1; i < stroke.size(); ++i)
        length += std::hypot(stroke[i].x() - stroke[i - 1].x(), stroke[i].y() - stroke[i - 1].y());
    return length;
}

Stroke resample(const Stroke &stroke, int n)
{
    if (stroke.isEmpty() || n <= 0)
        return {};
    const double total = strokeLength(stroke);
    // A single point, zero total length or n == 1 gives n copies of the first point.
    if (stroke.size() == 1 || total <= 0 || n == 1)
        return Stroke(n, stroke.front());
    Stroke out;
    out.reserve(n);
    // Targets are evenly spaced along the path. For example, a length of 150 with n = 16 gives a
    // step of 10 and targets at 0, 10, …, 150.
    const double step = total / (n - 1);
    double walked = 0;
    qsizetype i = 1;
    out.append(stroke.front());
    for (int k = 1; k < n - 1; ++k) {
        const double target = k * step;
        while (i < stroke.size()) {
            const QPointF a = stroke[i - 1], b = stroke[i];
            const double seg = std::hypot(b.x() - a.x(), b.y() - a.y());
            // i and walked carry over between targets, so each segment is walked once. Zero-length
            // segments never produce a point.
            if (walked + seg >= target && seg > 0) {
                const double t = (target - walked) / seg;
                out.append(a + (b - a) * t);
                break;
            }
            walked += seg;
            ++i;
        }
        // If the segments run out before the target is reached, the last point stands in.
        if (i >= stroke.size())
            out.append(stroke.back());
    }
    // The end point is appended exactly, which brings the output to n points.
    out.append(stroke.back());
    return out;
}

} // namespace pad
