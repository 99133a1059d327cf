// The scheduler against schedules worked out by hand from the published FSRS-6
// formulas and default weights (desired retention 0.9), and the mistake book's
// entry and leave rule.
#include "record/Fsrs.h"
#include "record/MistakeBook.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Step
{
    qint64 day; // the day the card is answered (the day it was due)
    bool right;
    double stability; // after the answer, worked out by hand
    double difficulty;
    qint64 due;
    bool inBook; // after the answer
};

struct Schedule
{
    const char *name;
    std::vector<Step> steps;
};

// Worked by hand: a right first answer gives S0(3) = w2 = 2.3065 and
// D0(3) = w4 − e^(2·w5) + 1 = 6.4133 − 5.2952 + 1 = 2.1181; due in round(S) days.
// Day 2: R = (1 + factor·2/2.3065)^(−w20) with factor = 0.9^(−1/w20) − 1 = 0.98035,
// R = 0.9095; S' = S·(e^w8·(11 − D)·S^(−w9)·(e^(w10·(1 − R)) − 1) + 1) = 10.9643.
// The wrong third answer (day 13, R = 0.8998): S'f = w11·D^(−w12)·((S + 1)^w13 − 1)·
// e^(w14·(1 − R)) = 1.5383 (below the limit S/e^(w17·w18) = 10.435), and
// D' = D + 2·w6·(10 − D)/9 = 7.3922 (mean reversion w7 = 0.001 towards D0(4)).
const Schedule schedules[] = {
    {"AlwaysRight",
     {{0, true, 2.3065, 2.1181, 2, false},
      {2, true, 10.9643, 2.1112, 13, false},
      {13, true, 46.2802, 2.1043, 59, false},
      {59, true, 162.8622, 2.0975, 222, false},
      {222, true, 497.4472, 2.0906, 719, false},
      {719, true, 1345.5288, 2.0837, 2065, false}}},
    {"WrongOnTheThirdReview",
     {{0, true, 2.3065, 2.1181, 2, false},
      {2, true, 10.9643, 2.1112, 13, false},
      {13, false, 1.5383, 7.3922, 15, true},
      // Right on day 15 counts (1), day 20 is less than a week later (not counted),
      // day 32 counts (2), day 60 counts (3): the card leaves the book.
      {15, true, 4.8763, 7.3801, 20, true},
      {20, true, 12.3117, 7.3679, 32, true},
      {32, true, 27.88, 7.3558, 60, true},
      {60, true, 59.4186, 7.3437, 119, false}}},
};

class Scheduled : public ::testing::TestWithParam<Schedule>
{
};

TEST_P(Scheduled, DueDatesAsWorkedOutByHand)
{
    const Fsrs fsrs;
    const qint64 start = 2461000; // any day: only differences count
    ReviewCard card;
    for (const Step &step : GetParam().steps) {
        card = MistakeBook::answer(fsrs, card, step.right, start + step.day);
        SCOPED_TRACE("day " + std::to_string(step.day));
        EXPECT_NEAR(card.memory.stability, step.stability, 5e-4);
        EXPECT_NEAR(card.memory.difficulty, step.difficulty, 5e-4);
        EXPECT_EQ(card.memory.dueDay - start, step.due);
        EXPECT_EQ(card.book.inBook, step.inBook);
    }
}

INSTANTIATE_TEST_SUITE_P(Fsrs6, Scheduled, ::testing::ValuesIn(schedules),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Fsrs6, ChanceOfRecallIsTheRetentionAfterStabilityDays)
{
    const Fsrs fsrs;
    for (double s : {0.5, 2.3065, 21.0, 400.0}) {
        EXPECT_NEAR(fsrs.retrievability(s, s), 0.9, 1e-12) << s;
        EXPECT_NEAR(fsrs.retrievability(0.0, s), 1.0, 1e-12) << s;
        EXPECT_LT(fsrs.retrievability(2 * s, s), 0.9) << s;
    }
}

TEST(Fsrs6, IntervalsAreWholeDaysWithinLimits)
{
    struct Row
    {
        double stability;
        int days;
    };
    const Fsrs fsrs;
    for (const Row &row : {Row{0.212, 1}, Row{1.49, 1}, Row{1.51, 2}, Row{46.2802, 46},
                           Row{1e6, Fsrs::maximumInterval}})
        EXPECT_EQ(fsrs.interval(row.stability), row.days) << row.stability;
    // A higher desired retention asks sooner: at 0.95, with w20 = 0.1542,
    // I = S/factor·(0.95^(−1/w20) − 1) = 0.4026·S.
    const Fsrs strict(Fsrs::defaultWeights, 0.95);
    EXPECT_EQ(strict.interval(100.0), 40);
}

