// FSRS-6 from its published formulas (see Fsrs.h for the source).
#include "record/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace {

// The floor keeps stability positive, because retrievability and interval divide by it and
// sameDayStability raises it to a negative power.
constexpr double minStability = 0.001;

// Difficulty is kept in the range 1 to 10.
double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

// A grade's numeric value serves as G in the formulas, and one less than it indexes the initial
// stabilities in w0 onwards; the code treats 3 as Good, where the difficulty change is zero.
int gradeValue(Grade grade)
{
    return static_cast<int>(grade);
}

} // namespace

Fsrs::Fsrs(const Weights &weights, double retention)
    : m_w(weights), m_retention(retention),
      // factor = 0.9^(−1/w20) − 1, so that R(S, S) = 0.9.
      m_factor(std::pow(0.9, -1.0 / weights[20]) - 1.0)
{
}

// Retrievability follows a power law: 1 at zero elapsed days and 0.9 when elapsed equals
// stability, given m_factor.
double Fsrs::retrievability(double elapsedDays, double stability) const
{
    return std::pow(1.0 + m_factor * elapsedDays / stability, -m_w[20]);
}

// Solves retrievability = m_retention for elapsed days, then rounds and clamps to 1 …
// maximumInterval. With a retention of 0.9 the interval equals the stability, so a stability of
// 0.3 becomes 1 day.
int Fsrs::interval(double stability) const
{
    const double days = stability / m_factor * (std::pow(m_retention, -1.0 / m_w[20]) - 1.0);
    return static_cast<int>(std::clamp(std::round(days), 1.0, double(maximumInterval)));
}

double Fsrs::initialStability(Grade grade) const
{
    // The first stability is w[G − 1], floored at minStability.
    return std::max(m_w[gradeValue(grade) - 1], minStability);
}

// D0(G) = w4 − e^(w5·(G − 1)) + 1, left unclamped. It takes a double so nextDifficulty can use
// D0(4) as its mean-reversion target.
double Fsrs::initialDifficulty(double grade) const
{
    return m_w[4] - std::exp(m_w[5] * (grade - 1.0)) + 1.0;
}

double Fsrs::nextDifficulty(double difficulty, Grade grade) const
{
    // ΔD = −w6·(G − 3), damped linearly towards 10: D' = D + ΔD·(10 − D)/9;
    // then mean reversion towards D0(4): D'' = w7·D0(4) + (1 − w7)·D'.
    const double delta = -m_w[6] * (gradeValue(grade) - 3);
    // The factor (10 − D)/9 shrinks changes near 10: at D = 10 the grade has no effect before mean
    // reversion.
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    return clampDifficulty(m_w[7] * initialDifficulty(4) + (1.0 - m_w[7]) * damped);
}

double Fsrs::recallStability(double d, double s, double r) const
{
    // S'r = S·(e^w8·(11 − D)·S^(−w9)·(e^(w10·(1 − R)) − 1) + 1); Good needs neither
    // the hard penalty w15 nor the easy bonus w16.
    return s * (std::exp(m_w[8]) * (11.0 - d) * std::pow(s, -m_w[9]) *
                    (std::exp(m_w[10] * (1.0 - r)) - 1.0) +
                1.0);
}

double Fsrs::forgetStability(double d, double s, double r) const
{
    // S'f = w11·D^(−w12)·((S + 1)^w13 − 1)·e^(w14·(1 − R)), never above
    // S / e^(w17·w18) (the short-term limit).
    const double longTerm = m_w[11] * std::pow(d, -m_w[12]) * (std::pow(s + 1.0, m_w[13]) - 1.0) *
                            std::exp(m_w[14] * (1.0 - r));
    // The result is floored at minStability even when both bounds are smaller.
    return std::max(std::min(longTerm, s / std::exp(m_w[17] * m_w[18])), minStability);
}

double Fsrs::sameDayStability(double s, Grade grade) const
{
    // S' = S·e^(w17·(G − 3 + w18))·S^(−w19), the increase at least 1 for Good.
    double increase = std::exp(m_w[17] * (gradeValue(grade) - 3 + m_w[18])) * std::pow(s, -m_w[19]);
    // For Good the multiplier is at least 1, so a same-day Good review never lowers stability;
    // other grades can lower it.
    if (grade == Grade::Good)
        increase = std::max(increase, 1.0);
    return std::max(s * increase, minStability);
}

// Only Good counts as a recall; any other grade is a lapse. A new card, or one with no positive
// stability, starts from the initial values and counts no lapse. Otherwise a same-day review and a
// later review update stability differently, and both update difficulty. Every path increments
// reviews and sets the due day from the new stability.
Memory Fsrs::review(const Memory &card, Grade grade, qint64 day) const
{
    Memory next = card;
    const bool right = grade == Grade::Good;
    if (card.state == CardState::New || card.stability <= 0.0) {
        next.stability = initialStability(grade);
        next.difficulty = clampDifficulty(initialDifficulty(gradeValue(grade)));
        next.state = right ? CardState::Review : CardState::Learning;
    } else {
        // A day earlier than lastDay is clamped to 0 elapsed days and takes the same-day path.
        const qint64 elapsed = std::max<qint64>(0, day - card.lastDay);
        if (elapsed == 0) {
            next.stability = sameDayStability(card.stability, grade);
        } else {
            const double r = retrievability(double(elapsed), card.stability);
            next.stability = right ? recallStability(card.difficulty, card.stability, r)
                                   : forgetStability(card.difficulty, card.stability, r);
        }
        next.difficulty = nextDifficulty(card.difficulty, grade);
        if (right)
            next.state = CardState::Review;
        else if (card.state == CardState::Review)
            next.state = CardState::Relearning;
        if (!right)
            ++next.lapses;
    }
    ++next.reviews;
    // lastDay never moves backwards, even for an earlier day, so the due day is counted from the
    // later of the two.
    next.lastDay = std::max(day, card.lastDay);
    next.dueDay = next.lastDay + interval(next.stability);
    return next;
}
