/*
 * Drives a dictation through its DictationFront. start stores the lists and reads the first word,
 * and each tingxie call reads the word at the shared cur_index and then advances it. next,
 * readAgain and the timer ticks all go through tingxie or readAt. m_wordTimerEnabled marks a timed
 * dictation, so only in one do interval changes and next restart the word timer.
 */
#include "drills/DictationEngine.h"

int dictationInterval(int item)
{
    // Item 1 gives 8000 ms, the engine's default interval; the last item and any out-of-range item
    // give 0, manual.
    static constexpr int intervals[] = {6000, 8000, 10000, 15000, 20000, 30000, 60000, 0};
    if (item < 0 || item >= static_cast<int>(std::size(intervals)))
        return 0;
    return intervals[item];
}

DictationEngine::DictationEngine(DictationFront &front, int &curIndex)
    : m_front{front}, m_curIndex{curIndex}
{
}

void DictationEngine::setInterval(int ms)
{
    m_interval = ms;
    if (!m_wordTimerEnabled)
        return;
    if (ms > 0)
        m_front.startWordTimer(ms);
    else
        m_front.stopWordTimer();
}

void DictationEngine::start(const QStringList &words, const QStringList &readings, bool mustMaster,
                            const QString &lessonCaption)
{
    m_words = words;
    m_readings = readings;
    m_mustMaster = mustMaster;
    m_caption = lessonCaption;
    m_curIndex = 0;
    tingxie();
    if (m_interval > 0) {
        m_wordTimerEnabled = true;
        m_front.startWordTimer(m_interval);
    }
}

void DictationEngine::readAt(int position)
{
    m_front.freeSound();
    if (position >= 0 && position < m_readings.size())
        m_front.playRecording(m_readings.at(position));
}

// With three readings, the calls at index 0, 1 and 2 read words and show 33, 66 and 100 percent.
// The fourth call reads nothing, and once cur_index reaches 4 the dictation ends, one interval
// after the last word.
void DictationEngine::tingxie()
{
    const int n = static_cast<int>(m_readings.size());
    readAt(m_curIndex);
    m_secondPosition = m_curIndex;
    m_front.startSecondReading();
    if (m_curIndex < n) {
        const int done = m_curIndex + 1;
        m_front.showProgress(done * 100 / n,
                             QStringLiteral("已经听写【%1】词，共【%2】词_______当前课程：%3")
                                 .arg(done)
                                 .arg(n)
                                 .arg(m_caption));
    }
    ++m_curIndex;
    if (m_curIndex > n) {
        stop();
        m_curIndex = 0;
        m_front.dictationFinished(m_mustMaster);
    }
}

void DictationEngine::secondReadingTick(bool onScreen)
{
    if (onScreen)
        readAt(m_secondPosition);
}

void DictationEngine::readAgain()
{
    readAt(m_curIndex - 1);
}

void DictationEngine::next()
{
    if (!m_wordTimerEnabled) {
        tingxie();
        return;
    }
    m_wordTimerEnabled = false;
    m_front.stopWordTimer();
    tingxie();
    // The press after the last word ends the dictation; its timer stays off then.
    if (m_curIndex == 0)
        return;
    m_wordTimerEnabled = true;
    if (m_interval > 0)
        m_front.startWordTimer(m_interval);
}

void DictationEngine::stop()
{
    m_wordTimerEnabled = false;
    m_front.stopWordTimer();
}
