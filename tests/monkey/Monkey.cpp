/*
 * Runs a seeded random walk over the program's windows. Each step picks a target (an open popup
 * first, then a modal window, then any shown window) and one action on it: a click, drag, wheel
 * turn, key, typed text, resize, minimise, close or timer tick. An application-wide event filter
 * holds back every timer event the monkey does not send itself, and windows are ordered by
 * description rather than by address, so the draws from the seed decide the run. step reposts
 * itself before each action so that actions continue inside menus and modal windows. It also
 * tracks nesting depth, times every action on processor and wall clocks, and fails through
 * ActionLog when an action is too slow or nests too deep. After the last action, finish closes
 * popups, then modal windows, then the main window.
 */
#include "Monkey.h"
#include "ActionLog.h"
#include "Walk.h"

#include "shell/PadLink.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <ctime>

// Qt exports this function without declaring it in a public header. Here it delivers key events
// with key code 0 that carry only text.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

namespace monkey {

namespace {

// What a child types with the pad or an input method.
const QString chinese = QStringLiteral("学天地人春秋大小山水日月上下中国好的了一二三ā á ǎ à 你");

// Sixteen named keys for the third of key actions that press one, picked by index.
const Qt::Key keys[] = {Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Escape,    Qt::Key_Tab,
                        Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,     Qt::Key_Up,
                        Qt::Key_Down,    Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,
                        Qt::Key_Home,    Qt::Key_End,   Qt::Key_PageUp,    Qt::Key_PageDown};

// A widget as the log names it: its class, its name, its caption.
QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    // Captions and titles are cut to their first 12 characters.
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(b->text().left(12));
    else if (w->isWindow() && !w->windowTitle().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(w->windowTitle().left(12));
    return text;
}

// The windows on show, in an order that does not depend on addresses.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> list;
    // Popups, tooltips, windows without a native handle and windows of zero width are left out,
    // since every event is sent to a window's handle.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->windowHandle() &&
            !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) && w->width() > 0)
            list.append(w);
    // Sorted by description so that the index a draw picks names the same window when the same
    // seed is replayed.
    std::sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) {
        return describe(a) + a->objectName() < describe(b) + b->objectName();
    });
    return list;
}

// Set only while tick sends a timer event, so that the event filter lets that one event through.
bool ticking = false;

// The most actions that may run one inside another (each in a menu or modal
// window that the one before opened).
constexpr int maxDepth = 12;

// Processor time of the whole process in milliseconds, read from CLOCK_PROCESS_CPUTIME_ID.
qint64 cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void tick(QObject *object, int id)
{
    // A synthetic timer event, sent synchronously as if the timer had fired.
    QTimerEvent event(id);
    ticking = true;
    QCoreApplication::sendEvent(object, &event);
    ticking = false;
}

} // namespace

void tickTimersOf(QObject *object)
{
    // A tick can destroy the object, and the guard then stops further ticks. The list of timers is
    // taken before the first tick.
    QPointer<QObject> guard(object);
    for (const auto &info : QAbstractEventDispatcher::instance()->registeredTimers(object))
        if (guard)
            tick(object, info.timerId);
}

void activateForClick(QWidget *window)
{
    // A window that is already active, or a popup, takes the click as it is.
    if (!window || window->isActiveWindow() || window->windowType() == Qt::Popup)
        return;
    window->activateWindow();
    QCoreApplication::processEvents(); // the platform's note that it is active
}

Monkey::Monkey(unsigned seed, long actions, qint64 slowMs)
    : m_engine(seed), m_actions(actions), m_slowMs(slowMs)
{
    // Filtering the whole application is what keeps every timer still until the monkey ticks it.
    qApp->installEventFilter(this);
    m_clock.start();
}

Monkey::~Monkey()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

