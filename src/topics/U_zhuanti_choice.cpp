#include "topics/U_zhuanti_choice.h"

#include <QTimer>

Tfrm_zhuanti_choice::Tfrm_zhuanti_choice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_zhuanti_choice"));
    setWindowTitle(QStringLiteral("选择学习类型"));
    for (QTimer **timer : {&Timer1, &Timer2}) {
        *timer = new QTimer(this);
        (*timer)->setInterval(1000);
    }
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
}
