#pragma once
// The handwriting-pad start-up window: asks once whether the pad opens with the tests.
#include <QWidget>

class Tfrm_showwrite : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrm_showwrite(QWidget *parent = nullptr);
};
