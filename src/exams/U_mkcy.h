#pragma once
// The per-lesson test; replaced by a new one, embedded in the right-hand area, each time it opens.
#include <QWidget>

class Tfrm_mkcy : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrm_mkcy(QWidget *parent = nullptr);
};