int Monkey::draw(int n)
{
    // Uniform over 0 … n − 1. Zero or a negative n gives 0 without using the engine, so an empty
    // choice takes no number from the sequence.
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

// Returning true swallows the event. Only timer events sent outside tick are held back; every
// other event passes.
bool Monkey::eventFilter(QObject *watched, QEvent *event)
{
    // No timer fires from the clock: the monkey ticks them.
    return event->type() == QEvent::Timer && !ticking;
}

void Monkey::start(QWidget &main)
{
    m_main = &main;
    // Queued, so the first action runs from the event loop once that loop starts.
    QMetaObject::invokeMethod(this, "step", Qt::QueuedConnection);
}

void Monkey::fail(const QString &why)
{
    // Exits at once with status 1 after the report, so nothing after a call of fail runs.
    m_failure = why;
    ActionLog::printFailure(why.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void Monkey::step()
{
    if (m_stopped)
        return;
    // Called while the monkey's own action processes its events (QTest's helpers
    // do so after each event they send): the next action waits until this one has
    // returned, else every click would run the rest of the run inside itself.
    if (m_depth > 0 && QThread::currentThread()->loopLevel() == m_actLevel) {
        QMetaObject::invokeMethod(this, "step", Qt::QueuedConnection);
        return;
    }
    // What the last action posted runs first, so that its time counts with it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    // Timing applies only once an action has started and set m_lastStart.
    if (m_lastStart >= 0) {
        // Processor time, so that a machine busy with other work fails nothing;
        // the clock too, for an action that waits without working.
        const qint64 took = cpuMs() - m_lastCpu;
        const qint64 waited = m_clock.elapsed() - m_lastStart;
        if (took > m_figures.slowestMs) {
            m_figures.slowestMs = took;
            m_figures.slowest = m_lastAction;
        }
        // With m_slowMs = 500, an action fails after 500 ms of processor time or 10 000 ms of wall
        // time, so time spent waiting gets twenty times the allowance.
        if (took > m_slowMs || waited > 20 * m_slowMs)
            fail(QStringLiteral("hang: the action took %1 ms of processor time, %2 ms in all")
                     .arg(took)
                     .arg(waited));
    }
    // fail does not return, so m_main is never used while null below.
    if (!m_main)
        fail(QStringLiteral("the main window is gone"));
    if (m_done >= m_actions) {
        finish();
        return;
    }
    // Actions are numbered from 1, the numbering ActionLog::record expects.
    const long number = ++m_done;
    m_figures.actions = number;
    // Posted before the action: a menu or a modal window runs its own loop, in
    // which the monkey goes on.
    QMetaObject::invokeMethod(this, "step", Qt::QueuedConnection);
    // Every 25th action records which window classes are on show.
    if (number % 25 == 0)
        noteWindows();
    // The start times are read after the next step is posted and the windows are noted, so only
    // the action itself is timed.
    m_lastStart = m_clock.elapsed();
    m_lastCpu = cpuMs();
    // An action runs inside another only in a loop the program runs (a menu, a
    // modal window), and a child cannot stack those without end.
    if (++m_depth > maxDepth)
        fail(QStringLiteral("stuck: %1 actions running one inside another").arg(m_depth));
    // deepest keeps the greatest nesting reached, for the run's figures.
    m_figures.deepest = std::max(m_figures.deepest, m_depth);
    // The enclosing action's loop level is saved and restored after act. A step nested in a modal
    // loop then compares against its own level, and the outer action gets its own level back.
    const int outerLevel = m_actLevel;
    m_actLevel = QThread::currentThread()->loopLevel();
    act(number);
    m_actLevel = outerLevel;
    --m_depth;
}

void Monkey::setWalk(const QStringList &steps, std::function<void(bool)> answer)
{
    // Walk lines run first, one per action, before any random action, and answer is passed to
    // takeStep for each line.
    m_walk = steps;
    m_answer = std::move(answer);
}

void Monkey::act(long number)
{
    if (!m_walk.isEmpty()) {
        const QString line = m_walk.takeFirst();
        m_lastAction = QStringLiteral("walk: ") + line;
        ActionLog::record(number, m_lastAction);
        // takeStep reports a refused line as a non-empty reason, which ends the run.
        if (const QString why = takeStep(line, *m_main, m_answer); !why.isEmpty())
            fail(QStringLiteral("the walk stops at \"%1\": %2").arg(line, why));
        return;
    }
    QWidget *window = target();
    // target returns null only when no window is on show and the main window is minimised, so the
    // main window is restored.
    if (!window) {
        ActionLog::record(number, QStringLiteral("restore the main window"));
        m_lastAction = QStringLiteral("restore");
        m_main->showNormal();
        return;
    }
    // On a menu, an item is chosen seven times in ten. This draw is made only when the target is a
    // menu.
    if (qobject_cast<QMenu *>(window) && draw(10) < 7)
        return menuItem(window, number);
    // Shares out of 100: click 38, double click 5, right click 2, drag 5, wheel 4, key 16, text 5,
    // resize 2, minimise 1, close 1, timer tick 21.
    const int roll = draw(100);
    if (roll < 38)
        click(window, number, false);
    else if (roll < 43)
        click(window, number, true);
    else if (roll < 45)
        rightClick(window, number);
    else if (roll < 50)
        drag(window, number);
    else if (roll < 54)
        wheel(window, number);
    else if (roll < 70)
        key(window, number);
    else if (roll < 75)
        text(window, number);
    else if (roll < 77)
        resize(window, number);
    else if (roll < 78)
        minimise(number);
    else if (roll < 79)
        closeWindow(window, number);
    else
        tickTimer(number);
}

QWidget *Monkey::target()
{
    // An active popup comes first; an active modal window comes next.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // A modal window that is hidden or disabled leaves nothing to act on, so the run stops.
        if (!modal->isVisible() || !modal->isEnabled())
            fail(QStringLiteral("stuck: a modal window that cannot be reached: %1")
                     .arg(describe(modal)));
        return modal;
    }
    const QList<QWidget *> windows = shownWindows();
    // With nothing on show, the main window is the target unless it is minimised. Otherwise the
    // main window gets half the draws, and the other half picks any shown window, which may again
    // be the main one.
    if (windows.isEmpty())
        return m_main->isMinimized() ? nullptr : m_main.data();
    if (m_main->isVisible() && !m_main->isMinimized() && draw(2) == 0)
        return m_main;
    return windows.at(draw(windows.size()));
}

QPoint Monkey::pointIn(QWidget *window)
{
    // Half aimed at one of its widgets on show, half anywhere in it.
    if (draw(2) == 0) {
        // Children must be visible and larger than 1×1. The point is kept only if it maps inside
        // the window's rectangle; otherwise a point anywhere in the window is drawn.
        QList<QWidget *> shown;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisible() && w->width() > 1 && w->height() > 1)
                shown.append(w);
        if (!shown.isEmpty()) {
            QWidget *w = shown.at(draw(shown.size()));
            const QPoint local(draw(w->width()), draw(w->height()));
            const QPoint at = w->mapTo(window, local);
            if (window->rect().contains(at))
                return at;
        }
    }
    return {draw(std::max(1, window->width())), draw(std::max(1, window->height()))};
}

void Monkey::click(QWidget *window, long number, bool twice)
{
    const QPoint at = pointIn(window);
    // Recorded before the click, so a crash inside the click is reported with this line.
    m_lastAction =
        QStringLiteral("%1 %2 at (%3,%4) on %5")
            .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"), describe(window))
            .arg(at.x())
            .arg(at.y())
            .arg(describe(window->childAt(at)));
    ActionLog::record(number, m_lastAction);
    QPointer<QWidget> guard(window);
    // Activation processes events, which can close the window; the guard then skips the click.
    activateForClick(window);
    if (!guard)
        return;
    // The point is in the top-level widget's coordinates and is sent to that widget's QWindow.
    if (twice)
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void Monkey::rightClick(QWidget *window, long number)
{
    const QPoint at = pointIn(window);
    m_lastAction = QStringLiteral("right click %1 at (%2,%3) on %4")
                       .arg(describe(window))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(describe(window->childAt(at)));
    ActionLog::record(number, m_lastAction);
    QPointer<QWidget> guard(window);
    activateForClick(window);
    if (guard)
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
}

void Monkey::drag(QWidget *window, long number)
{
    const QPoint from = pointIn(window);
    const QPoint to = pointIn(window);
    m_lastAction = QStringLiteral("drag %1 from (%2,%3) on %4 to (%5,%6)")
                       .arg(describe(window))
                       .arg(from.x())
                       .arg(from.y())
                       .arg(describe(window->childAt(from)))
                       .arg(to.x())
                       .arg(to.y());
    ActionLog::record(number, m_lastAction);
    QPointer<QWidget> guard(window);
    activateForClick(window);
    if (!guard)
        return;
    QPointer<QWindow> handle(window->windowHandle());
    // Three moves at thirds of the way, each truncated: from (0,0) to (90,30) the pointer passes
    // (30,10), (60,20) and (90,30). The QWindow guard stops the drag if an event destroys the
    // window.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 3 && handle; ++i)
        QTest::mouseMove(handle, from + (to - from) * i / 3);
    if (handle)
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
}

void Monkey::wheel(QWidget *window, long number)
{
    const QPoint at = pointIn(window);
    // One to three notches either way, at 120 units of angleDelta per notch.
    const int notches = (draw(2) == 0 ? -1 : 1) * (1 + draw(3));
    m_lastAction = QStringLiteral("wheel %1 at (%2,%3) on %4 by %5")
                       .arg(describe(window))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(describe(window->childAt(at)))
                       .arg(notches);
    ActionLog::record(number, m_lastAction);
    // No pixel delta. The event is sent straight to the QWindow rather than to a widget.
    QWheelEvent turn(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->windowHandle(), &turn);
}

void Monkey::key(QWidget *window, long number)
{
    QWindow *handle = window->windowHandle();
    // A third each: a named key, a lowercase letter or a digit.
    const int which = draw(3);
    if (which == 0) {
        const Qt::Key k = keys[draw(int(std::size(keys)))];
        m_lastAction = QStringLiteral("key %1 in %2 on %3")
                           .arg(QKeySequence(k).toString(), describe(window),
                                describe(QApplication::focusWidget()));
        ActionLog::record(number, m_lastAction);
        QTest::keyClick(handle, k);
    } else {
        const char c = which == 1 ? char('a' + draw(26)) : char('0' + draw(10));
        m_lastAction = QStringLiteral("key '%1' in %2 on %3")
                           .arg(QLatin1Char(c))
                           .arg(describe(window), describe(QApplication::focusWidget()));
        ActionLog::record(number, m_lastAction);
        QTest::keyClick(handle, c);
    }
}

void Monkey::text(QWidget *window, long number)
{
    // One character of chinese, spaces included, so a space can be typed as well.
    const QString typed = chinese.at(draw(int(chinese.size())));
    const bool fromPad = draw(2) == 0;
    m_lastAction = QStringLiteral("%1 \"%2\" in %3 on %4")
                       .arg(fromPad ? QStringLiteral("pad types") : QStringLiteral("text"), typed,
                            describe(window), describe(QApplication::focusWidget()));
    ActionLog::record(number, m_lastAction);
    // The pad path hands the character to typeIntoFocusedField and sends no key event.
    if (fromPad) {
        typeIntoFocusedField(typed);
        return;
    }
    QPointer<QWindow> handle(window->windowHandle());
    // Key code 0 with the character as text. The release follows only if the press left the
    // QWindow in place.
    qt_handleKeyEvent(handle, QEvent::KeyPress, 0, Qt::NoModifier, typed, false, 1);
    if (handle)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, 0, Qt::NoModifier, typed, false, 1);
}

void Monkey::menuItem(QWidget *popup, long number)
{
    auto *menu = qobject_cast<QMenu *>(popup);
    QList<QAction *> items;
    // Only items that can be hit: visible, not separators, and with a non-empty geometry.
    for (QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty())
            items.append(a);
    // A menu with nothing to pick gets a plain click instead, under the same action number.
    if (items.isEmpty())
        return click(popup, number, false);
    QAction *item = items.at(draw(items.size()));
    const QPoint at = menu->actionGeometry(item).center();
    const bool sub = item->menu() != nullptr;
    // Half of the sub-menu items are only hovered, so a sub-menu can open without anything being
    // chosen.
    const bool hover = sub && draw(2) == 0;
    m_lastAction = QStringLiteral("%1 menu item \"%2\" of %3")
                       .arg(hover ? QStringLiteral("hover") : QStringLiteral("choose"),
                            item->text(), describe(menu));
    ActionLog::record(number, m_lastAction);
    QPointer<QMenu> guard(menu);
    if (hover)
        QTest::mouseMove(menu->windowHandle(), at);
    else
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // A sub-menu opens after a moment on its item.
    if (guard && sub)
        tickTimersOf(menu);
}

void Monkey::resize(QWidget *window, long number)
{
    // Popups are not resized; they get a key instead.
    if (window->windowType() == Qt::Popup)
        return key(window, number);
    // Width from 320 to 1599, height from 240 to 999.
    const QSize size(320 + draw(1280), 240 + draw(760));
    m_lastAction = QStringLiteral("resize %1 to %2x%3")
                       .arg(describe(window))
                       .arg(size.width())
                       .arg(size.height());
    ActionLog::record(number, m_lastAction);
    window->resize(size);
}

void Monkey::minimise(long number)
{
    // Toggles the main window: a minimised one comes back normal half the time and maximised the
    // other half.
    const bool down = !m_main->isMinimized();
    m_lastAction = down ? QStringLiteral("minimise the main window")
                        : QStringLiteral("restore the main window");
    ActionLog::record(number, m_lastAction);
    if (down)
        m_main->showMinimized();
    else if (draw(2) == 0)
        m_main->showNormal();
    else
        m_main->showMaximized();
}

void Monkey::closeWindow(QWidget *window, long number)
{
    // The title bar's close button of a window other than the main window.
    if (window == m_main || window->windowType() == Qt::Popup)
        return key(window, number);
    // Only windows other than the main one and popups reach this point; close() sends them a close
    // event.
    m_lastAction = QStringLiteral("close %1").arg(describe(window));
    ActionLog::record(number, m_lastAction);
    window->close();
}

void Monkey::tickTimer(long number)
{
    // Every object with a timer running: the windows' objects, the timers of
    // QTimer::singleShot (children of the event dispatcher) and the application's.
    QList<QObject *> roots;
    for (QWidget *w : shownWindows())
        roots.append(w);
    if (m_main && !roots.contains(m_main.data()))
        roots.append(m_main);
    roots.append(QAbstractEventDispatcher::instance());
    roots.append(qApp);
    struct Due
    {
        QObject *object;
        int id;
    };
    // all holds every running timer found. timers holds only those of QTimer objects or of objects
    // whose parent is the dispatcher.
    QList<Due> all, timers;
    auto *dispatcher = QAbstractEventDispatcher::instance();
    for (QObject *root : roots) {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        for (QObject *o : objects)
            for (const auto &info : dispatcher->registeredTimers(o)) {
                all.append({o, info.timerId});
                // When any such timers exist, one of them is chosen three times in four; otherwise
                // the pick is from all.
                if (qobject_cast<QTimer *>(o) || o->parent() == dispatcher)
                    timers.append({o, info.timerId});
            }
    }
    // With no timer running anywhere, the action becomes a key press on a freshly drawn target.
    if (all.isEmpty())
        return key(target(), number);
    const Due due = !timers.isEmpty() && draw(4) != 0 ? timers.at(draw(timers.size()))
                                                      : all.at(draw(all.size()));
    QObject *parent = due.object->parent();
    // The log line names the class and name of the timer's object and of its parent.
    m_lastAction = QStringLiteral("tick timer %1 %2 of %3")
                       .arg(QString::fromLatin1(due.object->metaObject()->className()),
                            due.object->objectName(),
                            parent ? QString::fromLatin1(parent->metaObject()->className()) +
                                         QLatin1Char(' ') + parent->objectName()
                                   : QStringLiteral("nothing"));
    ActionLog::record(number, m_lastAction);
    tick(due.object, due.id);
}

void Monkey::noteWindows()
{
    for (QWidget *top : shownWindows()) {
        // m_figures.seen collects the class names of top-level windows and of visible children
        // whose class names start with "Tfrm".
        m_figures.seen.insert(QString::fromLatin1(top->metaObject()->className()));
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->isVisible() && QByteArray(w->metaObject()->className()).startsWith("Tfrm"))
                m_figures.seen.insert(QString::fromLatin1(w->metaObject()->className()));
    }
}

