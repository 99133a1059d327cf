#include "support/ClickCheck.h"

#include "shell/Clickable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// The widget a press must reach for this control, or null when it is not a control.
QWidget *pressTarget(QWidget *w)
{
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
        qobject_cast<QComboBox *>(w) || w->property(clickableProperty).toBool())
        return w;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        return area->viewport();
    return nullptr;
}

// The part of target that can be seen in window: its rectangle clipped by every
// ancestor up to the window, in window coordinates.
QRect seenPart(QWidget *target, QWidget *window)
{
    QRect seen(target->mapTo(window, QPoint(0, 0)), target->size());
    for (QWidget *p = target->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing (the window itself)");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) {
        text += QLatin1Char(' ') + w->objectName();
    } else {
        // An unnamed widget is named by its nearest named ancestor.
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (!p->objectName().isEmpty()) {
                text += QStringLiteral(" (in %1)").arg(p->objectName());
                break;
            }
    }
    QString caption;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        caption = b->text();
    else if (const auto *l = qobject_cast<const QLabel *>(w))
        caption = l->text();
    if (!caption.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(caption.left(20));
    return text;
}

// What the event loop would have done before a child's next click: pending
// layouts run and widgets added to a shown layout show. Timers do not tick.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

QStringList clickCheckFailures(QWidget *window)
{
    QStringList failures;
    if (!window)
        return {QStringLiteral("no window")};
    settle();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Controls of another top-level window are checked on that window.
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        QWidget *target = pressTarget(w);
        if (!target || !target->isVisible() ||
            target->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect seen = seenPart(target, window);
        if (seen.isEmpty())
            continue;
        const QPoint centre = seen.center();
        QWidget *hit = window->childAt(centre);
        if (hit == target || (hit && target->isAncestorOf(hit)))
            continue;
        failures << QStringLiteral("%1 at (%2, %3) lies under %4")
                        .arg(describe(w))
                        .arg(centre.x())
                        .arg(centre.y())
                        .arg(describe(hit));
    }
    return failures;
}

void clickAt(QWidget *control)
{
    settle();
    QWidget *window = control->window();
    QRect seen = seenPart(control, window);
    if (seen.isEmpty())
        seen = QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, seen.center());
}

void clickAt(QWidget *widget, const QPoint &pos)
{
    settle();
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, pos));
}
