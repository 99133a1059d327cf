/*
 * Drives DictationEngine through ClockedScreen, a front end that records every call the engine
 * makes and replays the engine's two timers on a simulated millisecond clock. The engine gets the
 * front end and a reference to cur, the index it moves through the readings. Tests start a
 * dictation and call runUntil to let due ticks fire in order. They can also call next, readAgain
 * or setInterval in between, then compare what was heard and when. The cases cover timed and
 * manual (interval 0) dictation, restarting an interval, the status line, interval changes and the
 * interval list.
 */
#include "drills/DictationEngine.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Heard
{
    int ms;
    QString reading;
    bool operator==(const Heard &o) const { return ms == o.ms && reading == o.reading; }
};

// Lets gtest print a Heard as "ms:reading" in failure messages.
void PrintTo(const Heard &h, std::ostream *os)
{
    *os << h.ms << ":" << h.reading.toStdString();
}

// The dictation screen on a simulated clock: it runs the two timers the engine
// asks for and fires their ticks in time order.
class ClockedScreen : public DictationFront
{
public:
    // Declared before engine because members are initialised in declaration order, and engine
    // keeps a reference to cur.
    int cur{0};
    DictationEngine engine{*this, cur};
    int now{0};
    // While false, word ticks are swallowed without reaching the engine, and the second reading is
    // told it is off screen.
    bool onScreen{false};
    std::vector<Heard> heard;
    std::vector<int> finishedAt;
    int frees{0};
    int percent{-1};
    QString status;

    void freeSound() override { ++frees; }
    void playRecording(const QString &reading) override { heard.push_back({now, reading}); }
    void showProgress(int p, const QString &s) override
    {
        percent = p;
        status = s;
    }
    void startWordTimer(int ms) override
    {
        // The first word tick is due one full interval after the call, not at once.
        m_interval = ms;
        m_wordDue = now + ms;
    }
    void stopWordTimer() override { m_wordDue.reset(); }
    // With the 2700 ms the tests expect, a word read at 8000 is read again at 10700.
    void startSecondReading() override { m_secondDue = now + DictationEngine::secondReadingMs; }
    void dictationFinished(bool) override
    {
        finishedAt.push_back(now);
        onScreen = false; // the end grid replaces the dictation screen
    }

    void start(int intervalMs, const QStringList &readings)
    {
        engine.setInterval(intervalMs);
        onScreen = true;
        engine.start(readings, readings, false, QStringLiteral("一年级上册→【1 天地人】"));
    }
    bool wordTimerRunning() const { return m_wordDue.has_value(); }

    void runUntil(int until)
    {
        for (;;) {
            // A second reading due at the same time as a word tick fires first. At an 8000 ms
            // interval, the order is 2700 (second reading), then 8000 (word tick).
            const bool second = m_secondDue && (!m_wordDue || *m_secondDue <= *m_wordDue);
            const std::optional<int> due = second ? m_secondDue : m_wordDue;
            if (!due || *due > until)
                break;
            now = *due;
            if (second) {
                m_secondDue.reset();
                engine.secondReadingTick(onScreen);
            } else {
                // The next tick is scheduled before the engine runs. A stopWordTimer or
                // startWordTimer inside wordTick then replaces this schedule instead of being
                // overwritten by it.
                m_wordDue = now + m_interval;
                if (onScreen)
                    engine.wordTick();
            }
        }
        // The clock ends at until even when nothing fired, so timers started afterwards count from
        // there.
        now = until;
    }

private:
    std::optional<int> m_wordDue, m_secondDue;
    int m_interval{0};
};

const QStringList kThree{"tiān", "dì", "rén"};

} // namespace

// Words are read at 0, 8000 and 16000, each again 2700 ms later. The fourth tick, at 24000, finds
// no word left and ends the dictation.
TEST(DictationEngine, EightSecondsThreeWordsEachHeardTwiceThenTheEnd)
{
    ClockedScreen s;
    s.start(8000, kThree);
    s.runUntil(23999);
    const std::vector<Heard> expected{{0, "tiān"},   {2700, "tiān"}, {8000, "dì"},
                                      {10700, "dì"}, {16000, "rén"}, {18700, "rén"}};
    EXPECT_EQ(s.heard, expected);
    EXPECT_TRUE(s.finishedAt.empty());
    s.runUntil(60000);
    EXPECT_EQ(s.finishedAt, std::vector<int>{24000});
    EXPECT_EQ(s.heard, expected) << "nothing is read at the end or after it";
    EXPECT_FALSE(s.wordTimerRunning());
    EXPECT_EQ(s.cur, 0);
    EXPECT_EQ(s.percent, 100) << "the end call leaves the status line alone";
    EXPECT_TRUE(s.status.startsWith(QStringLiteral("已经听写【3】词，共【3】词")));
}

