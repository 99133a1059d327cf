#pragma once
// The matching game's feedback movies: good.swf (a burst of stars around "真棒！",
// 350 × 200) and wrong.swf (a shaking red cross over "再想想", square). Each plays
// once in about a second and stops on its last frame.
#include <QByteArray>
#include <QString>

namespace platform::swfwriter {

QByteArray goodMovie(const QString &text = QStringLiteral("真棒！"),
                     const QString &fontName = QStringLiteral("黑体"));
QByteArray wrongMovie(const QString &text = QStringLiteral("再想想"),
                      const QString &fontName = QStringLiteral("黑体"));

} // namespace platform::swfwriter
