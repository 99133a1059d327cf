#pragma once
// The special topics (专项学习) as a mode of the main window: the entry
// tb_zxxxClick, the state the chooser, the quiz and the game share, and the
// making of those windows inside the right-hand area.
#include "shell/StudyMode.h"
#include "topics/TopicState.h"

#include <QObject>

class Tfrm_Main;
class Tfrm_zhuanti_choice;
class Tfrm_jinfanci_study;
class TfrmDDP;

class Topics : public QObject, public StudyMode
{
    Q_OBJECT
public:
    explicit Topics(Tfrm_Main &main);

    void enter(QObject *sender) override { tb_zxxxClick(sender); }
    // The game, the quiz and the chooser closed if shown; the chooser's clocks stopped.
    void leave() override;
    // A quiz on show keeps its skin until it is left.
    bool holdsSkin() const override;
    // The toolbar button 专项学习.
    void tb_zxxxClick(QObject *sender = nullptr);

    Tfrm_Main &main() const { return m_main; }
    TopicState &state() { return m_state; }
    Tfrm_zhuanti_choice *chooser() const;
    // A new quiz or game in the right-hand area, filling it (the old one closed).
    Tfrm_jinfanci_study *newQuiz();
    TfrmDDP *newGame();
    // The main window's clock label at the right end of its status bar.
    void placeClock();

private:
    Tfrm_Main &m_main;
    TopicState m_state;
};

// Plugs the special topics into the main window.
void installTopics(Tfrm_Main &main);
