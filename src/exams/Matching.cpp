/*
 * Keeps the state of one line-drawing panel. A click selects an item, moves the selection within a
 * column, or joins two items across columns. Each join appends two digits to m_drawn, which is
 * copied into the panel's current answer. The answer state is set only once m_drawn is as long as
 * the expected string; clear resets everything.
 */
#include "exams/Matching.h"

std::optional<std::pair<int, int>> Matching::click(GradableItem &panel, int number)
{
    // Slot 0 of m_items is never used. Clicks outside 1–8 or on a joined item change nothing.
    if (number < 1 || number > 8 || m_items[size_t(number)] == Item::Joined)
        return std::nullopt;
    int selected = 0;
    // At most one item is Selected, because a new selection frees the previous one.
    for (int i = 1; i <= 8; ++i)
        if (m_items[size_t(i)] == Item::Selected)
            selected = i;
    if (selected == number)
        return std::nullopt; // already selected: stays so
    // Opposite parity means opposite columns. The pair is written smaller digit first. For
    // example, selecting 5 and then clicking 2 returns (5, 2) and appends "25".
    if (selected && (selected % 2) != (number % 2)) {
        m_items[size_t(selected)] = m_items[size_t(number)] = Item::Joined;
        const int left = selected % 2 ? selected : number;
        const int right = selected % 2 ? number : selected;
        m_drawn += QString::number(std::min(left, right)) + QString::number(std::max(left, right));
        panel.current = m_drawn;
        if (m_drawn.size() == panel.expected.size())
            panel.state = pairsMatch(m_drawn, panel.expected) ? answer::Right : 0;
        return std::pair{left, right};
    }
    // A click in the same column moves the selection to the new item.
    if (selected)
        m_items[size_t(selected)] = Item::Free;
    m_items[size_t(number)] = Item::Selected;
    return std::nullopt;
}

void Matching::clear(GradableItem &panel)
{
    m_items.fill(Item::Free);
    m_drawn.clear();
    panel.current.clear();
    panel.state = 0;
}

bool Matching::pairsMatch(const QString &drawn, const QString &expected)
{
    // Each two-digit chunk only has to occur somewhere in expected, in any order. A trailing odd
    // character is not checked.
    for (qsizetype i = 0; i + 1 < drawn.size(); i += 2)
        if (!expected.contains(drawn.mid(i, 2)))
            return false;
    return true;
}
