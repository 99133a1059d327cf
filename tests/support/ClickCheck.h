#pragma once
// The click check: every control a child can click or type into must be the
// widget a mouse press at its centre reaches. Qt routes a press to the window's
// childAt() at that point, so a control that another widget lies on (a label
// made later, a movie raised over it) never sees the press.
//
// Checked, when visible and enabled: QAbstractButton (buttons, check boxes, radio
// buttons, tool buttons), QLineEdit, QComboBox, the viewport of every scroll area
// (lists, grids, trees, text fields), and every widget that carries the dynamic
// property "clickable" set to true: the code that gives a label or a movie a
// click handler marks it with markClickable().
//
// Pending posted events (layouts, widgets a shown layout is about to show) are
// delivered first, as the event loop would before a child's click; timers do
// not tick.
//
// A control partly scrolled or clipped out of sight is checked at the centre of
// the part that can be seen; one wholly out of sight is skipped. A control that
// lets mouse events pass through (Qt::WA_TransparentForMouseEvents) is not meant
// to be clicked and is skipped.
#include <QPoint>
#include <QStringList>

class QWidget;

// One line per control a press at its centre does not reach: the control's
// class, object name and text, the point, and what lay on top. Empty = pass.
QStringList clickCheckFailures(QWidget *window);

// Clicks control as a child would: a left press and release on its window, at
// the centre of the part of it that can be seen, delivered through the window
// system so that Qt gives it to whatever lies at that point.
void clickAt(QWidget *control);
// The same at a point of widget (in its own coordinates), as for a cell of a grid.
void clickAt(QWidget *widget, const QPoint &pos);
