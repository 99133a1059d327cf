/*
 * Works out the word-study page's layout and paging without any widgets. stripLayout places up to
 * eight entry buttons in one row and adds paging buttons when there are nine or more entries.
 * arrangeCompoundWords and allReadingsText fill an entry's text slots. nextGroup, previousGroup
 * and groupCaptions handle paging in groups of eight entries, with groups starting at list indices
 * 0, 8, 16, 24 and 32. The paging functions find the current group by looking up where the caption
 * of the first entry button sits in the list.
 */
#include "learning/WordStudyRules.h"

namespace {

// Left edges by entry count (1 ... 8) for a window wider than 768 px.
constexpr std::array<std::array<int, 8>, 8> wideBases{{
    {263},
    {236, 306},
    {207, 297, 367},
    {180, 250, 320, 390},
    {151, 221, 291, 361, 431},
    {124, 194, 264, 334, 404, 474},
    {95, 165, 235, 305, 375, 445, 515},
    {82, 152, 222, 292, 362, 432, 502, 572},
}};

// The entry at position i, or nothing beyond the end of the list.
bool entryIs(const QStringList &entries, int i, const QString &caption)
{
    // The bounds test comes first, so a position past the end of a short list counts as no match
    // instead of an out-of-range at().
    return i < entries.size() && entries.at(i) == caption;
}

} // namespace

StripLayout stripLayout(int n, int stripWidth, int windowWidth)
{
    StripLayout layout;
    // The wide row needs a strip of 698 px; in a narrower strip (a wide window
    // with a wide catalog) it would push the paging buttons out of sight.
    const bool wide = windowWidth > 768 && stripWidth >= 698;
    // Division in C++ truncates toward zero, as the strip's centring wants.
    const int shift = wide ? (stripWidth - 698) / 2 : 0;
    // The row is centred by shift, e.g. a 800 px strip in a 1000 px window gives (800 − 698) / 2 =
    // 51. An empty list leaves everything hidden.
    if (n <= 0)
        return layout;
    // With nine or more entries the row is always eight buttons between the paging buttons. The
    // narrow row spaces them 56 px apart from 68, so the last is at 68 + 56·7 = 460 and the next
    // button at 516.
    if (n >= 9) {
        layout.shown = 8;
        layout.paging = true;
        layout.preLeft = 12 + shift;
        for (int i = 0; i < 8; ++i)
            layout.left[i] = (wide ? 82 + 70 * i : 68 + 56 * i) + shift;
        layout.nextLeft = (wide ? 642 : 516) + shift;
        return layout;
    }
    layout.shown = n;
    // The narrow row reuses the wide table's edges with no shift. For one to eight entries, only
    // the three-entry row differs.
    for (int i = 0; i < n; ++i)
        layout.left[i] = wideBases[n - 1][i] + shift;
    if (n == 3 && !wide) {
        layout.left[1] = 277;
        layout.left[2] = 347;
    }
    return layout;
}

CompoundWords arrangeCompoundWords(const QString &w1, const QString &w2, const QString &w3)
{
    // A slot counts as a word only when it holds at least two UTF-16 units.
    const auto isWord = [](const QString &w) { return w.size() >= 2; };
    CompoundWords c{QStringLiteral("1"), w1, w2, w3};
    // The count starts at "1" whatever w1 holds. A word in the third slot with none in the second
    // moves up, e.g. ("学生", "", "学习") gives count "2", w2 "学习", w3 empty.
    if (isWord(w2)) {
        c.count = isWord(w3) ? QStringLiteral("3") : QStringLiteral("2");
    } else if (isWord(w3)) {
        c.count = QStringLiteral("2");
        c.w2 = w3;
        c.w3.clear();
    }
    return c;
}

QString allReadingsText(const QString &r1, const QString &r2, const QString &r3)
{
    if (!r2.isEmpty() && !r3.isEmpty())
        return QStringLiteral("① ") + r1 + QStringLiteral(" ② ") + r2 + QStringLiteral(" ③ ") + r3;
    // A third reading without a second one is still numbered ②, e.g. ("a", "", "b") gives "① a ②
    // b".
    if (!r3.isEmpty())
        return QStringLiteral("① ") + r1 + QStringLiteral(" ② ") + r3;
    if (!r2.isEmpty())
        return QStringLiteral("① ") + r1 + QStringLiteral(" ② ") + r2;
    return r1;
}

PageStep nextGroup(const QStringList &entries, const QString &c)
{
    const int n = entries.size();
    // A Message is returned when the first caption opens the last group. For example, with 20
    // entries a caption at index 16 gives Message, while a caption at index 8 goes to group 3
    // below. A caption at no group start gives Nothing.
    if (entryIs(entries, 32, c) || (entryIs(entries, 24, c) && n < 33) ||
        (entryIs(entries, 16, c) && n < 25) || (entryIs(entries, 8, c) && n < 17))
        return {PageStep::Message, 0};
    if (entryIs(entries, 24, c) && n > 32)
        return {PageStep::Group, 5};
    if (entryIs(entries, 16, c) && n > 24)
        return {PageStep::Group, 4};
    if (entryIs(entries, 8, c) && n > 16)
        return {PageStep::Group, 3};
    if (entryIs(entries, 0, c) && n > 8)
        return {PageStep::Group, 2};
    return {};
}

PageStep previousGroup(const QStringList &entries, const QString &c)
{
    // Going back from group g + 1 (first caption at 8g) gives group g. The first group gives a
    // Message instead.
    if (entryIs(entries, 0, c))
        return {PageStep::Message, 0};
    for (int g = 1; g <= 4; ++g)
        if (entryIs(entries, 8 * g, c))
            return {PageStep::Group, g};
    return {};
}

std::array<QString, 8> groupCaptions(const QStringList &entries, int group)
{
    std::array<QString, 8> captions;
    // Group 3 of 20 entries starts at 16, filling captions 0 to 3 with entries 16 to 19 and
    // leaving the rest empty. Group 0 or lower gives negative indices, which are skipped.
    const int first = 8 * (group - 1);
    for (int i = 0; i < 8; ++i)
        if (first + i >= 0 && first + i < entries.size())
            captions[i] = entries.at(first + i);
    return captions;
}
