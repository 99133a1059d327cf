#pragma once
// The four four-choice drills of the menu 字词练习 in the main window: their
// panels' controls, the continuous-mode box, the progress bar and the two drill
// timers. The questions come from DrillEngine.
#include "drills/DrillEngine.h"
#include "shell/StudyMode.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>

class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class Tfrm_Main;
namespace platform {
class MoviePlayer;
}

class FourChoiceDrills : public QObject, public StudyMode
{
    Q_OBJECT
public:
    explicit FourChoiceDrills(Tfrm_Main &main);

    void enter(QObject *sender) override { N18Click(sender); }
    void relayout() override;

    // The menu items 听发音认汉字, 看拼音认汉字, 听发音认拼音, 看汉字认拼音.
    void N18Click(QObject *sender);
    // Building a question, one per drill.
    void btn_tyrzcaption();
    void btn_kyrzcaption();
    void btn_tybycaption();
    void btn_kzrycaption();
    // Laying out a drill panel, one per drill.
    void btn_tyrzshow();
    void btn_kyrzshow();
    void btn_tybyshow();
    void btn_kzryshow();
    // Answer buttons: both entry drills, 听发音认拼音, 看汉字认拼音.
    void btn_kyrz1Click(QAbstractButton *sender);
    void btn_tyby1Click(QAbstractButton *sender);
    void btn_kzry1Click(QAbstractButton *sender);
    void Timer1Timer();
    void Timer2Timer();
    void chklianxuClick();
    // Replay buttons of the two listening drills.
    void CnSpeedButton1Click();
    void btnreplayClick();

    std::array<QPushButton *, 4> btn_tyrz{}, btn_kyrz{}, btn_tyby{}, btn_kzry{};
    QLabel *lbl_kyrz_pinyin{}, *lbl_tyby_pinyin{}, *lbl_kzry_zi{};
    QToolButton *btn_tyrz_read{}, *btn_tyby_read{};
    QCheckBox *chklianxu{};
    QLabel *lbl_lianxu{};

    const DrillEngine &engine() const { return m_engine; }

private:
    struct DrillView
    {
        Drill drill;
        QWidget *panel;
        std::array<QPushButton *, 4> *buttons;
        QLabel *prompt;
        platform::MoviePlayer *feedback;
    };
    void buildPanels();
    void buildLianxu();
    DrillView view(Drill drill) const;
    const DrillView *visibleView() const;
    DrillLists lists() const;
    void caption(Drill drill);
    void present(Drill drill, const DrillQuestion &question);
    void show(Drill drill);
    void answer(Drill drill, QAbstractButton *sender);
    // The child's record: the first pick of each question decides right or wrong.
    void recordFirstPick(Drill drill, bool right);
    void playSound(const QString &relative);
    void playRecording();

    Tfrm_Main &m_main;
    DrillEngine m_engine;
    std::array<DrillView, 4> m_views{};
    QString m_asked;         // the entry of the question shown
    QElapsedTimer m_askedAt; // since the question was shown
    bool m_picked{true};     // the question shown was answered (recorded) already
};
