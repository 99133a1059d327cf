#pragma once
// The word-pair quiz without widgets: drawing the questions, the layout of a
// question block, marking and the verdict voice.
#include "topics/U_jinfanci_globle.h"

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

struct QuizQuestion
{
    int entry{0};        // the entry asked
    QString word;        // its first word, shown
    QStringList options; // A ... D
    int correct{0};      // position of the partner among the options (0 = A)
    QChar letter() const { return QChar(u'A' + correct); }
};

// Draws count questions from the range of a table. Every entry is asked at most
// once; each distractor is drawn from the range again while it is the asked
// entry, has the asked entry's first word, shows the text of an option drawn
// before (no option twice), or is a word that is not wrong for the question
// (notWrongFor: a partner of the question word or of the answer in either table;
// a child who picks a right word must not be marked wrong), or holds the question
// word or the answer or is held in one (广阔 beside 阔). The count is cut to
// the entries there are.
QList<QuizQuestion> drawQuiz(RandomSource &random, PairTable table, const VolumeRange &range,
                             int count);

// The answer key line of a question: "第" + number + "题：" + letter.
QString answerKeyLine(int number, QChar letter);

// One question block at y in a paper of width w (the scroll box's).
struct QuizBlockLayout
{
    int labelTop{0};
    int panelTop{0};
    int panelWidth{0};
    int panelHeight{0};
    int buttonHeight{0};
    QList<int> buttonLefts;
    QList<int> buttonWidths;
    int bottom{0}; // where the next block starts
};
// The caption of option i (0 = A): "(A):" + text.
QString optionCaption(int i, const QString &text);
// labelHeight: the question label's height; fontPixels: the options' absolute
// font height; fontSize: their point size; options: the four texts (the block
// ends before option C or D when its text is empty).
QuizBlockLayout quizBlockLayout(int y, int w, int labelHeight, int fontPixels, int fontSize,
                                const QStringList &options);

struct QuizMarks
{
    int right{0};
    int wrong{0};
    int score{0}; // right x 100 div all
};
QuizMarks markQuiz(const QList<bool> &answers);
// The verdict voice of a score, relative to the program's folder.
QString verdictVoice(int score);
