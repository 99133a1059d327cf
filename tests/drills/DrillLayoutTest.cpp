/*
 * Checks the pure placement functions of the drills against pixel values worked out by hand: the
 * answer buttons, prompt and replay button of each drill, the prompt's slide step, the dictation
 * screens and the end grid. Each case feeds fixed sizes in and compares the points that come out,
 * so a change to any rounding shows up here as an off-by-one.
 */
#include "drills/DrillLayout.h"

#include <gtest/gtest.h>

TEST(DrillLayout, AnswerButtonsPromptAndReplay)
{
    const QSize entryButton{120, 90}, readingButton{160, 73}, replay{120, 120};
    // Worked from the first cases: four 120-wide buttons with 30 between them span 570, so the
    // first left is (900 - 570) / 2 = 165 and the others follow every 150. The top is 600 / 2 - 90
    // / 2 = 255, and the 73-high reading buttons give 300 - 36 = 264, because each half is
    // truncated before subtracting. With two entry buttons the lefts are 450 - 120 - 50 = 280 and
    // 450 + 50 = 500.
    struct Case
    {
        const char *name;
        Drill drill;
        QSize panel;
        QSize button;
        bool four;
        int rszcWidth;
        std::array<int, 4> lefts; // lefts of buttons 1-4 (1-2 with two buttons)
        int top;
        // A shown prompt is full width and a fraction of the height: 600 * 8 / 11 = 436 and 600 *
        // 7 / 11 = 381.
        QSize prompt;
        // The replay button is centred over the row, (900 - 120) / 2 = 390, and sits 170 above the
        // top: 255 - 170 = 85 and 264 - 170 = 94.
        QPoint replay;
    } cases[] = {
        {"entries, four",
         Drill::tyrz,
         {900, 600},
         entryButton,
         true,
         900,
         {165, 315, 465, 615},
         255,
         {},
         {390, 85}},
        {"entries, four, fractions dropped",
         Drill::tyrz,
         {1001, 601},
         entryButton,
         true,
         1001,
         {189, 356, 523, 690},
         255,
         {},
         {440, 85}},
        {"entries, two",
         Drill::tyrz,
         {900, 600},
         entryButton,
         false,
         900,
         {280, 500, 0, 0},
         255,
         {},
         {390, 85}},
        {"reading shown, four",
         Drill::kyrz,
         {900, 600},
         entryButton,
         true,
         900,
         {165, 315, 465, 615},
         372,
         {900, 436},
         {390, 202}},
        {"readings, four",
         Drill::tyby,
         {900, 600},
         readingButton,
         true,
         900,
         {85, 275, 465, 655},
         264,
         {},
         {390, 94}},
        {"readings, two",
         Drill::tyby,
         {900, 600},
         readingButton,
         false,
         900,
         {220, 520, 0, 0},
         264,
         {},
         {390, 94}},
        {"entry shown, four",
         Drill::kzry,
         {900, 600},
         readingButton,
         true,
         900,
         {85, 275, 465, 655},
         308,
         {900, 381},
         {390, 158}},
        {"panel narrower than the buttons",
         Drill::tyrz,
         {99, 51},
         entryButton,
         false,
         99,
         {-121, 99, 0, 0},
         -20,
         {},
         {-10, -190}},
    };
    for (const Case &c : cases) {
        const DrillPlacement p =
            drillLayout(c.drill, c.panel, c.button, c.four, c.rszcWidth, replay);
        for (int i = 0; i < (c.four ? 4 : 2); ++i)
            EXPECT_EQ(p.buttons[i], QPoint(c.lefts[i], c.top)) << c.name << " button " << i + 1;
        // Only one of prompt and replay is compared for each case, chosen by the drill; the other
        // field is not checked.
        if (c.drill == Drill::kyrz || c.drill == Drill::kzry)
            EXPECT_EQ(p.prompt, c.prompt) << c.name;
        else
            EXPECT_EQ(p.replay, c.replay) << c.name;
    }
}

TEST(DrillLayout, PromptSlidesInThirtyPixelsATick)
{
    // Each tick moves the prompt down 30 and clamps it at 0: -60 goes to -30, and -29 goes
    // straight to 0. At 0 or below the top edge there is no next step, which ends the slide.
    struct Case
    {
        int top;
        std::optional<int> next;
    } cases[] = {{-436, -406}, {-60, -30},        {-30, 0},          {-29, 0},
                 {-1, 0},      {0, std::nullopt}, {12, std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(promptSlideStep(c.top), c.next) << c.top;
}

TEST(DrillLayout, DictationScreens)
{
    // (800 - 250) / 2 = 275; the odd-sized window gives the same point, so halves are truncated.
    EXPECT_EQ(loudspeakerPosition({800, 600}, 44, 30, {250, 250}), QPoint(275, 138));
    EXPECT_EQ(loudspeakerPosition({801, 601}, 44, 30, {250, 250}), QPoint(275, 138));

    const DictationChoicePlacement p = dictationChoiceLayout({800, 600}, {449, 48}, 100, 90);
    EXPECT_EQ(p.allButton, QPoint(176, 316));
    EXPECT_EQ(p.mustButton, QPoint(176, 404));
    EXPECT_EQ(p.comboLeft, 695);
    EXPECT_EQ(p.labelLeft, 608);
}

TEST(DrillLayout, EndGridIsCentredTruncatingTowardZero)
{
    // (600 - 489) / 2 = 55, while the negative -89 / 2 gives -44 and not -45, as C++ integer
    // division truncates toward zero.
    EXPECT_EQ(centredIn({600, 500}, {489, 489}), QPoint(55, 5));
    EXPECT_EQ(centredIn({400, 300}, {489, 489}), QPoint(-44, -94));
}
