/*
 * Builds multiple-choice questions for the entry at the shared cur_index. question collects every
 * entry's button text, drawFour or drawTwo places the right answer among different wrong ones, and
 * the result is kept as m_current for isRight. start and advance move cur_index in order, or at
 * random in continuous mode, reseeding the random source each time. restart and setContinuous
 * reset the in-order run.
 */
#include "drills/DrillEngine.h"

#include "shell/RandomSource.h"

DrillEngine::DrillEngine(RandomSource &random, int &curIndex)
    : m_random{random}, m_curIndex{curIndex}
{
}

DrillQuestion DrillEngine::start(Drill drill, bool continuous, const DrillLists &lists)
{
    m_drill = drill;
    m_continuous = continuous;
    m_random.reseed();
    const int n = static_cast<int>(lists.words.size());
    m_progressMax = n;
    if (continuous) {
        m_curIndex = m_random.below(n);
    } else {
        m_curIndex = 0;
        // Progress counts questions from 1 only in an in-order run; continuous mode leaves it as
        // it was.
        m_progress = 1;
    }
    return question(lists);
}

QString DrillEngine::candidate(const DrillLists &lists, int index) const
{
    const QString &entry = lists.words.at(index);
    if (!answersAreReadings(m_drill))
        return entry;
    return lists.reading ? lists.reading(entry) : QString();
}

DrillQuestion DrillEngine::question(const DrillLists &lists)
{
    DrillQuestion q;
    const int n = static_cast<int>(lists.words.size());
    // An empty lesson or an index past the end stores an invalid question, so isRight refuses
    // every pick.
    if (m_curIndex < 0 || m_curIndex >= n) {
        m_current = q;
        return q;
    }
    q.valid = true;
    const QString entry = lists.words.at(m_curIndex);
    const QString reading = lists.reading ? lists.reading(entry) : QString();
    q.playsRecording = m_drill == Drill::tyrz || m_drill == Drill::tyby;
    // The recording name comes from pinyins at the same index; a shorter pinyins list leaves it
    // empty.
    if (q.playsRecording && m_curIndex < lists.pinyins.size()) {
        q.recording = lists.pinyins.at(m_curIndex);
        if (m_drill == Drill::tyby)
            q.recording = q.recording.trimmed();
    }
    if (m_drill == Drill::kyrz)
        q.prompt = reading;
    else if (m_drill == Drill::kzry)
        q.prompt = entry;
    q.rightAnswer = answersAreReadings(m_drill) ? reading : entry;

    QStringList candidates;
    candidates.reserve(n);
    for (int i = 0; i < n; ++i)
        candidates << candidate(lists, i);
    if (n > 3)
        drawFour(q, candidates);
    else
        drawTwo(q, candidates);
    m_current = q;
    return q;
}

void DrillEngine::drawFour(DrillQuestion &q, const QStringList &candidates)
{
    QStringList distinct = candidates;
    distinct.removeDuplicates();
    const int n = static_cast<int>(candidates.size());
    if (distinct.size() >= 4) {
        // Four different texts exist, so drawing all three again ends.
        q.rightButton = m_random.below(4);
        q.buttons = QStringList(4, QString());
        q.buttons[q.rightButton] = q.rightAnswer;
        for (;;) {
            for (int b = 0; b < 4; ++b)
                if (b != q.rightButton)
                    q.buttons[b] = candidates.at(m_random.below(n));
            QStringList seen = q.buttons;
            // removeDuplicates returns how many entries it removed; zero means all four captions,
            // the right one included, differ.
            if (seen.removeDuplicates() == 0)
                return;
        }
    }
    // Too few different texts for four buttons: one button per different text,
    // the right one at a drawn place, the others drawn from what is left.
    distinct.removeAll(q.rightAnswer);
    // Example: five entries with three different texts leave two wrong texts, so count is 3 and
    // three buttons are drawn, each wrong text taken out once it is used.
    const int count = static_cast<int>(distinct.size()) + 1;
    q.rightButton = m_random.below(count);
    for (int b = 0; b < count; ++b)
        q.buttons << (b == q.rightButton ? q.rightAnswer
                                         : distinct.takeAt(m_random.below(distinct.size())));
}

void DrillEngine::drawTwo(DrillQuestion &q, const QStringList &candidates)
{
    const int n = static_cast<int>(candidates.size());
    if (n < 2) {
        q.buttons = {q.rightAnswer};
        q.rightButton = 0;
        return;
    }
    const QString first = candidates.at(m_random.below(n));
    if (first != q.rightAnswer) {
        q.buttons = {first, q.rightAnswer};
        q.rightButton = 1;
        return;
    }
    // Reached only with two or three entries, when the drawn one reads like the right answer; the
    // right answer then goes first. other picks an entry other than cur_index: with three entries,
    // index 0 and 1 give 2 and index 2 gives 1; with two, it is the other one.
    int other = n == 3 ? (m_curIndex == 0 ? 2 : 3 - m_curIndex) : 1 - m_curIndex;
    QString second = candidates.at(other);
    bool found = second != q.rightAnswer;
    // That entry reads the same: take any entry that does not, else ask with one button.
    for (int i = 0; !found && i < n; ++i)
        if (candidates.at(i) != q.rightAnswer) {
            second = candidates.at(i);
            found = true;
        }
    q.buttons = {first};
    if (found)
        q.buttons << second;
    q.rightButton = 0;
}

bool DrillEngine::isRight(const QString &caption) const
{
    return m_current.valid && caption == m_current.rightAnswer;
}

bool DrillEngine::advance(int count)
{
    // In continuous mode the next entry is drawn anew and the run never ends; in order, the run
    // ends when cur_index reaches count.
    m_random.reseed();
    if (m_continuous) {
        m_curIndex = m_random.below(count);
        return false;
    }
    ++m_curIndex;
    ++m_progress;
    return m_curIndex >= count;
}

void DrillEngine::restart()
{
    m_curIndex = 0;
    m_progress = 1;
}

void DrillEngine::setContinuous(bool on)
{
    m_continuous = on;
    if (!on)
        restart();
}
