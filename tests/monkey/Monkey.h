#pragma once
// The monkey: a seeded stream of random real events over the running program.
// Clicks, double clicks, drags and wheel turns at random points of the windows on
// show (half of them aimed at a random widget of the window), keys and Chinese
// text, resizes, minimise and restore, closing a secondary window, text typed by
// the pad, and timers ticked at random.
//
// Time does not pass by itself: no timer fires from the clock (their events are
// held back); the monkey ticks them at random, so that a run is the same every
// time. Every action is posted as an event, so the monkey goes on inside the
// loops that menus and modal windows run, and acts on what is on top: an open
// menu, then a modal window, then any window on show. Only such a loop of the
// program runs an action inside another: the events the monkey's own action sends
// are processed before the next action starts.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <random>

namespace monkey {

// Delivers the timers of this object now (as if their time had come), through
// the monkey's hold on timers.
void tickTimersOf(QObject *object);

// Makes a window the active one before the mouse acts on it, as the window
// manager does for a click (the offscreen platform activates nothing by itself).
void activateForClick(QWidget *window);

struct Figures
{
    long actions{0};
    qint64 slowestMs{0}; // processor time
    QString slowest;     // the action that took longest
    QSet<QString> seen;  // the classes of the program's windows reached
    int deepest{0};      // the most actions running one inside another
};

class Monkey : public QObject
{
    Q_OBJECT
public:
    // actions: how many to run; slowMs: an action (with the events it posts)
    // taking more processor time fails the run (or twenty times as long waiting). Timers stop
    // firing from now on.
    Monkey(unsigned seed, long actions, qint64 slowMs);
    ~Monkey() override;

    // The next random number in [0, n) of the monkey's stream.
    int draw(int n);
    // Steps of a written walk (Walk.h) taken before the random actions; answer
    // tells the dialogs how to answer the next box.
    void setWalk(const QStringList &steps, std::function<void(bool)> answer);
    // Posts the first action on the program with this main window; the run ends
    // with the main window closed, which ends the program's event loop.
    void start(QWidget &main);
    const Figures &figures() const { return m_figures; }
    // Empty, or why the run failed (a hang, a stuck state).
    const QString &failure() const { return m_failure; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_INVOKABLE void step();
    void act(long number);
    void finish();
    void fail(const QString &why);

    QWidget *target();
    QPoint pointIn(QWidget *window);
    void click(QWidget *window, long number, bool twice);
    void rightClick(QWidget *window, long number);
    void drag(QWidget *window, long number);
    void wheel(QWidget *window, long number);
    void key(QWidget *window, long number);
    void text(QWidget *window, long number);
    void menuItem(QWidget *menu, long number);
    void resize(QWidget *window, long number);
    void minimise(long number);
    void closeWindow(QWidget *window, long number);
    void tickTimer(long number);
    void noteWindows();

    std::mt19937 m_engine;
    QPointer<QWidget> m_main;
    long m_actions;
    long m_done{0};
    qint64 m_slowMs;
    int m_depth{0};     // actions running now, one inside another
    int m_actLevel{-1}; // the event loop level the innermost action runs in
    int m_closeTries{0};
    bool m_stopped{false};
    QElapsedTimer m_clock;
    qint64 m_lastStart{-1};
    qint64 m_lastCpu{0};
    QString m_lastAction;
    Figures m_figures;
    QString m_failure;
    QStringList m_walk;
    std::function<void(bool)> m_answer;
};

} // namespace monkey