// With interval 0 no word timer runs. Only next moves on, and the next after the last word ends
// the dictation.
TEST(DictationEngine, ManualModeMovesOnlyOnNext)
{
    ClockedScreen s;
    s.start(0, kThree);
    s.runUntil(100000);
    EXPECT_EQ(s.heard, (std::vector<Heard>{{0, "tiān"}, {2700, "tiān"}}));
    EXPECT_FALSE(s.wordTimerRunning());
    s.engine.next();
    s.runUntil(200000);
    s.engine.next();
    EXPECT_EQ(s.heard.back(), (Heard{200000, "rén"}));
    EXPECT_TRUE(s.finishedAt.empty());
    s.runUntil(300000);
    const std::size_t before = s.heard.size();
    s.engine.next();
    EXPECT_EQ(s.finishedAt, std::vector<int>{300000}) << "the press after the last word ends";
    EXPECT_EQ(s.heard.size(), before);
    EXPECT_FALSE(s.wordTimerRunning());
}

// next at 3000 reads the second word and restarts the timer. The third word therefore comes at
// 3000 + 8000 = 11000, not at 16000.
TEST(DictationEngine, NextInTheMiddleOfAnIntervalStartsAFullIntervalAnew)
{
    ClockedScreen s;
    s.start(8000, kThree);
    s.runUntil(3000);
    s.engine.next();
    EXPECT_EQ(s.heard.back(), (Heard{3000, "dì"}));
    s.runUntil(10999);
    EXPECT_EQ(s.heard.back(), (Heard{5700, "dì"}));
    s.runUntil(11000);
    EXPECT_EQ(s.heard.back(), (Heard{11000, "rén"}));
    s.runUntil(19000);
    s.engine.next(); // ends at once; the timer stays off
    EXPECT_EQ(s.finishedAt, std::vector<int>{19000});
    EXPECT_FALSE(s.wordTimerRunning());
    EXPECT_FALSE(s.engine.wordTimerEnabled());
}

TEST(DictationEngine, StatusLineAndProgressAfterTheFirstWord)
{
    ClockedScreen s;
    s.start(8000, kThree);
    // One of three words read: 1 * 100 / 3 gives 33.
    EXPECT_EQ(s.percent, 33);
    EXPECT_EQ(s.status,
              QStringLiteral("已经听写【1】词，共【3】词_______当前课程：一年级上册→【1 天地人】"));
    EXPECT_EQ(s.cur, 1);
}

TEST(DictationEngine, IntervalChangesFollowAStartedDictationButNotAManualOne)
{
    ClockedScreen timed;
    timed.start(8000, kThree);
    timed.runUntil(1000);
    timed.engine.setInterval(0);
    timed.runUntil(50000);
    // Only the first word's two readings. The second reading at 2700 still fires, because 0 stops
    // only the word timer.
    EXPECT_EQ(timed.heard.size(), 2u) << "0 stops the word timer";
    timed.engine.setInterval(6000);
    // The timer restarts at 50000, so the next tick reads the second word at 50000 + 6000.
    timed.runUntil(56000);
    EXPECT_EQ(timed.heard.back(), (Heard{56000, "dì"})) << "a later choice starts it again";

    ClockedScreen manual;
    manual.start(0, kThree);
    manual.engine.setInterval(6000);
    manual.runUntil(50000);
    EXPECT_EQ(manual.heard.size(), 2u) << "started by hand, stays by hand";
}

TEST(DictationEngine, ReadAgainRepeatsTheWordReadLast)
{
    ClockedScreen s;
    s.start(0, kThree);
    s.engine.next();
    s.engine.readAgain();
    EXPECT_EQ(s.heard.back().reading, "dì");
    s.engine.next();
    s.engine.next(); // the end: cur_index back at 0
    const std::size_t before = s.heard.size();
    s.engine.readAgain();
    EXPECT_EQ(s.heard.size(), before) << "nothing was read last";
}

// The second reading is due at 2700 but sees onScreen false, so only the reading at start is
// heard.
TEST(DictationEngine, SecondReadingIsSilentOffTheDictationScreen)
{
    ClockedScreen s;
    s.start(8000, kThree);
    s.onScreen = false; // another mode took the study area
    s.runUntil(3000);
    EXPECT_EQ(s.heard.size(), 1u);
}

TEST(DictationEngine, IntervalListItems)
{
    // Item 7 is manual mode (0). Indexes outside 0..7 also give 0.
    const int expected[] = {6000, 8000, 10000, 15000, 20000, 30000, 60000, 0};
    for (int item = 0; item < 8; ++item)
        EXPECT_EQ(dictationInterval(item), expected[item]) << item;
    EXPECT_EQ(dictationInterval(-1), 0);
    EXPECT_EQ(dictationInterval(8), 0);
}
