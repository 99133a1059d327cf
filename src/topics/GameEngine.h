#pragma once
// The matching game without widgets: levels and grid sizes, the board's
// placement, dealing, picking, the clock and the best-time rules.
#include "topics/U_jinfanci_globle.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class RandomSource;

struct GridSize
{
    int rows{0};
    int columns{0};
    int pairs() const { return rows * columns / 2; }
};
// Level 1, 2 or 3; volume 1 plays on smaller grids.
GridSize gridSize(int level, int volume);

inline constexpr int bannerHeight = 94; // the title banner at the top left
inline constexpr int stripHeight = 48;  // the info strip along the bottom
inline constexpr int boardGap = 4;

// The backdrop under the cards and the card size for a window W x H; the cards
// stay between the banner and the strip.
struct BoardPlaces
{
    QRect backdrop;
    QSize card;
};
BoardPlaces boardPlaces(int level, int volume, int width, int height);
// Card (row i, column j), both from 1, before shuffling: neighbours overlap by one pixel.
QPoint cardPlace(const BoardPlaces &places, int i, int j);
// The backdrop shrunk to the cards once they are dealt.
QSize shrunkBackdrop(const BoardPlaces &places, const GridSize &grid);

inline constexpr int boardSide = 9;     // the window's 9 x 9 cards
inline constexpr int timeLimit = 900;   // seconds
inline constexpr int wrongPenalty = 10; // seconds

struct Card
{
    QString caption; // the word shown
    QString hint;    // its partner
    QPoint place;
    bool shown{false};
    bool picked{false};
};

enum class PickResult { Ignored, Picked, Wrong, Match, Won };
enum class TickResult { Running, TimeUp };

// One game: 81 card slots (index (i - 1) x 9 + (j - 1)), the clock and the count
// of pairs removed.
class MatchGame
{
public:
    // Deals a new game and starts the clock at 0. The level's grid is filled pair
    // by pair (a card and its point mirror), each pair from an entry of the range
    // not dealt before in this game and whose cards match no card of those dealt
    // (while the range has such an entry), then every used card swaps its place
    // with a card drawn at random.
    void deal(RandomSource &random, PairTable table, const VolumeRange &range, int level,
              int volume, const BoardPlaces &places);
    // A click on card index. Matching compares texts: any card whose caption is the
    // partner written on the picked card completes the pair.
    PickResult pick(int index);
    // One second of the clock; the game ends at the limit.
    TickResult tick();
    // The clock stops (a win, a time-out, leaving).
    void stop() { m_running = false; }

    bool running() const { return m_running; }
    int seconds() const { return m_seconds; }
    int level() const { return m_level; }
    const GridSize &grid() const { return m_grid; }
    int pairsRemoved() const { return m_removed; }
    const Card &card(int index) const { return m_cards[index]; }
    static int index(int i, int j) { return (i - 1) * boardSide + (j - 1); }
    // The card picked and still on the board, or -1.
    int pickedCard() const;
    // The entries dealt in this game, in order.
    const QList<int> &dealt() const { return m_dealt; }

private:
    QList<Card> m_cards = QList<Card>(boardSide * boardSide);
    QList<int> m_dealt;
    GridSize m_grid;
    int m_level{1};
    int m_removed{0};
    int m_seconds{0};
    bool m_running{false};
};

// The best-time rules. best: the text read from the file at 开始.
// The info line before a game: the best time (a stored 0 too), or an invitation
// when there is none.
QString bestTimeText(const QString &best);
// A win in seconds sets a record when no usable best time is stored (empty, not
// a number, below 1) or the stored one is longer.
bool isRecord(const QString &best, int seconds);
// The file's section and key for a topic, volume and level.
QString bestTimeSection(const QString &topic);
QString bestTimeKey(int volume, int level);
