/*
 * Lays out docked children by hand. dock records each child and watches it. realign runs on every
 * resize and whenever a watched child is shown or hidden. It carves edge strips from the panel in
 * docking order and gives what remains to the Fill children.
 */
#include "shell/Panel.h"

#include <QEvent>

Panel::Panel(const char *name, QWidget *parent) : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void Panel::dock(QWidget *child, Dock where, int size)
{
    m_docked.append({child, where, size});
    child->installEventFilter(this);
    realign();
}

void Panel::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Panel::realign()
{
    // Example: a 400×300 panel with Top 40 docked before Left 100 gives the top child
    // (0,0,400,40), the left one (0,40,100,260) and a Fill child (100,40,300,260).
    QRect free = rect();
    for (const Docked &d : std::as_const(m_docked)) {
        if (!d.widget || d.widget->isHidden())
            continue;
        switch (d.where) {
        case Dock::Top:
            d.widget->setGeometry(free.left(), free.top(), free.width(), d.size);
            free.setTop(free.top() + d.size);
            break;
        case Dock::Bottom:
            // QRect::bottom is one less than top plus height, hence the +1; Right below does the
            // same with right().
            d.widget->setGeometry(free.left(), free.bottom() + 1 - d.size, free.width(), d.size);
            free.setBottom(free.bottom() - d.size);
            break;
        case Dock::Left:
            d.widget->setGeometry(free.left(), free.top(), d.size, free.height());
            free.setLeft(free.left() + d.size);
            break;
        case Dock::Right:
            d.widget->setGeometry(free.right() + 1 - d.size, free.top(), d.size, free.height());
            free.setRight(free.right() - d.size);
            break;
        case Dock::Fill:
        case Dock::None:
            break;
        }
    }
    // Fill children all get the same leftover rectangle, so two of them overlap; None children are
    // never moved.
    for (const Docked &d : std::as_const(m_docked))
        if (d.where == Dock::Fill && d.widget && !d.widget->isHidden())
            d.widget->setGeometry(free);
}

void Panel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    realign();
    emit resized();
}

bool Panel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only triggers a relayout and passes the event on, so the child still sees its own
    // show and hide.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        realign();
    return QFrame::eventFilter(watched, event);
}
