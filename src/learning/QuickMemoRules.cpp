/*
 * Pure pacing helpers for quick memorization; each result depends only on its arguments.
 */
#include "learning/QuickMemoRules.h"

int speedInterval(int speed)
{
    switch (speed) {
    case 0:
        return 8000;
    case 2:
        return 2000;
    default:
        return 4000;
    }
}

int slideStep(int top, int panelHeight, int cardHeight)
{
    // Example: a panel 400 high and a card 149 high give the target 131. From -151 the card moves
    // in 30-px steps and stops at 149.
    return top < panelHeight / 2 - cardHeight / 2 + 5 ? top + 30 : top;
}

QString cardStatus(const QString &lessonCaption, int t, int n)
{
    return QStringLiteral("学习内容：【") + lessonCaption + QStringLiteral("】，当前是第") +
           QString::number(t + 1) + QStringLiteral("个，字词总量：") + QString::number(n);
}
