// The matching game without widgets: grids, placement, dealing, picking, the
// clock and the best-time rules.
#include "topics/GameEngine.h"
#include "support/ScriptedRandom.h"
#include "topics/TopicTexts.h"

#include <QSet>
#include <gtest/gtest.h>

// Each level adds a row and a column, and volume 5 starts one step above volume 1; the pair count
// is rows × columns / 2, for example 4 × 3 / 2 = 6.
TEST(MatchGrid, LevelsAndVolumes)
{
    struct Case
    {
        int level, volume, rows, columns, pairs;
    } cases[] = {
        {1, 1, 4, 3, 6},  {2, 1, 5, 4, 10}, {3, 1, 6, 5, 15},
        {1, 5, 5, 4, 10}, {2, 5, 6, 5, 15}, {3, 5, 7, 6, 21},
    };
    for (const Case &c : cases) {
        const GridSize g = gridSize(c.level, c.volume);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.pairs(), c.pairs);
    }
}

TEST(MatchGrid, BoardPlacesForAWindow)
{
    struct Case
    {
        int level, volume;
        QRect backdrop;
        QSize card;
    } cases[] = {
        // W = 1100, H = 650
        {1, 1, {161, 120, 800, 450}, {261, 107}},
        {1, 2, {161, 120, 800, 450}, {195, 85}},
        {2, 1, {161, 126, 800, 450}, {195, 85}},
        {2, 2, {111, 101, 900, 497}, {175, 77}},
        // Level 3 is cut to stay between the banner (to 94) and the strip (from 602).
        {3, 1, {111, 105, 900, 493}, {175, 77}},
        {3, 2, {61, 98, 1000, 500}, {161, 66}},
    };
    for (const Case &c : cases) {
        // boardPlaces fits the backdrop and card size to an 1100 × 650 window; the card shrinks as
        // the grid gains rows and columns.
        const BoardPlaces p = boardPlaces(c.level, c.volume, 1100, 650);
        EXPECT_EQ(p.backdrop, c.backdrop) << c.level << "/" << c.volume;
        EXPECT_EQ(p.card, c.card) << c.level << "/" << c.volume;
    }
    const BoardPlaces p = boardPlaces(1, 1, 1100, 650);
    // cardPlace is 1-based: (1,1) is the backdrop's top-left corner, and each step adds the card
    // size less one pixel, which is 260 across and 106 down for a 261 × 107 card.
    EXPECT_EQ(cardPlace(p, 1, 1), QPoint(161, 120));
    EXPECT_EQ(cardPlace(p, 2, 3), QPoint(161 + 2 * 260, 120 + 106));
    // For the 4 × 3 grid of level 1, the shrunk backdrop is 3 × 259 wide and 4 × 105 high.
    EXPECT_EQ(shrunkBackdrop(p, gridSize(1, 1)), QSize(3 * 259, 4 * 105));
}

namespace {

// A game of volume 1, level 1 (4 x 3, 6 pairs) on antonyms 0-93, dealt from
// entries 0 ... 5 with no place swapped.
MatchGame dealtGame()
{
    // The scripted draws come out in order, so the six pairs are entries 0 to 5 of the range.
    ScriptedRandom random({0, 1, 2, 3, 4, 5});
    MatchGame game;
    // After the six entries the swaps draw (row, column) for each of the 12 cards:
    // the card itself, so nothing moves.
    QList<int> swaps;
    // The game counts rows and columns from 1 but the draws count from 0, hence i - 1 and j - 1.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            swaps << i - 1 << j - 1;
    random.draws += swaps;
    // The range {0, 93} is volume 1's antonyms; level 1 of volume 1 gives the 4 × 3 grid.
    game.deal(random, PairTable::Antonyms, {0, 93}, 1, 1, boardPlaces(1, 1, 1100, 650));
    return game;
}

} // namespace

TEST(MatchDeal, PairsGoToACardAndItsMirror)
{
    const MatchGame game = dealtGame();
    EXPECT_EQ(game.dealt(), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Rows are even: pairs fill rows 1-2, mirrors rows 3-4 turned round.
    EXPECT_EQ(game.card(MatchGame::index(1, 1)).caption, QStringLiteral("上"));
    EXPECT_EQ(game.card(MatchGame::index(1, 1)).hint, QStringLiteral("下"));
    EXPECT_EQ(game.card(MatchGame::index(4, 3)).caption, QStringLiteral("下"));
    EXPECT_EQ(game.card(MatchGame::index(4, 3)).hint, QStringLiteral("上"));
    EXPECT_EQ(game.card(MatchGame::index(1, 2)).caption, firstWord(PairTable::Antonyms, 1));
    EXPECT_EQ(game.card(MatchGame::index(4, 2)).caption, secondWord(PairTable::Antonyms, 1));
    int shown = 0;
    // Only the 12 places of the 4 × 3 grid are shown out of boardSide × boardSide; (1,4) lies
    // outside the grid.
    for (int i = 0; i < boardSide * boardSide; ++i)
        shown += game.card(i).shown;
    EXPECT_EQ(shown, 12);
    EXPECT_FALSE(game.card(MatchGame::index(1, 4)).shown);
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.seconds(), 0);
}

