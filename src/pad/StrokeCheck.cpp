#include "pad/StrokeCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pad {
namespace {

constexpr int samples = 16;
const QPointF boxCentre(boxSize / 2, boxSize / 2);

// The leniency, in the 1000 box. A stroke is near enough when what is left of
// it after the allowed placement is within tolerance = base + share × its length.
struct Leniency
{
    double base;
    double share;
    double minScale, maxScale; // of the stroke's size against the expected one
    double reach;              // how far its middle may sit from where it belongs
};
// Nothing placed yet: the child may write the whole character smaller or larger
// and off the middle of the box.
constexpr Leniency firstStroke{30, 0.1, 0.55, 1.3, 90};
// Placed by the strokes before it, once they hold placingInk units of ink: a dot
// or two say little about where the rest goes, so below that the leniency lies
// between the two.
constexpr Leniency laterStroke{30, 0.1, 0.65, 1.4, 45};
constexpr double placingInk = 400;
// How far a whole character may shrink or grow about the box's middle before the
// first stroke places it.
constexpr double minCharacterScale = 0.6, maxCharacterScale = 1.2;
// The spread (in box units) below which the strokes accepted say little about
// the child's scale and slant: those stay near a uniform scale, then near 1.
constexpr double scaleSpread = 60, skewSpread = 40;
// A stroke far nearer to another stroke of the character than to the expected
// one is that other stroke, drawn out of order.
constexpr double otherStrokeMargin = 0.5;

double hypot(QPointF v)
{
    return std::hypot(v.x(), v.y());
}
double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

using Points = std::array<QPointF, samples>;

Points sampled(const Stroke &stroke)
{
    const Stroke r = resample(stroke, samples);
    Points out{};
    std::copy(r.begin(), r.end(), out.begin());
    return out;
}

QPointF mean(const Points &p)
{
    QPointF sum;
    for (const QPointF &q : p)
        sum += q;
    return sum / samples;
}

// Where the child puts the character: an affine map from the medians' box to the
// writing, fitted to the strokes accepted so far.
struct Placement
{
    double a{1}, b{0}, c{0}, d{1};
    QPointF t;
    QPointF map(QPointF p) const
    {
        return QPointF(a * p.x() + b * p.y() + t.x(), c * p.x() + d * p.y() + t.y());
    }
};

Placement place(const Strokes &medians, const Strokes &accepted)
{
    Placement out;
    const qsizetype n = std::min(medians.size(), accepted.size());
    if (n == 0)
        return out;
    std::vector<QPointF> from, to;
    for (qsizetype i = 0; i < n; ++i) {
        const Points p = sampled(medians[i]), q = sampled(accepted[i]);
        from.insert(from.end(), p.begin(), p.end());
        to.insert(to.end(), q.begin(), q.end());
    }
    QPointF pm, qm;
    for (size_t i = 0; i < from.size(); ++i) {
        pm += from[i];
        qm += to[i];
    }
    const double count = double(from.size());
    pm /= count;
    qm /= count;
    // First a uniform scale, drawn towards 1 where the strokes are small; then
    // the full map, drawn towards that scale where they do not tell it.
    double pp = 0, pq = 0, xx = 0, xy = 0, yy = 0, ux = 0, uy = 0, vx = 0, vy = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        const QPointF p = from[i] - pm, q = to[i] - qm;
        pp += dot(p, p);
        pq += dot(p, q);
        xx += p.x() * p.x();
        xy += p.x() * p.y();
        yy += p.y() * p.y();
        ux += q.x() * p.x();
        uy += q.x() * p.y();
        vx += q.y() * p.x();
        vy += q.y() * p.y();
    }
    const double lambda = count * scaleSpread * scaleSpread;
    const double s = std::clamp((pq + lambda) / (pp + lambda), 0.5, 1.5);
    const double mu = count * skewSpread * skewSpread;
    // A = (Cqp + mu s I)(Cpp + mu I)^-1
    const double m11 = xx + mu, m12 = xy, m22 = yy + mu;
    const double det = m11 * m22 - m12 * m12;
    const double i11 = m22 / det, i12 = -m12 / det, i22 = m11 / det;
    const double q11 = ux + mu * s, q12 = uy, q21 = vx, q22 = vy + mu * s;
    out.a = q11 * i11 + q12 * i12;
    out.b = q11 * i12 + q12 * i22;
    out.c = q21 * i11 + q22 * i12;
    out.d = q21 * i12 + q22 * i22;
    out.t = qm - QPointF(out.a * pm.x() + out.b * pm.y(), out.c * pm.x() + out.d * pm.y());
    return out;
}

