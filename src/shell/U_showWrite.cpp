#include "shell/U_showWrite.h"

#include <QPalette>

Tfrm_showwrite::Tfrm_showwrite(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_showwrite"));
    setWindowTitle(QStringLiteral("Kelvano——手写板启动设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(507, 289);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}
