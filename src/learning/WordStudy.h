#pragma once
// Word study (字词学习): the entries of the selected lesson as buttons in the strip
// pnl_zc, eight at a time; pressing one shows it in the study display with its
// readings, compound words and sentence, plays its stroke-order movie in
// FlashPlay_Main and its recording.
#include "shell/StudyMode.h"

#include <array>

class QPushButton;
class Tfrm_Main;
class WordStudyDisplay;

class WordStudy : public QObject, public StudyMode
{
    Q_OBJECT
public:
    explicit WordStudy(Tfrm_Main &main);

    // tb_zcxxClick.
    void enter(QObject *sender) override;
    // The main window was resized: the strip shows the first group again.
    void relayout() override { btn_zcshow(); }
    // The splitter moved: the strip keeps its group and is centred again.
    void areaResized() override { placeStrip(); }

    void btn_zcshow();
    void btn_zc_1Click(QPushButton *sender);
    void btn_zc_nextClick();
    void btn_zc_preClick();

    std::array<QPushButton *, 8> btn_zc{}; // btn_zc_1 ... btn_zc_8
    QPushButton *btn_zc_pre{}, *btn_zc_next{};
    WordStudyDisplay *display{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse();
    void placeStrip();
    void showGroupForward(int group);
    void showGroupBack(int group);
    QString lookup(const QString &attribute) const;

    Tfrm_Main &m_main;
};
