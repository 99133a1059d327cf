#pragma once
// The pacing of dictation: reads the words of the dictation list one after the
// other, each again 2.7 s later, at the chosen word interval or on demand, and
// ends one interval after the last word. It holds no widgets and no timers: its
// front end runs the two timers and calls wordTick and secondReadingTick.
#include <QString>
#include <QStringList>

// What the dictation asks of the screen around it.
class DictationFront
{
public:
    virtual ~DictationFront() = default;
    // Free sound_stream (before every reading, and at the end call too).
    virtual void freeSound() = 0;
    // Play Data\sound\<reading>.mp3 in sound_stream; a missing file is silent.
    virtual void playRecording(const QString &reading) = 0;
    virtual void showProgress(int percent, const QString &status) = 0;
    // Start the word timer afresh with this interval (ms, > 0), or stop it.
    virtual void startWordTimer(int intervalMs) = 0;
    virtual void stopWordTimer() = 0;
    // Start the second-reading timer afresh (2700 ms, one shot).
    virtual void startSecondReading() = 0;
    // The last word has had its time: say so and show the end grid.
    virtual void dictationFinished(bool mustMaster) = 0;
};

// The word interval of each item of the interval list, in ms; 0 is manual.
int dictationInterval(int item);

class DictationEngine
{
public:
    static constexpr int secondReadingMs = 2700;

    DictationEngine(DictationFront &front, int &curIndex);

    // The interval list changed (0 = manual). A dictation started with an interval
    // follows the new one at once; one started by hand stays manual.
    void setInterval(int ms);
    int interval() const { return m_interval; }

    // A choice button: the dictation list (words and their readings, parallel),
    // the must-master flag and the lesson caption of the status line. Reads the
    // first word at once.
    void start(const QStringList &words, const QStringList &readings, bool mustMaster,
               const QString &lessonCaption);
    // Reads the word at cur_index and moves on; ends after the last word's interval.
    void tingxie();
    // The word timer ticked while the dictation screen shows.
    void wordTick() { tingxie(); }
    // The second-reading timer ticked; onScreen: the dictation screen shows.
    void secondReadingTick(bool onScreen);
    // Loudspeaker "btnread": the word read last, again.
    void readAgain();
    // Loudspeaker "btnnext": the next word now, and a full interval after it.
    void next();
    // Word timer off (entering the mode, closing the end grid).
    void stop();

    bool wordTimerEnabled() const { return m_wordTimerEnabled; }
    bool mustMaster() const { return m_mustMaster; }
    const QStringList &words() const { return m_words; }
    const QStringList &readings() const { return m_readings; }

private:
    void readAt(int position);

    DictationFront &m_front;
    int &m_curIndex;
    int m_interval{8000};
    bool m_wordTimerEnabled{false}; // enabled, though it does not tick with interval 0
    int m_secondPosition{0};
    bool m_mustMaster{false};
    QString m_caption;
    QStringList m_words;
    QStringList m_readings;
};
