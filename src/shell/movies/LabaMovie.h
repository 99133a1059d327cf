#pragma once
// "laba": the dictation loudspeaker. A big loudspeaker whose sound waves pulse
// while the movie plays, and two big friendly buttons under it: "再读一遍" sends
// the command "btnread", "下一个" sends "btnnext". A click on the loudspeaker
// itself reads again too. Laid out from the widget's size.
#include "BuiltinMovie.h"

#include <QRectF>

class QPushButton;

struct LabaLayout
{
    QRectF speaker; // the loudspeaker drawing
    QRect readButton;
    QRect nextButton;
    int fontPixels;
};

// Where the parts go in a widget of this size.
LabaLayout labaLayout(QSize size);

class LabaMovie : public BuiltinMovie
{
    Q_OBJECT
public:
    static constexpr int kFrames = 12;
    explicit LabaMovie(QWidget *parent = nullptr);

    QPushButton *readButton() const { return m_read; }
    QPushButton *nextButton() const { return m_next; }

protected:
    void load(bool loaded) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutButtons();

    QPushButton *m_read;
    QPushButton *m_next;
};
