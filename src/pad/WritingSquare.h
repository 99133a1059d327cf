#pragma once
// The square the child writes in: a 田字格 guide, the ink of the strokes, mouse
// or pen input. Strokes are kept in the 1000 × 1000 box whatever the square's size.
#include "pad/Strokes.h"

#include <QWidget>

namespace pad {

class WritingSquare : public QWidget
{
    Q_OBJECT
public:
    explicit WritingSquare(QWidget *parent = nullptr);

    const Strokes &strokes() const { return m_strokes; }
    void clear();
    void undo();
    // Replaces the writing (for tests and the tour).
    void setStrokes(const Strokes &strokes);

    QSize sizeHint() const override { return {300, 300}; }

signals:
    // A stroke was finished, undone or the square cleared.
    void strokesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF toBox(const QPointF &widgetPoint) const;
    QPointF fromBox(const QPointF &boxPoint) const;
    QRectF square() const;

    Strokes m_strokes;
    bool m_writing{false};
};

} // namespace pad
