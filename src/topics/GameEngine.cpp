#include "topics/GameEngine.h"

#include "topics/PairRules.h"

#include "shell/RandomSource.h"
#include "topics/TopicTexts.h"

#include <QHash>
#include <QSet>
#include <algorithm>

GridSize gridSize(int level, int volume)
{
    const bool first = volume == 1;
    switch (level) {
    case 2:
        return first ? GridSize{5, 4} : GridSize{6, 5};
    case 3:
        return first ? GridSize{6, 5} : GridSize{7, 6};
    default:
        return first ? GridSize{4, 3} : GridSize{5, 4};
    }
}

BoardPlaces boardPlaces(int level, int volume, int W, int H)
{
    const bool first = volume == 1;
    QRect b;
    if (level == 1 || (level == 2 && first)) {
        b = QRect(W * 3 / 22 + 11, H * 2 / 13 + (level == 1 ? 20 : 26), W * 8 / 11, H * 9 / 13);
    } else if (level == 2 || first) { // level 2 of other volumes, level 3 of volume 1
        b = QRect(W / 11 + 11, H * 3 / 26 + (level == 2 ? 26 : 30), W * 9 / 11, H * 10 / 13);
    } else {
        b = QRect(W / 22 + 11, H / 13 + 30, W * 10 / 11, H * 11 / 13);
    }
    // The cards stay clear of the title banner above and the info strip below
    // (the largest grids reached under both).
    const int top = std::max(b.top(), bannerHeight + boardGap);
    const int bottom = std::min(b.top() + b.height(), H - stripHeight - boardGap);
    b.setTop(top);
    b.setHeight(std::max(0, bottom - top));
    const GridSize grid = gridSize(level, volume);
    return {b, QSize(b.width() / grid.columns - 5, b.height() / grid.rows - 5)};
}

QPoint cardPlace(const BoardPlaces &p, int i, int j)
{
    return {p.backdrop.left() + (j - 1) * (p.card.width() - 1),
            p.backdrop.top() + (i - 1) * (p.card.height() - 1)};
}

QSize shrunkBackdrop(const BoardPlaces &p, const GridSize &grid)
{
    return {grid.columns * (p.card.width() - 2), grid.rows * (p.card.height() - 2)};
}

void MatchGame::deal(RandomSource &random, PairTable table, const VolumeRange &range, int level,
                     int volume, const BoardPlaces &places)
{
    m_grid = gridSize(level, volume);
    m_level = level;
    m_removed = 0;
    m_seconds = 0;
    m_dealt.clear();
    for (Card &c : m_cards)
        c = Card{};
    const int rows = m_grid.rows, columns = m_grid.columns;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            Card &c = m_cards[index(i, j)];
            c.shown = true;
            c.place = cardPlace(places, i, j);
        }
    // A range smaller than the grid's pairs cannot be dealt without repeats; the
    // program's ranges (34 entries and more) always can.
    const bool rangeUsable =
        range.count() >= m_grid.pairs() && range.first >= 0 && range.last < tableSize(table);
    const int halfRows = rows % 2 == 0 ? rows / 2 : rows;
    const int halfColumns = rows % 2 == 0 ? columns : columns / 2;
    QSet<int> used;
    // No two pairs on one board whose cards also match across (高兴 and 难过 beside
    // 开心 and 伤心): a right match would cost the child seconds. Twins are no clash. An entry is
    // drawn again while it clashes with one dealt before, as long as the range still holds an entry
    // that does not. Per entry looked at: the words on its two cards, and the words not wrong for
    // it.
    QHash<int, QSet<QString>> shown, near;
    const auto shownOf = [&](int e) -> const QSet<QString> & {
        auto it = shown.find(e);
        if (it == shown.end())
            it = shown.insert(e, entryWords(table, e));
        return *it;
    };
    const auto nearOf = [&](int e) -> const QSet<QString> & {
        auto it = near.find(e);
        if (it == near.end())
            it = near.insert(e, notWrongFor(table, e));
        return *it;
    };
    // Twins (the same two words twice) may lie together: their cards match by text.
    const auto meets = [&](int a, int b) {
        return shownOf(b) != shownOf(a) && shownOf(b).intersects(nearOf(a));
    };
    const auto clashes = [&](int g) {
        for (int u : std::as_const(m_dealt))
            if (meets(u, g) || meets(g, u))
                return true;
        return false;
    };
    for (int i = 1; i <= halfRows; ++i)
        for (int j = 1; j <= halfColumns; ++j) {
            bool anyFree = false;
            for (int g = range.first; rangeUsable && g <= range.last && !anyFree; ++g)
                anyFree = !used.contains(g) && !clashes(g);
            int g = range.first + random.below(range.count());
            while (rangeUsable && (used.contains(g) || (anyFree && clashes(g))))
                g = range.first + random.below(range.count());
            used.insert(g);
            m_dealt.append(g);
            Card &card = m_cards[index(i, j)];
            Card &mirror = m_cards[index(rows + 1 - i, columns + 1 - j)];
            card.caption = firstWord(table, g);
            card.hint = secondWord(table, g);
            mirror.caption = card.hint;
            mirror.hint = card.caption;
        }
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            const int r = random.below(rows) + 1;
            const int k = random.below(columns) + 1;
            std::swap(m_cards[index(i, j)].place, m_cards[index(r, k)].place);
        }
    m_running = true;
}

