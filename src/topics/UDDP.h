#pragma once
// The matching game (对对碰), opened by the topic chooser in its panel: the pairs
// of the topic volume dealt as word cards; two cards that form a pair vanish.
// Three levels, a 15-minute limit, 10 seconds for a wrong pick, best times per
// topic, volume and level in Data\systxt\MyGame.ini.
#include "topics/GameEngine.h"

#include <QWidget>
#include <array>

class ClickLabel;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class Topics;
namespace platform {
class MoviePlayer;
}

class TfrmDDP : public QWidget
{
    Q_OBJECT
public:
    // The empty window made at start-up, before the mode is plugged in.
    explicit TfrmDDP(QWidget *parent = nullptr);
    TfrmDDP(Topics &topics, QWidget *parent);

    void Button1Click(); // 开始
    void Button2Click(); // 说明
    void Button3Click(); // 返回
    void lblinfoClick();
    void cardClick(int index);
    // One second of the game clock (the chooser's Timer1).
    void Timer1Timer();
    void tim_wrongTimer();
    void FormResize();

    // The best-time file of the data folder.
    // The best-times file to read, or to write (the user's copy when the data folder cannot take
    // it).
    QString bestTimeFile(bool writing) const;

    QLabel *imgself{}, *img_list_bg{}, *lbltopic{};
    std::array<QRadioButton *, 3> rb{};
    std::array<ClickLabel *, 3> levelLabels{}; // lbl1 简单, lbl2 一般, lbl3 稍难
    QPushButton *Button1{}, *Button2{}, *Button3{};
    QLabel *imgbg{}, *imgbot{};
    ClickLabel *lblinfo{};
    std::array<QPushButton *, boardSide * boardSide> cards{};
    platform::MoviePlayer *fla_good{}, *fla_wrong{}, *flashword{};
    QTimer *tim_wrong{};

    const MatchGame &game() const { return m_game; }
    int infoFontSize() const { return m_infoSize; }
    // The colour the info line's text stands on (the strip's, or its own pale ground).
    QColor infoGround() const { return m_infoGround; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void buildCards();
    void setInfo(const QString &text, int pointSize, int windowsColor);
    void randomBackdrop();
    void showCards();
    void placeWinMovie();
    void styleCard(int index);
    void win();
    QTimer *clock() const;

    Topics *m_topics{};
    MatchGame m_game;
    QString m_best; // read at 开始
    int m_level{1};
    int m_infoSize{22};
    QColor m_infoGround;
};
