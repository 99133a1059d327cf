#pragma once
// Colours given as Windows colour numbers and fonts given by Windows face names,
// turned into what this platform has.
#include <QColor>
#include <QFont>
#include <QString>

// A Windows colour number: red in the low byte, green in the second, blue in the third.
QColor fromWindowsColor(int color);

// The installed face that stands in for a Windows face name (楷体_GB2312, 宋体,
// 仿宋_GB2312, 黑体, 微软雅黑); other names are returned unchanged.
QString substituteFace(const QString &windowsFace);

// A font of that face at a size in pixels.
QFont windowsFont(const QString &windowsFace, int pixelSize, bool bold = false);
