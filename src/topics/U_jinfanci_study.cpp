#include "topics/U_jinfanci_study.h"

Tfrm_jinfanci_study::Tfrm_jinfanci_study(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_jinfanci_study"));
    setWindowTitle(QStringLiteral("专项学习"));
}
