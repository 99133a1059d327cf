#pragma once
// A child's writing made from a character's stroke medians, for the benchmarks of
// the pad: the pen's points every few units along each median, with a random
// scaling, slant, rotation and shift of the whole character, a small shift of
// each stroke, jitter, and strokes starting or stopping a little early or late.
#include "pad/Strokes.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pad {

// A pen's points: every few units along the median, then distorted.
inline Strokes writeLikeAChild(const Strokes &medians, std::mt19937 &rng)
{
    std::uniform_real_distribution<double> scale(0.72, 1.0), aspect(0.88, 1.12), slant(-0.14, 0.14),
        turn(-0.09, 0.09), shift(-60, 60), lengthNoise(-0.12, 0.12);
    std::normal_distribution<double> jitter(0.0, 7.0), strokeShift(0.0, 12.0);
    const double s = scale(rng), a = aspect(rng), k = slant(rng), r = turn(rng);
    const double dx = shift(rng), dy = shift(rng);
    Strokes out;
    for (const Stroke &median : medians) {
        const int n = std::max(4, int(strokeLength(median) / 12.0));
        Stroke dense = resample(median, n);
        // Stroke-length noise: the pen starts or stops a little early or late.
        const double grow0 = lengthNoise(rng), grow1 = lengthNoise(rng);
        if (dense.size() >= 2) {
            const QPointF d0 = dense[0] - dense[1], d1 = dense.back() - dense[dense.size() - 2];
            const double len = strokeLength(median) / (n - 1);
            auto unit = [](QPointF v) {
                const double l = std::hypot(v.x(), v.y());
                return l > 0 ? v / l : QPointF();
            };
            dense.front() += unit(d0) * grow0 * len * (n - 1) * 0.5;
            dense.back() += unit(d1) * grow1 * len * (n - 1) * 0.5;
        }
        const QPointF offset(strokeShift(rng), strokeShift(rng));
        Stroke stroke;
        for (const QPointF &p : dense) {
            double x = p.x() - 500, y = p.y() - 500;
            x += k * y;
            const double rx = x * std::cos(r) - y * std::sin(r),
                         ry = x * std::sin(r) + y * std::cos(r);
            stroke.append(QPointF(500 + rx * s * a + dx + offset.x() + jitter(rng),
                                  500 + ry * s / a + dy + offset.y() + jitter(rng)));
        }
        out.append(stroke);
    }
    return out;
}

} // namespace pad
