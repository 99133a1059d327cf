/*
 * Sends real mouse input to widgets. clickControl clicks a control only where that control is the
 * widget on top at its centre. chooseFromMenu has to work around the drop-down button's click,
 * which blocks inside the menu's own event loop: it schedules step() on a timer before the click,
 * so the steps run inside that loop. A shared Walk carries the captions, the menu depth reached,
 * the wait count and the result from step to step, and chooseFromMenu reads it after the click
 * returns.
 */
#include "support/MenuClicks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

bool clickControl(QWidget *control)
{
    if (!control || !control->isVisible())
        return false;
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    // childAt returns the deepest child at that point, so any widget lying over the control is
    // found here instead of the control.
    QWidget *hit = window->childAt(at);
    if (!hit)
        hit = window;
    if (hit != control && !control->isAncestorOf(hit))
        return false;
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, at));
    return true;
}

namespace {

struct Walk
{
    QStringList captions;
    int level{0};
    int waits{0};
    // The menu that the previous step used; a popup equal to it means the next menu has not opened
    // yet. As a QPointer it reads null once that menu is destroyed.
    QPointer<QMenu> last;
    QString failure;
    bool done{false};
};

void closeMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void step(const std::shared_ptr<Walk> &walk)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Wait for the next menu to open (a sub-menu opens after a short delay).
    if (!menu || menu == walk->last) {
        // 100 retries 10 ms apart give a menu about one second to open.
        if (++walk->waits < 100) {
            QTimer::singleShot(10, [walk] { step(walk); });
            return;
        }
        walk->failure =
            QStringLiteral("no menu opened for \"%1\"").arg(walk->captions.value(walk->level));
        walk->done = true;
        closeMenus();
        return;
    }
    walk->waits = 0;
    const QString caption = walk->captions.at(walk->level);
    QAction *found = nullptr;
    // When several items share the caption, the last one wins.
    for (QAction *a : menu->actions())
        if (a->text() == caption)
            found = a;
    if (!found || !found->isVisible() || !found->isEnabled()) {
        walk->failure = QStringLiteral("no item \"%1\"").arg(caption);
        walk->done = true;
        closeMenus();
        return;
    }
    const QPoint at = menu->actionGeometry(found).center();
    walk->last = menu;
    if (++walk->level < walk->captions.size()) {
        // The pointer moves onto the item before the click, so the menu makes that item active as
        // hovering would.
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
        QTimer::singleShot(10, [walk] { step(walk); });
        return;
    }
    // done is set before the last click, because that click can close the menu and end the loop
    // that chooseFromMenu is blocked in.
    walk->done = true;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

QString chooseFromMenu(QWidget *button, const QStringList &captions)
{
    if (captions.isEmpty())
        return QStringLiteral("no captions");
    auto walk = std::make_shared<Walk>();
    walk->captions = captions;
    QTimer::singleShot(0, [walk] { step(walk); });
    if (!clickControl(button))
        return QStringLiteral("the button cannot be clicked");
    // The menu ran in its own loop inside the click; let a late step finish.
    for (int i = 0; i < 200 && !walk->done; ++i)
        QTest::qWait(5);
    closeMenus();
    return walk->failure;
}
