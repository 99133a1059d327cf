#pragma once
// Real mouse clicks for the tests: on a control at its place in its window (so a
// covered or hidden control is not hit), and through the menus of a drop-down
// button, item by item, at the items' places.
#include <QString>
#include <QStringList>

class QWidget;

// Clicks the control's centre on its window; false (and no click) when another
// widget is found there or the control is not shown.
bool clickControl(QWidget *control);

// Clicks the drop-down button, then in each menu that opens the item with the
// next caption (sub-menus open on their item's click). Empty on success, else
// what went wrong; every menu is closed again in either case.
QString chooseFromMenu(QWidget *button, const QStringList &captions);
