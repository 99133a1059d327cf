#pragma once
// Colours given as Windows colour numbers and fonts given by Windows face names,
// turned into what this platform has.
//
// Every Chinese face stands in with a font that draws the forms a child learns in
// school on the mainland (真 with its two strokes under 目, not 眞): a GB Kai face
// and the SC faces of Noto CJK. Pinyin and other Latin text in the Kai face comes
// from a face where l, I, 1 and i differ and the tone marks sit on their vowels.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// A Windows colour number: red in the low byte, green in the second, blue in the third.
QColor fromWindowsColor(int color);

// The installed face that stands in for a Windows face name (楷体_GB2312, 宋体,
// 仿宋_GB2312, 黑体, 微软雅黑); other names are returned unchanged.
QString substituteFace(const QString &windowsFace);

// The face for pinyin and Latin letters.
QString pinyinFace();

// The faces allowed to draw Chinese characters: each draws the mainland forms.
QStringList mainlandFaces();

// A font of that face at a size in pixels. The Kai face takes its Latin letters
// from the pinyin face.
QFont windowsFont(const QString &windowsFace, int pixelSize, bool bold = false);

// For the whole application: the Windows face names (as movies and papers name
// them) resolve to their stand-ins, and text in the default font draws its
// Chinese characters in the mainland Hei face, whatever the locale prefers.
void useMainlandFaces();