TEST(Fsrs6, FirstAnswerWrongIsDueTheNextDayAndLearning)
{
    const Fsrs fsrs;
    const Memory m = fsrs.review(Memory{}, Grade::Again, 100);
    EXPECT_EQ(m.state, CardState::Learning);
    EXPECT_DOUBLE_EQ(m.stability, 0.212); // w0
    // D0(1) = w4 = 6.4133
    EXPECT_NEAR(m.difficulty, 6.4133, 1e-9);
    EXPECT_EQ(m.dueDay, 101);
    const Memory r = fsrs.review(m, Grade::Good, 101);
    EXPECT_EQ(r.state, CardState::Review);
    const Memory lapse = fsrs.review(r, Grade::Again, r.dueDay);
    EXPECT_EQ(lapse.state, CardState::Relearning);
    EXPECT_EQ(lapse.lapses, 1);
}

TEST(Fsrs6, SameDayReviewsUseTheShortTermFormula)
{
    const Fsrs fsrs;
    const Memory first = fsrs.review(Memory{}, Grade::Again, 10);
    // S' = S·e^(w17·(G − 3 + w18))·S^(−w19): for Good from S = 0.212,
    // e^(0.5425·0.0912)·0.212^(−0.0658) = 1.0507·1.1075 → 0.2467.
    const Memory good = fsrs.review(first, Grade::Good, 10);
    EXPECT_NEAR(good.stability, 0.2467, 5e-4);
    EXPECT_EQ(good.dueDay, 11);
    // Good never lowers stability on the same day, however large it is.
    Memory big = first;
    big.stability = 5000.0;
    EXPECT_GE(fsrs.review(big, Grade::Good, 10).stability, 5000.0);
    // Again lowers it: e^(0.5425·(−2 + 0.0912))·... < 1.
    EXPECT_LT(fsrs.review(big, Grade::Again, 10).stability, 5000.0);
    // A clock that went back counts as the same day and never moves the last day back.
    const Memory back = fsrs.review(first, Grade::Good, 5);
    EXPECT_EQ(back.lastDay, 10);
    EXPECT_NEAR(back.stability, good.stability, 1e-12);
}

TEST(Fsrs6, ForgetStabilityStopsAtTheShortTermLimit)
{
    const Fsrs fsrs;
    // Long forgotten (S = 1, D = 1, 30000 days: R = 0.2046): the long-term formula
    // gives 1.4835·((1 + 1)^0.2629 − 1)·e^(1.6483·0.7954) = 1.0995, above the limit
    // S/e^(w17·w18) = 0.9517, which holds.
    const double r = fsrs.retrievability(30000.0, 1.0);
    EXPECT_NEAR(r, 0.2046, 5e-4);
    EXPECT_NEAR(fsrs.forgetStability(1.0, 1.0, r), 0.9517, 5e-4);
    // Forgotten soon after (R = 0.9): the long-term formula, far below the limit.
    EXPECT_NEAR(fsrs.forgetStability(1.0, 1.0, 0.9),
                1.4835 * (std::pow(2.0, 0.2629) - 1) * std::exp(1.6483 * 0.1), 1e-9);
}

struct BookCase
{
    const char *name;
    std::vector<std::pair<qint64, bool>> answers; // day, right
    bool inBook;
    int counted;
};

class BookRule : public ::testing::TestWithParam<BookCase>
{
};

TEST_P(BookRule, EntersOnAMistakeLeavesAfterThreeRightAWeekApart)
{
    BookMark mark;
    for (const auto &[day, right] : GetParam().answers)
        mark = MistakeBook::afterAnswer(mark, right, day);
    EXPECT_EQ(mark.inBook, GetParam().inBook);
    EXPECT_EQ(mark.rightInRow, GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(
    MistakeBook, BookRule,
    ::testing::Values(
        BookCase{"RightOnlyNeverEnters", {{0, true}, {9, true}, {30, true}}, false, 0},
        BookCase{"FirstMistakeEnters", {{0, true}, {1, false}}, true, 0},
        BookCase{"ThreeAWeekApartLeave", {{0, false}, {1, true}, {8, true}, {15, true}}, false, 0},
        BookCase{"SixDaysApartIsTooSoon", {{0, false}, {1, true}, {7, true}, {14, true}}, true, 2},
        BookCase{"SoonRightKeepsTheRow",
                 {{0, false}, {1, true}, {3, true}, {8, true}, {10, true}, {15, true}},
                 false,
                 0},
        BookCase{"MistakeStartsAgain",
                 {{0, false}, {1, true}, {8, true}, {12, false}, {15, true}, {22, true}},
                 true,
                 2},
        BookCase{"LeftThenWrongComesBack",
                 {{0, false}, {1, true}, {8, true}, {15, true}, {40, false}},
                 true,
                 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
