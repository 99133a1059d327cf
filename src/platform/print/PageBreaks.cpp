/*
 * Works out the scale that fits a source to a page's width, how many source pixels one page holds,
 * and where a tall source is cut into pages. pageStarts gathers the top and bottom of every block
 * and line as candidate cuts. For each page it asks lowestClean for the largest candidate in the
 * page's lower half that crosses none of the given span lists, and drops one list at a time when
 * no such candidate exists.
 */
#include "platform/print/PageBreaks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform::print {

double widthScale(int sourceWidth, double pageWidth)
{
    // A zero or negative width on either side gives 1, so an empty source is neither divided by
    // zero nor blown up.
    return sourceWidth > 0 && pageWidth > 0 ? pageWidth / sourceWidth : 1.0;
}

int pageHeightInSource(double pageHeight, double scale)
{
    if (scale <= 0)
        return 1;
    // The 1e-9 keeps a quotient such as 599.9999999 from flooring to 599; pageHeight 1200 at scale
    // 2 gives 600.
    return std::max(1, static_cast<int>(std::floor(pageHeight / scale + 1e-9)));
}

namespace {

bool cuts(const std::vector<Span> &spans, int at)
{
    // Both comparisons are strict, so a cut exactly at a span's top or bottom does not cut it,
    // which is why span edges make clean candidates.
    return std::any_of(spans.begin(), spans.end(),
                       [at](const Span &s) { return s.top < at && at < s.bottom; });
}

// The lowest place in (from, to] that cuts none of the span lists, or 0.
int lowestClean(int from, int to, std::initializer_list<const std::vector<Span> *> keep,
                const std::vector<int> &candidates)
{
    int best = 0;
    for (int at : candidates) {
        // Skipping candidates not below the best one found makes the result independent of
        // candidate order and of duplicates.
        if (at <= from || at > to || at <= best)
            continue;
        if (std::none_of(keep.begin(), keep.end(),
                         [at](const std::vector<Span> *spans) { return cuts(*spans, at); }))
            best = at;
    }
    return best;
}

} // namespace

std::vector<int> pageStarts(int height, int pageHeight, const std::vector<Span> &blocks,
                            const std::vector<Span> &lines)
{
    std::vector<int> starts{0};
    if (pageHeight <= 0)
        return starts;
    std::vector<int> candidates;
    for (const auto *spans : {&blocks, &lines})
        for (const Span &s : *spans)
            candidates.insert(candidates.end(), {s.top, s.bottom});
    // The loop ends once the rest of the source fits on one page; that last page runs to height.
    for (int top = 0; top + pageHeight < height;) {
        const int full = top + pageHeight;
        // A page is cut half way down or lower: no page but the last is less
        // than half full.
        const int half = top + pageHeight / 2 - 1;
        std::vector<int> here = candidates;
        // full is a candidate too, so a lower half with no span edges can still end cleanly at the
        // full page.
        here.push_back(full);
        int end = lowestClean(half, full, {&blocks, &lines}, here);
        if (end == 0)
            end = lowestClean(half, full, {&blocks}, here);
        if (end == 0)
            end = lowestClean(half, full, {&lines}, here);
        if (end == 0)
            end = full;
        starts.push_back(end);
        top = end;
    }
    return starts;
}

} // namespace platform::print
