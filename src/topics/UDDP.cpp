#include "topics/UDDP.h"

TfrmDDP::TfrmDDP(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDDP"));
    setWindowTitle(QStringLiteral("对对碰"));
}
