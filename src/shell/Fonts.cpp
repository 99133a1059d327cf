#include "shell/Fonts.h"

#include <QApplication>

QColor fromWindowsColor(int color)
{
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

namespace {

// fonts-arphic-gkai00mp: a Kai face made for the GB character set.
const QString kaiFace = QStringLiteral("AR PL KaitiM GB");
// fonts-noto-cjk: the simplified Chinese cuts of Noto Serif CJK and Noto Sans CJK.
const QString songFace = QStringLiteral("Noto Serif CJK SC");
const QString sansFace = QStringLiteral("Noto Sans CJK SC");
// fonts-sil-andika: letters made for children learning to read.
const QString latinFace = QStringLiteral("Andika");

struct Substitution
{
    const char16_t *windows;
    const QString &face;
};

const Substitution substitutions[] = {
    {u"楷体_GB2312", kaiFace},  {u"楷体", kaiFace},  {u"宋体", songFace}, {u"新宋体", songFace},
    {u"仿宋_GB2312", songFace}, {u"仿宋", songFace}, {u"黑体", sansFace}, {u"微软雅黑", sansFace},
};

} // namespace

QString substituteFace(const QString &windowsFace)
{
    const QString face = windowsFace.trimmed();
    for (const Substitution &s : substitutions)
        if (face == QStringView(s.windows))
            return s.face;
    return face;
}

QString pinyinFace()
{
    return latinFace;
}

QStringList mainlandFaces()
{
    return {kaiFace, songFace, sansFace};
}

QFont windowsFont(const QString &windowsFace, int pixelSize, bool bold)
{
    const QString face = substituteFace(windowsFace);
    QFont font(face);
    // The GB Kai face's own Latin letters draw l like 1 and set tone marks beside
    // their vowels.
    if (face == kaiFace)
        font.setFamilies({latinFace, kaiFace});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The CJK faces carry no hints of their own: FreeType's auto-hinter would analyse
    // every glyph the first time it is drawn (most of the start-up's text cost) and
    // changes nothing visible at these sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void useMainlandFaces()
{
    for (const Substitution &s : substitutions) {
        const QString windows = QString::fromUtf16(s.windows);
        QFont::removeSubstitutions(windows);
        QFont::insertSubstitution(windows, s.face);
    }
    QFont font = QApplication::font();
    const QString family = font.family();
    if (!font.families().contains(sansFace))
        font.setFamilies({family, sansFace});
    QApplication::setFont(font);
}
