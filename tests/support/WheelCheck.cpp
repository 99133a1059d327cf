/*
 * Measures how far one synthetic wheel event moves a scroll bar, either over a given widget or
 * over a plain QScrollArea built for comparison.
 */
#include "support/WheelCheck.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

int wheelMoves(QWidget *target, QScrollBar *bar, int delta, bool inverted)
{
    // Starting at 1000 leaves room to move both up and down.
    bar->setValue(1000);
    QWheelEvent e(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, inverted);
    QCoreApplication::sendEvent(target, &e);
    return bar->value() - 1000;
}

int plainScrollAreaMoves(int delta, bool inverted)
{
    QScrollArea plain;
    // The scroll area takes ownership of content in setWidget and deletes it with itself.
    auto *content = new QWidget;
    content->resize(400, 5000);
    plain.setWidget(content);
    plain.resize(400, 300);
    return wheelMoves(plain.viewport(), plain.verticalScrollBar(), delta, inverted);
}