int MatchGame::pickedCard() const
{
    for (int i = 0; i < m_cards.size(); ++i)
        if (m_cards[i].shown && m_cards[i].picked)
            return i;
    return -1;
}

PickResult MatchGame::pick(int index)
{
    if (!m_running || index < 0 || index >= m_cards.size())
        return PickResult::Ignored;
    Card &x = m_cards[index];
    if (!x.shown || x.picked)
        return PickResult::Ignored;
    const int p = pickedCard();
    if (p < 0) {
        x.picked = true;
        return PickResult::Picked;
    }
    Card &picked = m_cards[p];
    if (picked.caption != x.hint) {
        m_seconds += wrongPenalty;
        picked.picked = false;
        x.picked = true;
        return PickResult::Wrong;
    }
    for (Card *c : {&picked, &x}) {
        c->caption.clear();
        c->shown = false;
        c->picked = false;
    }
    ++m_removed;
    return m_removed == m_grid.pairs() ? PickResult::Won : PickResult::Match;
}

TickResult MatchGame::tick()
{
    ++m_seconds;
    if (m_seconds >= timeLimit) {
        m_running = false;
        return TickResult::TimeUp;
    }
    return TickResult::Running;
}

namespace {

// The stored best time in seconds, 0 when there is none to beat.
int usableBest(const QString &best)
{
    bool ok = false;
    const int seconds = best.trimmed().toInt(&ok);
    return ok && seconds >= 1 ? seconds : 0;
}

} // namespace

QString bestTimeText(const QString &best)
{
    // No time, or a damaged one (not a number, below 0), reads as no record; a
    // stored 0 shows as a time like any other.
    bool ok = false;
    const int seconds = best.trimmed().toInt(&ok);
    if (!ok || seconds < 0)
        return QStringLiteral("创造新记录，我行！");
    return QStringLiteral("本难度最快记录:") + lastTwoDigits(seconds / 60) + QStringLiteral("分") +
           lastTwoDigits(seconds % 60) + QStringLiteral("秒");
}

bool isRecord(const QString &best, int seconds)
{
    const int stored = usableBest(best);
    return stored == 0 || stored > seconds;
}

QString bestTimeSection(const QString &topic)
{
    return topic + QStringLiteral("对对碰");
}

QString bestTimeKey(int volume, int level)
{
    return QStringLiteral("book%1_%2").arg(volume).arg(level);
}
