#pragma once
// Quick memorization (字词速记): the entries of the lesson as cards sliding into
// the black panel pnlmain one after another at the chosen pace, each with its
// reading and recording. Timer11 paces the cards (its "tag" property holds the
// next card, or 100 while the new-character table pauses it); Timer21 slides.
#include "shell/StudyMode.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class Tfrm_Main;

class QuickMemorization : public QObject, public StudyMode
{
    Q_OBJECT
public:
    explicit QuickMemorization(Tfrm_Main &main);

    // tb_zcsjClick.
    void enter(QObject *sender) override;
    void Timer11Timer();
    void Timer21Timer();
    void rb_easyClick();
    void chkpinyinClick();
    void lblwordClick();

    QLabel *lblword{}, *lblpinyin{}, *lblstate{};
    QWidget *pnl_nandu{};
    QRadioButton *rb_easy{}, *rb_normal{}, *rb_hard{};
    QCheckBox *chkpinyin{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int tag() const;
    void setTag(int tag);
    int tickedInterval() const;
    void showCard(int t);

    Tfrm_Main &m_main;
    // The reading of the card on show (the card's hint): what a click on the card
    // plays. Kept out of sight, so that it never pops up while pinyin is off.
    QString m_cardReading;
};