TEST(MatchDeal, NoEntryTwiceAndEveryCardFindsItsPartner)
{
    for (int level : {1, 2, 3})
        for (int volume : {1, 5, 12})
            for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms}) {
                // With no scripted draws the seeded generator picks both entries and swaps, and
                // the seed differs for each level and volume.
                ScriptedRandom random({}, 7u * level + volume);
                MatchGame game;
                const BoardPlaces places = boardPlaces(level, volume, 900, 640);
                game.deal(random, table, volumeRange(table, volume), level, volume, places);
                const GridSize g = gridSize(level, volume);
                // The count of distinct dealt entries must equal the pair count, so no entry is
                // dealt twice.
                EXPECT_EQ(QSet<int>(game.dealt().begin(), game.dealt().end()).size(), g.pairs());
                QSet<QPoint> places_;
                QMultiHash<QString, QString> partners;
                for (int i = 1; i <= g.rows; ++i)
                    for (int j = 1; j <= g.columns; ++j) {
                        const Card &c = game.card(MatchGame::index(i, j));
                        places_.insert(c.place);
                        partners.insert(c.caption, c.hint);
                    }
                // The shuffle only swaps places: every grid place is still taken once.
                EXPECT_EQ(places_.size(), g.rows * g.columns);
                // For every caption and hint pair the reverse pair must also exist, so every card
                // has its partner on the board.
                for (auto it = partners.cbegin(); it != partners.cend(); ++it)
                    EXPECT_TRUE(partners.contains(it.value(), it.key())) << it.key().toStdString();
            }
}

TEST(MatchPick, PickingRules)
{
    MatchGame game = dealtGame();
    const int up = MatchGame::index(1, 1), down = MatchGame::index(4, 3);
    const int other = MatchGame::index(1, 2);
    // up and down are entry 0's card and its mirror; other shows entry 1.
    EXPECT_EQ(game.pick(up), PickResult::Picked);
    EXPECT_EQ(game.pick(up), PickResult::Ignored) << "the picked card again";
    // A wrong pick adds 10 seconds, takes the highlight off the first card and makes the new card
    // the pick.
    EXPECT_EQ(game.pick(other), PickResult::Wrong);
    EXPECT_EQ(game.seconds(), 10);
    EXPECT_FALSE(game.card(up).picked) << "the first card loses its highlight";
    EXPECT_EQ(game.pickedCard(), other) << "the second card becomes the pick";
    EXPECT_EQ(game.pick(up), PickResult::Wrong);
    EXPECT_EQ(game.seconds(), 20);
    // A match hides and empties both cards and clears the pick.
    EXPECT_EQ(game.pick(down), PickResult::Match);
    EXPECT_FALSE(game.card(up).shown);
    EXPECT_FALSE(game.card(down).shown);
    EXPECT_TRUE(game.card(up).caption.isEmpty());
    EXPECT_EQ(game.pickedCard(), -1) << "after a match nothing is picked";
    EXPECT_EQ(game.pick(up), PickResult::Ignored) << "a vanished card";
    EXPECT_EQ(game.pairsRemoved(), 1);
    EXPECT_EQ(game.pick(other), PickResult::Picked) << "the next card is picked silently";
}

TEST(MatchPick, ClearingTheBoardWinsAndStopsNothingElse)
{
    MatchGame game = dealtGame();
    // Picks (i,j) in rows 1 and 2, then its mirror (5-i, 4-j). The sixth pair, (2,3) with (3,1),
    // empties the board and gives Won instead of Match.
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 2; ++i) {
            ASSERT_EQ(game.pick(MatchGame::index(i, j)), PickResult::Picked);
            const PickResult r = game.pick(MatchGame::index(5 - i, 4 - j));
            EXPECT_EQ(r, i == 2 && j == 3 ? PickResult::Won : PickResult::Match);
        }
    EXPECT_EQ(game.pairsRemoved(), 6);
    // After stop, every pick is Ignored.
    game.stop();
    EXPECT_EQ(game.pick(0), PickResult::Ignored);
}

TEST(MatchPick, MatchingComparesTextsNotEntries)
{
    // Two entries with the same words: any card with the right word completes a pair.
    const VolumeRange v4 = volumeRange(PairTable::Antonyms, 4);
    QList<int> twins;
    // twins holds offsets from v4.first, because the draws index within the range.
    for (int i = v4.first; i <= v4.last; ++i)
        if (firstWord(PairTable::Antonyms, i) == QStringLiteral("快") &&
            secondWord(PairTable::Antonyms, i) == QStringLiteral("慢"))
            twins << i - v4.first;
    ASSERT_EQ(twins.size(), 2);
    // Dealing these two first puts both 快–慢 entries on cards (1,1) and (1,2).
    ScriptedRandom random({twins[0], twins[1]}); // then the seeded generator
    MatchGame game;
    game.deal(random, PairTable::Antonyms, v4, 1, 4, boardPlaces(1, 4, 900, 640));
    // Volume 4, level 1: 5 x 4, odd rows: pairs in columns 1-2, mirrors in 4-3.
    const int fast1 = MatchGame::index(1, 1), fast2 = MatchGame::index(1, 2);
    // Volume 4, level 1 is 5 × 4 with odd rows, so the mirror of (1,2) is (5,3).
    const int slow2 = MatchGame::index(5, 3); // mirror of (1, 2)
    ASSERT_EQ(game.card(fast1).caption, QStringLiteral("快"));
    ASSERT_EQ(game.card(fast2).caption, QStringLiteral("快"));
    EXPECT_EQ(game.pick(fast1), PickResult::Picked);
    // slow2 is the mirror of fast2, not of fast1, yet it completes the pair because the texts
    // match.
    EXPECT_EQ(game.pick(slow2), PickResult::Match);
}

