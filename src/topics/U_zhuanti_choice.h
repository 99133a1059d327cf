#pragma once
// The topic chooser: the entry screen of the special topics, embedded in the
// right-hand area and replaced by a new one each time 专项学习 is chosen. Two
// topics (反义词, 近义词), each with a list, a quiz and a game tile; a volume
// menu; the list view; the clocks of the game (Timer1) and the quiz (Timer2).
#include <QList>
#include <QWidget>
#include <array>

class ClickLabel;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class Topics;

class Tfrm_zhuanti_choice : public QWidget
{
    Q_OBJECT
public:
    // The empty window made at start-up, before the mode is plugged in.
    explicit Tfrm_zhuanti_choice(QWidget *parent = nullptr);
    Tfrm_zhuanti_choice(Topics &topics, QWidget *parent);

    // Refresh for a topic name or empty: volume label, list title, range, banner.
    void refresh(const QString &topic);
    void FormResize();
    void lbltopic1Click();
    void MenuItemClick(int volume);
    // The tiles, by topic (0 反义词, 1 近义词) and action (0 list, 1 quiz, 2 game).
    void tileClick(int topic, int action);
    void openList(const QString &topic);
    void img_returnClick();
    void img_printClick();

    // The one-second clocks of the matching game and of the word-pair quiz.
    QTimer *Timer1{};
    QTimer *Timer2{};
    // Elapsed seconds of each clock (their Tag).
    int timer1Tag{0};
    int timer2Tag{0};

    QLabel *imgself{}, *Image1{}, *Image2{}, *Image4{};
    QLabel *lbl1{}, *lbl2{};
    QFrame *bev1{};
    std::array<std::array<ClickLabel *, 3>, 2> tiles{};
    std::array<std::array<ClickLabel *, 3>, 2> captions{};
    QLabel *lblmove{};
    ClickLabel *lbltopic1{};
    QMenu *popbook{};
    QScrollArea *sb_list{};
    QWidget *listPage{}; // the scrolled page of sb_list
    QLabel *img_sb_bg{}, *img_list_bg{}, *lbl_list_topic{};
    ClickLabel *img_return{}, *img_print{};
    // The labels of the pairs listed, left and right of each pair, in order.
    QList<QLabel *> listLabels;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void buildList();
    void hoverOver(QWidget *control, int topOffset = 0);
    void placeList();

    Topics *m_topics{};
};
