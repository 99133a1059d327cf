#pragma once
// The handwriting-pad start-up window: asks once whether the pad opens with the
// tests of every run, and keeps the answer in the settings file.
#include <QDialog>

class QLabel;
class QPushButton;
struct Services;

class Tfrm_showwrite : public QDialog
{
    Q_OBJECT
public:
    explicit Tfrm_showwrite(Services &services, QWidget *parent = nullptr);

    // "开启鼠标写字": the pad opens with every run's first test, and now.
    void btnkeyClick();
    // "我不用鼠标写字": never ask again; an open pad is closed.
    void Button1Click();

    QLabel *Label1{}, *Label2{}, *lblinfo{};
    QPushButton *Button1{}, *btnkey{};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Services &m_services;
};
