#include "shell/Layout.h"

#include <gtest/gtest.h>

namespace {

struct StageCase
{
    const char *name;
    int w, h;
    StageBox box;
    QRect expected;
};

const StageBox wordStudyBox{29, 73, 200, 199};

const StageCase stageCases[] = {
    // Exactly the stage: no offset either way.
    {"exact_stage", 576, 304, resizeStrokeBox, {29, 69, 195, 195}},
    // Twice as wide: scaled by height, centred with a 288-pixel margin.
    {"wide_host", 1152, 304, resizeStrokeBox, {317, 69, 195, 195}},
    // Twice as tall: scaled by width, centred down by 152.
    {"tall_host", 576, 608, resizeStrokeBox, {29, 221, 195, 195}},
    // Fractions dropped at every division, the halving included.
    {"wide_fractions", 1000, 500, resizeStrokeBox, {73, 113, 320, 320}},
    {"tall_fractions", 700, 700, resizeStrokeBox, {35, 248, 236, 236}},
    {"odd_margin", 577, 303, resizeStrokeBox, {29, 68, 194, 194}},
    {"empty_host", 0, 0, resizeStrokeBox, {0, 0, 0, 0}},
    // The word-study handler's own constants on the same rule.
    {"word_study_box", 1152, 304, wordStudyBox, {317, 73, 200, 199}},
};

class StagePlacement : public testing::TestWithParam<StageCase>
{
};

TEST_P(StagePlacement, PlacesTheBoxByIntegerRule)
{
    const StageCase &c = GetParam();
    EXPECT_EQ(placeOnStage(c.w, c.h, c.box), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stage, StagePlacement, testing::ValuesIn(stageCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
