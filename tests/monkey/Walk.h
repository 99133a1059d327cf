#pragma once
// A written walk that the monkey takes before its random actions, one step per
// action, with the same real events: the way to a state found by hand.
//
//   click NAME         a click at the centre of the widget of that object name
//                      (in the open menu, the modal window or a window on show)
//   item CAPTION       a click on the item of the open menu (a sub-menu opens)
//   field NAME         a click on the first text field in the widget NAME
//   tick NAME          the main window's timer NAME fires
//   lesson A,B,C,D     a click on the catalog node at that path of indices
//   pad TEXT           the pad types TEXT into the field that has the focus
//   answer yes|no      how the next message box is answered
//
// Lines starting with "#" and empty lines are skipped.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace monkey {

// The walk the double free of a long session was met after: special topics, all
// five skins, a lesson test with the pad offer, a character typed from the pad, a
// second pad, 大字 and OK, then 同步学课文 and the default skin.
QStringList sessionWalk();

// Takes one step; empty when it was taken, else why not (the walk stops there).
// answer: tells the dialogs how to answer the next box.
QString takeStep(const QString &line, QWidget &main, const std::function<void(bool)> &answer);

} // namespace monkey
