#pragma once
// The mouse wheel over a window that scrolls one area from anywhere on it.
class QAbstractScrollArea;
class QWheelEvent;

// Scrolls the area's vertical bar by a wheel event as the toolkit's own scroll
// areas do: the desktop's lines per notch at the bar's step, in the desktop's
// direction (natural scrolling included), pages with Ctrl.
void scrollByWheel(QAbstractScrollArea &area, const QWheelEvent &event);
