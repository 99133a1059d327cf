#include "shell/Fonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, WindowsColourNumbersKeepRedInTheLowByte)
{
    struct Case
    {
        int number;
        QColor rgb;
    } cases[] = {
        {15717318, QColor(0xC6, 0xD3, 0xEF)}, // the form colour, a pale blue
        {202, QColor(202, 0, 0)},             // the test clock's dark red
        {12164479, QColor(0x7F, 0x9D, 0xB9)},
        {0x0000FF, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0, QColor(0, 0, 0)},
        {16777215, QColor(255, 255, 255)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fromWindowsColor(c.number), c.rgb) << c.number;
}

TEST(Fonts, WindowsFacesAreReplacedByInstalledCjkFaces)
{
    struct Case
    {
        const char *windows;
        const char *face;
    } cases[] = {
        {"楷体_GB2312", "AR PL UKai CN"}, {"宋体", "AR PL UMing CN"}, {"黑体", "Noto Sans CJK SC"},
        {"微软雅黑", "Noto Sans CJK SC"}, {"Arial", "Arial"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(substituteFace(QString::fromUtf8(c.windows)), QString::fromUtf8(c.face))
            << c.windows;

    const QString fangSong = substituteFace(QStringLiteral("仿宋_GB2312"));
    EXPECT_TRUE(fangSong.contains(QStringLiteral("FangSong"), Qt::CaseInsensitive) ||
                fangSong == QStringLiteral("AR PL UKai CN"))
        << fangSong.toStdString();
}

TEST(Fonts, SubstitutedFacesAreInstalledAndSizedInPixels)
{
    const QFont kai = windowsFont(QStringLiteral("楷体_GB2312"), 20, true);
    EXPECT_EQ(kai.pixelSize(), 20);
    EXPECT_TRUE(kai.bold());
    for (const char *face : {"楷体_GB2312", "宋体", "仿宋_GB2312"}) {
        const QFont font = windowsFont(QString::fromUtf8(face), 16);
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << face << " is not installed";
    }
}
