/*
 * Table tests for the page-break helpers. widthScale and pageHeightInSource turn a page width and
 * height into source pixels, and pageStarts picks the first source row of each page from the
 * source height, the page height in source pixels and the block and line spans. Each case runs on
 * its own and prints its width or name on failure.
 */
#include "platform/print/PageBreaks.h"

#include <gtest/gtest.h>

using platform::print::Span;

TEST(PageBreaks, ScaleMakesTheSourceAsWideAsThePage)
{
    // sourcePageHeight is how many source pixels one page holds once the source is scaled to the
    // page width.
    struct Case
    {
        int sourceWidth;
        double pageWidth;
        double scale;
        double pageHeight;
        int sourcePageHeight;
    } cases[] = {
        {1000, 1000, 1.0, 700, 700},  // same width
        {2000, 1000, 0.5, 700, 1400}, // wider source shrinks: a page holds more of it
        {500, 1000, 2.0, 700, 350},   // narrower source grows
        {0, 1000, 1.0, 700, 700},     // empty source: no scaling
        {3, 10, 10.0 / 3, 10, 3},     // fractions drop: 3 source pixels fill 10 page pixels
    };
    for (const Case &c : cases) {
        // The scale found here feeds pageHeightInSource, so a wrong scale fails both checks: 2000
        // wide on a 1000 page gives 0.5, and 700 / 0.5 = 1400 source pixels per page.
        const double scale = platform::print::widthScale(c.sourceWidth, c.pageWidth);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.sourceWidth;
        EXPECT_EQ(platform::print::pageHeightInSource(c.pageHeight, scale), c.sourcePageHeight)
            << c.sourceWidth;
    }
}

TEST(PageBreaks, PagesEndBetweenBlocksThenBetweenLinesThenWhenFull)
{
    // Spans are {start, end} source rows, and starts lists the first row of every page, always
    // beginning at 0. In the tall-block case no block end fits, so cuts go at the last line end
    // within each page: 90 (within 0..100), 180 (within 90..190), then 280 when full, because no
    // line ends after 210. In the half-page case the only block end within 0..100 is 20, below
    // half of 100, so the page is cut at 100 instead.
    struct Case
    {
        const char *name;
        int height, pageHeight;
        std::vector<Span> blocks, lines;
        std::vector<int> starts;
    } cases[] = {
        {"fits on one page", 90, 100, {{0, 40}, {40, 90}}, {}, {0}},
        {"exactly one page", 100, 100, {}, {}, {0}},
        {"nothing to keep: cut when full", 250, 100, {}, {}, {0, 100, 200}},
        {"a block that would be cut goes to the next page",
         250,
         100,
         {{0, 60}, {60, 130}, {130, 190}, {190, 250}},
         {},
         {0, 60, 130, 190}},
        {"gaps between blocks are clean places",
         220,
         100,
         {{10, 50}, {70, 120}, {140, 200}},
         {},
         {0, 70, 140}},
        {"a block taller than a page is cut between its lines",
         300,
         100,
         {{0, 300}},
         {{0, 30}, {30, 60}, {60, 90}, {90, 120}, {120, 150}, {150, 180}, {180, 210}},
         {0, 90, 180, 280}},
        {"a line across two blocks does not stop a cut between them",
         200,
         100,
         {{0, 80}, {80, 200}},
         {{70, 90}},
         {0, 80, 180}},
        {"between blocks and lines both wins over between blocks only",
         200,
         100,
         {{0, 50}, {50, 95}, {95, 200}},
         {{90, 100}},
         {0, 50, 150}},
        {"a page is never cut above its half: a block is cut rather",
         200,
         100,
         {{0, 20}, {20, 110}, {110, 200}},
         {},
         {0, 100}},
        {"nothing clean at all: cut when full", 200, 100, {{0, 200}}, {{0, 200}}, {0, 100}},
        {"no page height: one page", 500, 0, {}, {}, {0}},
    };
    // The case name is printed with any mismatch so the failing row is known.
    for (const Case &c : cases)
        EXPECT_EQ(platform::print::pageStarts(c.height, c.pageHeight, c.blocks, c.lines), c.starts)
            << c.name;
}
