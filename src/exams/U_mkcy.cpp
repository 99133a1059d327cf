#include "exams/U_mkcy.h"

Tfrm_mkcy::Tfrm_mkcy(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_mkcy"));
    setWindowTitle(QStringLiteral("每课测验"));
}