// The drawn stroke against one placed median, in tolerances: the shape left over
// once the drawn stroke's size (within bounds) is allowed for, plus how far its
// middle lies beyond reach of where the median's middle may be.
double compare(const Points &drawn, const Points &median, double medianLength, bool placed,
               const Leniency &l)
{
    const QPointF dm = mean(drawn), mm = mean(median);
    double pq = 0, pp = 0;
    for (int i = 0; i < samples; ++i) {
        const QPointF p = median[i] - mm;
        pq += dot(p, drawn[i] - dm);
        pp += dot(p, p);
    }
    const double s = pp > 0 ? std::clamp(pq / pp, l.minScale, l.maxScale) : 1.0;
    double shape = 0;
    for (int i = 0; i < samples; ++i)
        shape += hypot(drawn[i] - dm - (median[i] - mm) * s);
    shape /= samples;
    // Where the middle may be: the median's middle, or (nothing placed yet) that
    // middle as a smaller or larger character would have it.
    double off = hypot(dm - mm);
    if (!placed) {
        const QPointF from = boxCentre + (mm - boxCentre) * minCharacterScale,
                      to = boxCentre + (mm - boxCentre) * maxCharacterScale, along = to - from;
        const double len2 = dot(along, along);
        const double k = len2 > 0 ? std::clamp(dot(dm - from, along) / len2, 0.0, 1.0) : 0.0;
        off = hypot(dm - (from + along * k));
    }
    const double excess = std::max(0.0, off - l.reach);
    return (shape + excess) / (l.base + l.share * medianLength);
}

} // namespace

StrokeJudgement judgeStroke(const Strokes &medians, const Strokes &accepted, const Stroke &drawn)
{
    StrokeJudgement out;
    const int n = int(medians.size());
    const int k = int(std::min(accepted.size(), medians.size()));
    out.expected = k < n ? k : -1;
    out.distance = std::numeric_limits<double>::infinity();
    double left = boxSize, right = -boxSize, top = boxSize, bottom = -boxSize;
    for (const QPointF &p : drawn) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    if (drawn.isEmpty() || (strokeLength(drawn) < smallestStroke &&
                            std::hypot(right - left, bottom - top) < smallestStroke)) {
        out.verdict = StrokeVerdict::TooSmall;
        return out;
    }
    const Placement placement = place(medians, accepted);
    const bool placed = k > 0;
    double ink = 0;
    for (int i = 0; i < k; ++i)
        ink += strokeLength(accepted[i]);
    const double w = placed ? std::min(1.0, ink / placingInk) : 0.0;
    const auto mix = [w](double first, double later) { return first + (later - first) * w; };
    const Leniency leniency{
        mix(firstStroke.base, laterStroke.base), mix(firstStroke.share, laterStroke.share),
        mix(firstStroke.minScale, laterStroke.minScale),
        mix(firstStroke.maxScale, laterStroke.maxScale), mix(firstStroke.reach, laterStroke.reach)};
    const Points d = sampled(drawn);
    Points reversed;
    std::reverse_copy(d.begin(), d.end(), reversed.begin());
    // Forward and backward distance to every stroke of the character.
    double nearest = std::numeric_limits<double>::infinity();
    double forwardK = nearest, backwardK = nearest, otherForward = nearest;
    int nearestStroke = -1, otherStroke = -1;
    for (int j = 0; j < n; ++j) {
        Stroke mapped;
        mapped.reserve(medians[j].size());
        for (const QPointF &p : medians[j])
            mapped.append(placement.map(p));
        const Points m = sampled(mapped);
        const double length = strokeLength(mapped);
        const double forward = compare(d, m, length, placed, leniency);
        const double backward = compare(reversed, m, length, placed, leniency);
        if (j == k) {
            forwardK = forward;
            backwardK = backward;
        } else if (forward < otherForward) {
            otherForward = forward;
            otherStroke = j;
        }
        if (std::min(forward, backward) < nearest) {
            nearest = std::min(forward, backward);
            nearestStroke = j;
        }
    }
    out.resembled = nearest <= 1 ? nearestStroke : -1;
    if (k >= n) {
        out.verdict = StrokeVerdict::Extra;
        return out;
    }
    out.distance = forwardK;
    if (forwardK <= 1 && forwardK <= backwardK && otherForward >= forwardK * otherStrokeMargin) {
        out.verdict = StrokeVerdict::Right;
        out.resembled = k;
    } else if (backwardK <= 1 && backwardK < forwardK &&
               (otherForward > 1 || otherForward >= backwardK * otherStrokeMargin)) {
        out.verdict = StrokeVerdict::Backwards;
        out.resembled = k;
    } else if (otherForward <= 1) {
        out.verdict = StrokeVerdict::WrongOrder;
        out.resembled = otherStroke;
    } else {
        out.verdict = StrokeVerdict::Unlike;
    }
    return out;
}

