/*
 * Prepares each topics test and drives the main window the way a user would. SetUp writes sample
 * data into the fixture's directory, starts the main-window harness, fixes its size and installs
 * the topics mode. openChooser sets the volume before pressing the tile button. click only sends
 * the mouse press and release after checking that the control is the topmost widget at the point,
 * and settle flushes pending deletes and events after each action.
 */
#include "TopicsFixture.h"

#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"
#include "topics/U_zhuanti_choice.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

void TopicsFixture::SetUp()
{
    FixtureBuilder fixture(dir.path());
    writeSampleData(fixture);
    harness = std::make_unique<MainWindowHarness>(dir.path());
    harness->start();
    w().resize(1081, 728);
    installTopics(w());
}

Topics &TopicsFixture::topics() const
{
    // Returns the topics mode that installTopics added, looked up through the main window.
    return *dynamic_cast<Topics *>(w().mode(ModeId::Topics));
}

Tfrm_zhuanti_choice &TopicsFixture::openChooser(int volume)
{
    // The volume is set before the tile is pressed so that the chooser opens on that volume.
    w().shared().cur_volume = volume;
    w().tb_zxxxClick(w().tb_zxxx);
    settle();
    return *topics().chooser();
}

void TopicsFixture::click(QWidget *control, QPoint at)
{
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is hidden";
    QWidget *window = control->window();
    // A negative x means no point was given, and the control's centre is used instead.
    const QPoint local = at.x() < 0 ? control->rect().center() : at;
    const QPoint point = control->mapTo(window, local);
    QWidget *target = window->childAt(point);
    // Fails when another widget lies on top of the control at that point.
    ASSERT_TRUE(target == control || control->isAncestorOf(target))
        << control->objectName().toStdString() << " is covered by "
        << (target ? target->objectName().toStdString() + " (" + target->metaObject()->className() +
                         ")"
                   : std::string("nothing"));
    const QPoint targetLocal = target->mapFrom(window, point);
    const QPoint global = window->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, targetLocal, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The release reports no buttons held, as a real release does.
    QMouseEvent release(QEvent::MouseButtonRelease, targetLocal, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    settle();
}

void TopicsFixture::settle()
{
    // processEvents alone does not run deleteLater deletions, so they are flushed first and
    // removed widgets are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
