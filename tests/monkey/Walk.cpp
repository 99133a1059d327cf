/*
 * Runs a written walk one line at a time by sending the same real mouse clicks, timer ticks and
 * pad text that the monkey uses. Each line is split into a verb and an argument. Widgets are
 * looked up by object name in the open menu, else in the modal window, else in every visible
 * window. takeStep returns an empty string when the step was taken, or a message saying what was
 * not found. sessionWalk builds the fixed list of steps for a long session.
 */
#include "Walk.h"
#include "Monkey.h"

#include "shell/PadLink.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

namespace monkey {

namespace {

// The window the step acts in: the open menu, else the modal window, else null
// (any window on show).
QWidget *topWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

QWidget *findShown(const QString &name)
{
    // When a menu or modal window is open, only it is searched, so a step cannot reach a window
    // that the open loop would not let the user touch.
    QList<QWidget *> roots;
    if (QWidget *top = topWindow())
        roots.append(top);
    else
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                roots.append(w);
    for (QWidget *root : roots) {
        // The window itself may carry the name; otherwise the first visible child of that name
        // wins and hidden children are skipped.
        if (root->objectName() == name)
            return root;
        for (QWidget *w : root->findChildren<QWidget *>(name))
            if (w->isVisible())
                return w;
    }
    return nullptr;
}

void clickAt(QWidget *widget, const QPoint &local)
{
    // Held by a QPointer so that, if activating the window destroys it, the click is dropped
    // instead of being sent to a deleted window.
    QPointer<QWidget> window = widget->window();
    activateForClick(window);
    if (!window)
        return;
    // The point is mapped from the widget to its window because QTest sends the click to the
    // native window handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, local));
}

} // namespace

QStringList sessionWalk()
{
    // Every setting item comes from the menu this button opens, so "set" comes before each pair of
    // item steps, and each skin adds three steps.
    const QString set = QStringLiteral("click ToolButton3");
    QStringList walk{QStringLiteral("lesson 0,0,1,0"), QStringLiteral("click tb_zxxx")};
    for (const char *skin : {"灰色简明", "黑蓝酷清", "淡蓝清雅", "灰黑酷冷", "默认皮肤"})
        walk << set << QStringLiteral("item 皮肤设置") << QStringLiteral("item ") + skin;
    walk << QStringLiteral("lesson 0,0,1,0") << QStringLiteral("click tbtest")
         << QStringLiteral("tick tim_hand") << QStringLiteral("click btnkey")
         << QStringLiteral("field frm_mkcy") << QStringLiteral("pad 学") << set
         << QStringLiteral("item 手写板") << QStringLiteral("item 打开手写板")
         << QStringLiteral("answer yes") << set << QStringLiteral("item 字体大小（测验）")
         << QStringLiteral("item 大　字") << QStringLiteral("click TBlesson") << set
         << QStringLiteral("item 皮肤设置") << QStringLiteral("item 默认皮肤");
    return walk;
}

QString takeStep(const QString &line, QWidget &main, const std::function<void(bool)> &answer)
{
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    // section with no end takes everything after the first space, so captions and texts that
    // contain spaces stay whole.
    const QString arg = line.section(QLatin1Char(' '), 1);
    if (verb == QStringLiteral("click")) {
        QWidget *w = findShown(arg);
        if (!w)
            return QStringLiteral("no %1 on show").arg(arg);
        clickAt(w, w->rect().center());
    } else if (verb == QStringLiteral("field")) {
        QWidget *w = findShown(arg);
        QLineEdit *field = nullptr;
        // The first visible, enabled and editable line edit in the named widget is taken; when the
        // widget is not found the list is empty and the step fails.
        for (QLineEdit *e : w ? w->findChildren<QLineEdit *>() : QList<QLineEdit *>())
            if (!field && e->isVisible() && e->isEnabled() && !e->isReadOnly())
                field = e;
        if (!field)
            return QStringLiteral("no field in %1").arg(arg);
        // The field may lie outside the scrolled view, and the click lands at its centre only once
        // it has been scrolled into sight.
        if (auto *area = w->findChild<QScrollArea *>())
            area->ensureWidgetVisible(field);
        clickAt(field, field->rect().center());
    } else if (verb == QStringLiteral("tick")) {
        QObject *timer = main.findChild<QObject *>(arg);
        if (!timer)
            return QStringLiteral("no timer %1").arg(arg);
        tickTimersOf(timer);
    } else if (verb == QStringLiteral("item")) {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return QStringLiteral("no menu open");
        for (QAction *a : menu->actions())
            if (a->text() == arg && a->isVisible() && a->isEnabled()) {
                clickAt(menu, menu->actionGeometry(a).center());
                // Timers fire only when ticked, so the sub-menu would never open unless the menu's
                // own timers are ticked here.
                if (a->menu()) // its sub-menu opens after a moment
                    tickTimersOf(menu);
                return {};
            }
        return QStringLiteral("no item %1").arg(arg);
    } else if (verb == QStringLiteral("lesson")) {
        // Each index goes one level down, starting from the top-level items; "0,0,1,0" is the
        // first top item, its first child, that child's second child, then its first child. Each
        // node is expanded so that its children are shown.
        auto *tree = main.findChild<QTreeWidget *>(QStringLiteral("tv_mulu"));
        QTreeWidgetItem *item = nullptr;
        for (const QString &part : arg.split(QLatin1Char(','))) {
            const int i = part.toInt();
            item = item ? item->child(i) : (tree ? tree->topLevelItem(i) : nullptr);
            if (!item)
                return QStringLiteral("no node %1").arg(arg);
            item->setExpanded(true);
        }
        // The node is scrolled into view so that its rectangle lies inside the viewport, which is
        // the widget the items are drawn on and the one the click is sent to.
        tree->scrollToItem(item);
        clickAt(tree->viewport(), tree->visualItemRect(item).center());
    } else if (verb == QStringLiteral("pad")) {
        // When no field takes the text, the message names the focused widget and the active window
        // so that the stop can be traced.
        if (!typeIntoFocusedField(arg))
            return QStringLiteral("no field took %1 (the focus on %2 in %3)")
                .arg(arg,
                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"),
                     QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                  : QStringLiteral("no window"));
    } else if (verb == QStringLiteral("answer")) {
        answer(arg == QStringLiteral("yes"));
    } else if (!verb.isEmpty() && !verb.startsWith(QLatin1Char('#'))) {
        return QStringLiteral("unknown step");
    }
    return {};
}

} // namespace monkey
