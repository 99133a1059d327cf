#pragma once
// The page arithmetic of a report: how a tall picture of widgets is scaled to the
// width of a page and where it is cut into pages. Pure functions.
#include <vector>

namespace platform::print {

// A vertical range of the source, top included, bottom excluded.
struct Span
{
    int top{0};
    int bottom{0};
};

// The factor that makes a source of this width as wide as the page (1 for an
// empty source).
double widthScale(int sourceWidth, double pageWidth);

// How many source pixels one page holds at that scale (at least 1).
int pageHeightInSource(double pageHeight, double scale);

// The top of every page (the first is 0) when a source of this height is cut
// into pages of pageHeight source pixels. A page ends at the lowest place in its
// lower half that cuts, in order of preference: neither a block nor a line; no
// block; no line; else it is cut where it is full. So no page but the last is
// less than half full. Blocks are the caller's units (a
// question), lines the smaller things that should not be cut (a label).
std::vector<int> pageStarts(int height, int pageHeight, const std::vector<Span> &blocks,
                            const std::vector<Span> &lines = {});

} // namespace platform::print
