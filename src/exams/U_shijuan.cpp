#include "exams/U_shijuan.h"

#include <QCloseEvent>

Tfrm_shijuan::Tfrm_shijuan(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_shijuan"));
    setWindowTitle(QStringLiteral("《Kelvano》——综合测试"));
}

void Tfrm_shijuan::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && parentWidget() &&
        parentWidget()->objectName() == QStringLiteral("pnl_shijuan"))
        parentWidget()->hide();
}
