#pragma once
// The engine of the four four-choice drills: builds a question for the entry at
// cur_index, checks a pick and moves on through the lesson (in order, or at random
// in continuous mode). It holds no widgets; the drill widget shows what it returns.
#include <QString>
#include <QStringList>
#include <functional>

class RandomSource;

// 听发音认汉字, 看拼音认汉字, 听发音认拼音, 看汉字认拼音.
enum class Drill { tyrz, kyrz, tyby, kzry };

// True for the two drills whose answer buttons carry readings.
inline bool answersAreReadings(Drill drill)
{
    return drill == Drill::tyby || drill == Drill::kzry;
}

// The lesson as a drill sees it when it asks: the lists are read at every
// question, so a drill that goes on after a lesson change uses the new ones.
struct DrillLists
{
    QStringList words;   // word_list
    QStringList pinyins; // pinyin_list; names the recordings only
    // The entry's PinYin1 from the lesson's first record with that Chinese, trimmed;
    // empty when no record is found.
    std::function<QString(const QString &entry)> reading;
};

struct DrillQuestion
{
    bool valid{false}; // false: no entry at cur_index, nothing is asked
    bool playsRecording{false};
    QString recording; // reading that names the recording (Data\sound\<it>.mp3)
    QString prompt; // shown text: the reading (看拼音认汉字) or the entry (看汉字认拼音)
    QString rightAnswer;
    QStringList buttons; // captions of answer buttons 1.. (2 to 4 of them, 1 in a poor lesson)
    int rightButton{-1}; // index into buttons
};

class DrillEngine
{
public:
    DrillEngine(RandomSource &random, int &curIndex);

    // Starts a drill at the first entry, or at a random one in continuous mode,
    // and builds its first question.
    DrillQuestion start(Drill drill, bool continuous, const DrillLists &lists);
    // Builds the question for the entry at cur_index (the caption procedures).
    DrillQuestion question(const DrillLists &lists);
    // The pick is right when the button's caption is exactly the right answer.
    bool isRight(const QString &caption) const;
    // One second after a right answer: next entry. True when the lesson has been
    // run through in order and the end question is due (cur_index then stands past
    // the last entry, so a lesson that shrank meanwhile is never read past its end).
    bool advance(int count);
    // OK on the end question: from the first entry again.
    void restart();
    // The continuous-mode box was ticked or unticked; unticking goes back to the start.
    void setContinuous(bool on);

    Drill drill() const { return m_drill; }
    bool continuous() const { return m_continuous; }
    const DrillQuestion &current() const { return m_current; }
    int progress() const { return m_progress; }
    int progressMaximum() const { return m_progressMax; }

private:
    QString candidate(const DrillLists &lists, int index) const;
    void drawFour(DrillQuestion &q, const QStringList &candidates);
    void drawTwo(DrillQuestion &q, const QStringList &candidates);

    RandomSource &m_random;
    int &m_curIndex;
    Drill m_drill{Drill::tyrz};
    bool m_continuous{false};
    int m_progress{0};
    int m_progressMax{0};
    DrillQuestion m_current;
};