TEST(MatchClock, PenaltiesTimeUpAndTheClockText)
{
    MatchGame game = dealtGame();
    // 885 one-second ticks, with the clock still running throughout.
    for (int i = 0; i < 885; ++i)
        ASSERT_EQ(game.tick(), TickResult::Running);
    game.pick(MatchGame::index(1, 1));
    game.pick(MatchGame::index(1, 2)); // wrong: 895
    game.pick(MatchGame::index(1, 3)); // wrong: 905, past the limit between ticks
    EXPECT_EQ(game.seconds(), 905);
    EXPECT_TRUE(game.running());
    // The penalties pass the limit without ending the game; only the next tick reports TimeUp and
    // stops it.
    EXPECT_EQ(game.tick(), TickResult::TimeUp) << "the time-out comes at the next tick";
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.pick(MatchGame::index(4, 3)), PickResult::Ignored) << "cards are inert";

    struct Case
    {
        int seconds;
        const char *text;
    } clocks[] = {{0, "用时：00分00秒"},   {9, "用时：00分09秒"},    {61, "用时：01分01秒"},
                  {599, "用时：09分59秒"}, {5999, "用时：99分59秒"}, {6000, "用时：00分00秒"},
                  {6065, "用时：01分05秒"}};
    for (const Case &c : clocks)
        EXPECT_EQ(clockText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(MatchRecord, BestTimeRules)
{
    struct Case
    {
        const char *best;
        int seconds;
        bool record;
        const char *text;
    } cases[] = {
        {"", 500, true, "创造新记录，我行！"},
        {"  ", 500, true, "创造新记录，我行！"},
        {"abc", 500, true, "创造新记录，我行！"},
        {"0", 500, true, "本难度最快记录:00分00秒"},
        {"-3", 500, true, "创造新记录，我行！"},
        {"125", 124, true, "本难度最快记录:02分05秒"},
        {"125", 125, false, "本难度最快记录:02分05秒"},
        {" 125 ", 126, false, "本难度最快记录:02分05秒"},
    };
    // A best time that is empty, blank, not a number or negative counts as none, and any time is a
    // record. A stored 0 shows as a time yet is still beaten. Otherwise a record needs strictly
    // fewer seconds, and spaces around the number are ignored.
    for (const Case &c : cases) {
        EXPECT_EQ(isRecord(QString::fromUtf8(c.best), c.seconds), c.record) << c.best;
        EXPECT_EQ(bestTimeText(QString::fromUtf8(c.best)), QString::fromUtf8(c.text)) << c.best;
    }
    EXPECT_EQ(bestTimeSection(QStringLiteral("近义词")), QStringLiteral("近义词对对碰"));
    // The section joins the topic with 对对碰, and the key joins the two numbers as book5_2.
    EXPECT_EQ(bestTimeKey(5, 2), QStringLiteral("book5_2"));
}

// Every card of every grid lies inside the window, below the title banner and
// above the info strip, for windows from small to large.
TEST(MatchGrid, CardsStayBetweenTheBannerAndTheStrip)
{
    // Windows from 900 × 640 to 1920 × 1080 are tried for every level and for volumes 1 and 5.
    for (QSize window : {QSize(900, 640), QSize(1081, 728), QSize(1366, 768), QSize(1920, 1080)})
        for (int level : {1, 2, 3})
            for (int volume : {1, 5}) {
                const BoardPlaces p = boardPlaces(level, volume, window.width(), window.height());
                const GridSize g = gridSize(level, volume);
                for (int i = 1; i <= g.rows; ++i)
                    for (int j = 1; j <= g.columns; ++j) {
                        const QRect card(cardPlace(p, i, j), p.card);
                        // Every card must lie at or below bannerHeight, end above the strip and
                        // inside the window, and be at least 40 pixels high.
                        EXPECT_GE(card.top(), bannerHeight) << level << "/" << volume;
                        EXPECT_LE(card.bottom(), window.height() - stripHeight)
                            << level << "/" << volume << " in " << window.height();
                        EXPECT_TRUE(QRect(QPoint(0, 0), window).contains(card));
                        EXPECT_GE(p.card.height(), 40) << level << "/" << volume;
                    }
            }
}
