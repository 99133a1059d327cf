#pragma once
// Dictation (我念你写) in the main window: the choice screen and the dictation
// screen on pnl_wnnx, the word timer tim_tx and the second-reading timer Timer4,
// the loudspeaker's commands and the end grid. The pacing is DictationEngine's.
#include "drills/DictationEngine.h"
#include "shell/StudyMode.h"

#include <QObject>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class Tfrm_Main;
class Tfrm_wnnx_list;

class Dictation : public QObject, public StudyMode, private DictationFront
{
    Q_OBJECT
public:
    explicit Dictation(Tfrm_Main &main);

    void enter(QObject *sender) override { TB_listenAndWriteClick(sender); }
    void relayout() override { btn_wnnxshow(); }

    void TB_listenAndWriteClick(QObject *sender = nullptr);
    void btn_wnnx1Click();
    void btn_wnnx2Click();
    void btn_wnnxshow();
    void tingxie() { m_engine.tingxie(); }
    void tim_txTimer();
    void Timer4Timer();
    void cmb_timerChange(int item);
    void flash_labaHandleFSCommand(const QString &command, const QString &args);

    QLabel *lbl_wnnx_info{};
    QPushButton *btn_wnnx1{}, *btn_wnnx2{};
    QLabel *lbl_timer{};
    QComboBox *cmb_timer{};
    QWidget *pnl_wnnx_main{};
    QLabel *lbl_wnnx_state{};
    QProgressBar *prog_In{};

    const DictationEngine &engine() const { return m_engine; }
    Tfrm_wnnx_list *endGrid() const;

private:
    void build();
    void begin(bool mustMaster);
    void showEndGrid();
    void readFromGrid(const QString &reading);
    void gridClosed();
    void playFile(const QString &relative);

    // DictationFront
    void freeSound() override;
    void playRecording(const QString &reading) override;
    void showProgress(int percent, const QString &status) override;
    void startWordTimer(int intervalMs) override;
    void stopWordTimer() override;
    void startSecondReading() override;
    void dictationFinished(bool mustMaster) override;

    Tfrm_Main &m_main;
    DictationEngine m_engine;
};
