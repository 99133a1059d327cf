#pragma once
// The pacing of quick memorization: card intervals and the slide of a card.
#include <QString>

// The first card comes this many ms after the start.
inline constexpr int firstCardInterval = 400;
// Card interval of the browsing speed: 0 慢, 1 中, 2 快.
int speedInterval(int speed);
// Where a card starts its slide (top of lblword).
inline constexpr int cardStartTop = -151;
// The next top of a card sliding into a panel of height panelHeight, or the same
// top when it has arrived (the slide then stops).
int slideStep(int top, int panelHeight, int cardHeight);
// The status line of card t (from 0) of n.
QString cardStatus(const QString &lessonCaption, int t, int n);
