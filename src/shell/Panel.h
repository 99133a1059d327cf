#pragma once
// A panel whose children dock to its edges or fill it, in the order they were
// docked: edges first, then the filling ones get what is left. Hidden children
// take no room.
#include <QColor>
#include <QFrame>
#include <QPointer>

class Panel : public QFrame
{
    Q_OBJECT
public:
    enum class Dock { None, Top, Bottom, Left, Right, Fill };

    explicit Panel(const char *name, QWidget *parent = nullptr);

    // Dock a child (created with this panel as parent); size is its height for
    // Top and Bottom, its width for Left and Right.
    void dock(QWidget *child, Dock where, int size = 0);
    void setColor(const QColor &color);
    void realign();

signals:
    // After a size change, once the docked children have their places.
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Docked
    {
        QPointer<QWidget> widget;
        Dock where;
        int size;
    };
    QList<Docked> m_docked;
};
