#include "topics/ClickLabel.h"

#include <QEvent>
#include <QMouseEvent>

ClickLabel::ClickLabel(const char *name, QWidget *parent) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
    // Accepting the press keeps it from reaching the parent widget.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void ClickLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}

namespace {

class ParentFiller : public QObject
{
public:
    // The filter is parented to the widget, so it is deleted along with it. A widget that has no
    // parent at this point is never resized.
    explicit ParentFiller(QWidget *widget) : QObject(widget), m_widget(widget)
    {
        if (QWidget *parent = widget->parentWidget()) {
            parent->installEventFilter(this);
            widget->setGeometry(parent->rect());
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && watched == m_widget->parentWidget())
            m_widget->setGeometry(m_widget->parentWidget()->rect());
        // Returning false lets the parent still handle its own resize.
        return false;
    }

private:
    QWidget *m_widget;
};

} // namespace

void fillParent(QWidget *widget)
{
    new ParentFiller(widget);
}
