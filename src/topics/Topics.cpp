/*
 * Runs the special-topics mode inside the main window. tb_zxxxClick prepares the right-hand area
 * and creates a new chooser. newQuiz and newGame replace the quiz or game window and hook it to
 * one of the chooser's two timers, and leave closes whatever is still shown. Every window is
 * reached through the main window's window slots, and all of them share the single TopicState held
 * here.
 */
#include "topics/Topics.h"

#include "shell/U_Main.h"
#include "topics/ClickLabel.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

Topics::Topics(Tfrm_Main &main) : m_main(main)
{
}

void installTopics(Tfrm_Main &main)
{
    main.installMode(ModeId::Topics, std::make_unique<Topics>(main));
}

void Topics::leave()
{
    const SecondaryWindows &windows = m_main.windows;
    // Only windows that exist and are visible get closed.
    for (QWidget *w : {static_cast<QWidget *>(windows.frmDDP),
                       static_cast<QWidget *>(windows.frm_jinfanci_study),
                       static_cast<QWidget *>(windows.frm_zhuanti_choice)})
        if (w && w->isVisible())
            w->close();
    // The timers belong to the chooser, so with no chooser there is nothing to stop.
    if (Tfrm_zhuanti_choice *c = chooser()) {
        c->Timer1->stop();
        c->Timer2->stop();
    }
}

bool Topics::holdsSkin() const
{
    const Tfrm_jinfanci_study *quiz = m_main.windows.frm_jinfanci_study;
    return quiz && quiz->isVisible();
}

Tfrm_zhuanti_choice *Topics::chooser() const
{
    return m_main.windows.frm_zhuanti_choice;
}

void Topics::tb_zxxxClick(QObject *)
{
    Tfrm_Main &w = m_main;
    w.pressModeButton(w.tb_zxxx);
    w.pnl_lianxu->hide();
    w.pro_hanzi->hide();
    w.leaveFor(ModeId::Topics);
    w.showStudyPanel(nullptr);
    w.pnl_rszc->show();
    // With no lesson chosen yet there is no volume to take: the first one it is.
    const int volume = w.shared().cur_volume;
    m_state.topicVolume = volume >= 1 && volume <= 12 ? volume : 1;
    // A new chooser; the old one, and a quiz or game it left hidden, go.
    for (QWidget *old : {static_cast<QWidget *>(w.windows.frmDDP),
                         static_cast<QWidget *>(w.windows.frm_jinfanci_study),
                         static_cast<QWidget *>(w.windows.frm_zhuanti_choice)})
        if (old) {
            old->hide();
            // deleteLater defers the deletion until control returns to the event loop, so the old
            // windows vanish at once but are freed only after this click has been handled.
            old->deleteLater();
        }
    // The new chooser is stored in its slot before it is shown, so chooser(), newQuiz and newGame
    // find it from then on.
    auto *chooser = new Tfrm_zhuanti_choice(*this, w.pnl_rszc);
    w.windows.frm_zhuanti_choice = chooser;
    fillParent(chooser);
    chooser->show();
    chooser->raise();
}

namespace {

// Closes the window slot holds, makes a new one filling the right-hand area and
// drives it from the chooser's clock.
template <typename Window, typename Tick>
Window *replaceWindow(QPointer<Window> &slot, Topics &topics, QTimer *clock, Tick tick)
{
    if (Window *old = slot) {
        old->close();
        if (old)
            old->deleteLater();
    }
    auto *window = new Window(topics, topics.main().pnl_rszc);
    slot = window;
    fillParent(window);
    // Without a chooser the window gets no clock, and its tick slot never runs. With the window as
    // the receiver, Qt drops the connection when the window is destroyed.
    if (clock)
        QObject::connect(clock, &QTimer::timeout, window, tick);
    return window;
}

} // namespace

Tfrm_jinfanci_study *Topics::newQuiz()
{
    Tfrm_zhuanti_choice *c = chooser();
    // The quiz follows Timer2 and the game follows Timer1, the same timers that leave() stops.
    return replaceWindow(m_main.windows.frm_jinfanci_study, *this, c ? c->Timer2 : nullptr,
                         &Tfrm_jinfanci_study::Timer2Timer);
}

TfrmDDP *Topics::newGame()
{
    Tfrm_zhuanti_choice *c = chooser();
    return replaceWindow(m_main.windows.frmDDP, *this, c ? c->Timer1 : nullptr,
                         &TfrmDDP::Timer1Timer);
}

void Topics::placeClock()
{
    QLabel *clock = m_main.pnltime;
    const QStatusBar *bar = m_main.statusBar();
    // The clock sits flush with the right end of the status bar, one pixel inside its top and
    // bottom; max keeps its height at least 1 for a very thin bar.
    clock->setGeometry(bar->width() - clock->width(), bar->y() + 1, clock->width(),
                       std::max(1, bar->height() - 2));
    clock->raise();
}
