#pragma once
// The topic chooser: the entry screen of the special topics, embedded in the
// right-hand area and replaced by a new one each time 专项学习 is chosen.
#include <QWidget>

class QTimer;

class Tfrm_zhuanti_choice : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrm_zhuanti_choice(QWidget *parent = nullptr);

    // The one-second clocks of the matching game and of the word-pair quiz.
    QTimer *Timer1{};
    QTimer *Timer2{};
};
