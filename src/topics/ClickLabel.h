#pragma once
// A picture or caption that reacts to the mouse as the chooser's and the game's
// pictures do: pressed (any button), clicked (left button released over it),
// entered and left.
#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const char *name, QWidget *parent = nullptr);

signals:
    void pressed(Qt::MouseButton button);
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// Keeps a widget the size of its parent, at 0,0.
void fillParent(QWidget *widget);
