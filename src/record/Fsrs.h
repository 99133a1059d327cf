#pragma once
// The review scheduler: FSRS-6, the Free Spaced Repetition Scheduler of the
// open-spaced-repetition project, written from its published description of the
// algorithm ("The Algorithm", FSRS-6 section, of the fsrs4anki wiki, and the
// formula notes of ts-fsrs) with the 21 published default weights and a desired
// retention of 0.9. Pure arithmetic: no widgets, no SQL, no clock.
//
// Days are whole calendar days (Julian day numbers of the child's local dates): a
// child reviews a card on a day, not at a minute, so the scheduler has no learning
// steps in minutes. A review on the same day as the last one uses the short-term
// formula. A right answer counts as Good, a wrong one as Again.
#include <QtGlobal>
#include <array>

enum class CardState : int { New = 0, Learning = 1, Review = 2, Relearning = 3 };
enum class Grade : int { Again = 1, Good = 3 };

// What the scheduler knows of one card.
struct Memory
{
    CardState state{CardState::New};
    double stability{0.0};  // days until the chance of recall falls to 90 %
    double difficulty{0.0}; // 1 (easy) ... 10 (hard)
    qint64 lastDay{0};      // day of the last review
    qint64 dueDay{0};       // day the card is due again
    int reviews{0};
    int lapses{0}; // wrong answers after the first
};

class Fsrs
{
public:
    using Weights = std::array<double, 21>;
    // w0 ... w20 as published for FSRS-6.
    static constexpr Weights defaultWeights{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                            0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                            1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double defaultRetention = 0.9;
    static constexpr int maximumInterval = 36500; // days

    explicit Fsrs(const Weights &weights = defaultWeights, double retention = defaultRetention);

    // The card after an answer on day. A new card takes its first memory from the
    // grade; a day before the last review counts as the same day.
    Memory review(const Memory &card, Grade grade, qint64 day) const;

    // The chance of recall t days after the last review: (1 + factor·t/S)^(−w20).
    double retrievability(double elapsedDays, double stability) const;
    // Whole days until the chance of recall falls to the desired retention:
    // S/factor · (r^(−1/w20) − 1), rounded, at least 1 and at most maximumInterval.
    int interval(double stability) const;

    // The formulas one by one (G is 1 for Again, 3 for Good).
    double initialStability(Grade grade) const;   // S0(G) = w[G−1]
    double initialDifficulty(double grade) const; // D0(G) = w4 − e^(w5·(G−1)) + 1
    double nextDifficulty(double difficulty, Grade grade) const;
    double recallStability(double difficulty, double stability, double recall) const;
    double forgetStability(double difficulty, double stability, double recall) const;
    double sameDayStability(double stability, Grade grade) const;

private:
    Weights m_w;
    double m_retention;
    double m_factor;
};
