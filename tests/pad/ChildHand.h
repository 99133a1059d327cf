#pragma once
// A child's hand for the pad's tests: the stroke medians of a character written
// the way one child places a character in the box.
#include "pad/Strokes.h"

#include <algorithm>
#include <cmath>

namespace pad {

// How a child places a character in the box: smaller or larger about the box's
// middle, shifted, slanted.
struct Hand
{
    double scale{1};
    QPointF shift;
    double slant{0};
};

// The medians as that child writes them: a point every 12 units, each a little
// off the line (a wobble of a few units, the same for the same stroke).
inline Strokes writeWith(const Hand &hand, const Strokes &medians)
{
    Strokes out;
    for (qsizetype s = 0; s < medians.size(); ++s) {
        const int n = std::max(4, int(strokeLength(medians[s]) / 12));
        Stroke stroke;
        int i = 0;
        for (const QPointF &p : resample(medians[s], n)) {
            const double x = p.x() - 500 + hand.slant * (p.y() - 500), y = p.y() - 500;
            const QPointF wobble(5 * std::sin(1.7 * i + s), 5 * std::cos(2.3 * i + s));
            stroke.append(QPointF(500, 500) + QPointF(x, y) * hand.scale + hand.shift + wobble);
            ++i;
        }
        out.append(stroke);
    }
    return out;
}

} // namespace pad
