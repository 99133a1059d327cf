#include "shell/WheelScroll.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <memory>

void scrollByWheel(QAbstractScrollArea &area, const QWheelEvent &event)
{
    // The bar's own wheel handling is what a scroll area does with a wheel over it.
    const std::unique_ptr<QEvent> copy(event.clone());
    QCoreApplication::sendEvent(area.verticalScrollBar(), copy.get());
}
