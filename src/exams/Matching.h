#pragma once
// Matching by drawing lines (kind 6): the items of one panel, free, selected or
// joined, and the pairs drawn so far. Odd numbers are the left column, even
// numbers the right one.
#include "exams/PaperItems.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>

class Matching
{
public:
    enum class Item { Free, Selected, Joined };

    Item item(int number) const { return m_items.at(size_t(number)); }
    const QString &drawn() const { return m_drawn; }

    // A click on item number (1 to 8). When it joins a pair, returns (left, right)
    // for the line to draw, and the panel's answer state is updated once every
    // pair is drawn.
    std::optional<std::pair<int, int>> click(GradableItem &panel, int number);
    // "重新连线": every item free, no pairs, state 0.
    void clear(GradableItem &panel);

    // The drawn pairs, two digits at a time, each found somewhere in expected.
    static bool pairsMatch(const QString &drawn, const QString &expected);

private:
    std::array<Item, 9> m_items{};
    QString m_drawn;
};
