#include "shell/Fonts.h"

#include <QFontDatabase>

QColor fromWindowsColor(int color)
{
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

namespace {

const QString kaiFace = QStringLiteral("AR PL UKai CN");
const QString songFace = QStringLiteral("AR PL UMing CN");
const QString sansFace = QStringLiteral("Noto Sans CJK SC");

// FangSong is rare on Linux: a FangSong face when one is installed, else Kai.
QString fangSongFace()
{
    static const QString face = [] {
        for (const QString &family : QFontDatabase::families())
            if (family.contains(QStringLiteral("FangSong"), Qt::CaseInsensitive))
                return family;
        return kaiFace;
    }();
    return face;
}

} // namespace

QString substituteFace(const QString &windowsFace)
{
    const QString face = windowsFace.trimmed();
    if (face == QStringLiteral("楷体_GB2312") || face == QStringLiteral("楷体"))
        return kaiFace;
    if (face == QStringLiteral("宋体") || face == QStringLiteral("新宋体"))
        return songFace;
    if (face == QStringLiteral("仿宋_GB2312") || face == QStringLiteral("仿宋"))
        return fangSongFace();
    if (face == QStringLiteral("黑体") || face == QStringLiteral("微软雅黑"))
        return sansFace;
    return face;
}

QFont windowsFont(const QString &windowsFace, int pixelSize, bool bold)
{
    QFont font(substituteFace(windowsFace));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The CJK faces carry no hints of their own: FreeType's auto-hinter would analyse
    // every glyph the first time it is drawn (most of the start-up's text cost) and
    // changes nothing visible at these sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