CharacterCheck::CharacterCheck(const Strokes &medians)
    : m_medians(medians), m_mistakes(medians.size(), 0)
{
}

StrokeJudgement CharacterCheck::add(const Stroke &drawn)
{
    const StrokeJudgement j = judgeStroke(m_medians, m_accepted, drawn);
    switch (j.verdict) {
    case StrokeVerdict::Right:
        m_accepted.append(drawn);
        break;
    case StrokeVerdict::TooSmall:
        break;
    case StrokeVerdict::Extra:
        ++m_extra;
        break;
    case StrokeVerdict::WrongOrder:
    case StrokeVerdict::Backwards:
    case StrokeVerdict::Unlike:
        ++m_mistakes[j.expected];
        break;
    }
    return j;
}

int CharacterCheck::rightFirstTime() const
{
    int right = 0;
    for (int i = 0; i < next(); ++i)
        right += m_mistakes[i] == 0;
    return right;
}

bool CharacterCheck::hintDue() const
{
    return !complete() && m_mistakes[next()] >= missesBeforeHint;
}

CharacterVerdict CharacterCheck::verdict() const
{
    if (!complete())
        return CharacterVerdict::Unfinished;
    return rightFirstTime() == strokeCount() && m_extra == 0 ? CharacterVerdict::Right
                                                             : CharacterVerdict::Mistakes;
}

QString verdictName(StrokeVerdict verdict)
{
    switch (verdict) {
    case StrokeVerdict::Right:
        return QStringLiteral("right");
    case StrokeVerdict::WrongOrder:
        return QStringLiteral("wrong order");
    case StrokeVerdict::Backwards:
        return QStringLiteral("backwards");
    case StrokeVerdict::Unlike:
        return QStringLiteral("unlike");
    case StrokeVerdict::TooSmall:
        return QStringLiteral("too small");
    case StrokeVerdict::Extra:
        return QStringLiteral("extra");
    }
    return {};
}

QString verdictName(CharacterVerdict verdict)
{
    switch (verdict) {
    case CharacterVerdict::Right:
        return QStringLiteral("right");
    case CharacterVerdict::Mistakes:
        return QStringLiteral("mistakes");
    case CharacterVerdict::Unfinished:
        return QStringLiteral("unfinished");
    }
    return {};
}

} // namespace pad