void Monkey::finish()
{
    // Menus and modal windows closed first, then the main window as its title
    // bar closes it; that ends the program's event loop.
    const long number = m_done + 1;
    m_lastStart = m_clock.elapsed();
    m_lastCpu = cpuMs();
    if (QWidget *popup = QApplication::activePopupWidget()) {
        ActionLog::record(number, QStringLiteral("end: close %1").arg(describe(popup)));
        // The next step is queued before each close, so finish runs again after the close and
        // moves on to the next window.
        QMetaObject::invokeMethod(this, "step", Qt::QueuedConnection);
        popup->close();
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        ActionLog::record(number, QStringLiteral("end: close %1").arg(describe(modal)));
        QMetaObject::invokeMethod(this, "step", Qt::QueuedConnection);
        modal->close();
        return;
    }
    ActionLog::record(number, QStringLiteral("end: close the main window"));
    // A minimised main window is restored before it is closed.
    if (m_main->isMinimized())
        m_main->showNormal();
    // The first close may only close an open test paper.
    if (++m_closeTries > 3)
        fail(QStringLiteral("stuck: the main window does not close"));
    // Up to three closes are tried, and the fourth try fails the run. m_stopped takes close()'s
    // result, and once it is true every later step returns at once.
    QMetaObject::invokeMethod(this, "step", Qt::QueuedConnection);
    // Closed, the program has ended its loop: what its end runs is not acted on.
    m_stopped = m_main->close();
}

} // namespace monkey
