#include "shell/Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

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

// Characters whose forms differ between the mainland, Taiwan, Hong Kong and Japan
// (眞/真, 直, 令, 骨, 角, 没, 次, 呆, 户, 吕, 黄, 温, 青, 者, 这 and others), with the
// full-width punctuation of a Chinese text.
const QString regionCharacters =
    QStringLiteral("真直令骨角没次呆户吕黄温青者这说起离写今关述强，。！？");

// The faces that draw each glyph of a text in a font, as Qt's font matching
// chooses them (fallbacks included); a glyph the face lacks counts as "(missing)".
QStringList facesDrawing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        for (quint32 glyph : run.glyphIndexes())
            faces.append(glyph == 0 ? QStringLiteral("(missing)") : face);
    }
    return faces;
}

TEST(Fonts, WindowsFacesStandInWithMainlandFaces)
{
    struct Case
    {
        const char *windows;
        const char *face;
    } cases[] = {
        {"楷体_GB2312", "AR PL KaitiM GB"},   {"楷体", "AR PL KaitiM GB"},
        {"宋体", "Noto Serif CJK SC"},        {"新宋体", "Noto Serif CJK SC"},
        {"仿宋_GB2312", "Noto Serif CJK SC"}, {"黑体", "Noto Sans CJK SC"},
        {"微软雅黑", "Noto Sans CJK SC"},     {"Arial", "Arial"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(substituteFace(QString::fromUtf8(c.windows)), QString::fromUtf8(c.face))
            << c.windows;
}

TEST(Fonts, EveryFaceTheProgramAsksForDrawsMainlandForms)
{
    struct Case
    {
        const char *what;
        QFont font;
    } cases[] = {
        {"楷体_GB2312", windowsFont(QStringLiteral("楷体_GB2312"), 24)},
        {"楷体_GB2312 bold", windowsFont(QStringLiteral("楷体_GB2312"), 40, true)},
        {"宋体", windowsFont(QStringLiteral("宋体"), 16)},
        {"宋体 bold", windowsFont(QStringLiteral("宋体"), 21, true)},
        {"仿宋_GB2312", windowsFont(QStringLiteral("仿宋_GB2312"), 27, true)},
        {"黑体", windowsFont(QStringLiteral("黑体"), 14, true)},
        {"微软雅黑", windowsFont(QStringLiteral("微软雅黑"), 16)},
        // Movies and pack pictures name the Windows faces themselves.
        {"movie 楷体_GB2312", QFont(QStringLiteral("楷体_GB2312"))},
        {"movie 黑体", QFont(QStringLiteral("黑体"), 20, QFont::Bold)},
        {"movie 宋体", QFont(QStringLiteral("宋体"))},
        // Labels, menus and message boxes in the default font.
        {"application font", QApplication::font()},
    };
    const QStringList mainland = mainlandFaces();
    for (const auto &c : cases) {
        const QStringList faces = facesDrawing(regionCharacters, c.font);
        ASSERT_EQ(faces.size(), regionCharacters.size()) << c.what;
        for (qsizetype i = 0; i < faces.size(); ++i)
            EXPECT_TRUE(mainland.contains(faces[i], Qt::CaseInsensitive))
                << c.what << ": " << regionCharacters.mid(i, 1).toStdString() << " drawn by "
                << faces[i].toStdString();
    }
}

TEST(Fonts, PinyinLettersAreDrawnInAFaceWhereLAndOneDiffer)
{
    const QString pinyin = QStringLiteral("lüè liàng nǚ Il1i");
    struct Case
    {
        const char *what;
        QFont font;
        QString face; // the face that must draw the letters; empty: any but AR PL
    } cases[] = {
        {"pinyin face", QFont(pinyinFace()), pinyinFace()},
        {"楷体_GB2312", windowsFont(QStringLiteral("楷体_GB2312"), 24), pinyinFace()},
        {"宋体", windowsFont(QStringLiteral("宋体"), 16), QString()},
        {"黑体", windowsFont(QStringLiteral("黑体"), 16), QString()},
    };
    for (const auto &c : cases)
        for (const QString &face : facesDrawing(pinyin, c.font)) {
            if (c.face.isEmpty())
                EXPECT_TRUE(mainlandFaces().contains(face, Qt::CaseInsensitive) || face == pinyinFace())
                    << c.what << " drawn by " << face.toStdString();
            else
                EXPECT_EQ(face, c.face) << c.what;
        }
}

TEST(Fonts, SubstitutedFacesAreSizedInPixels)
{
    const QFont kai = windowsFont(QStringLiteral("楷体_GB2312"), 20, true);
    EXPECT_EQ(kai.pixelSize(), 20);
    EXPECT_TRUE(kai.bold());
    EXPECT_EQ(QFontInfo(kai).pixelSize(), 20);
}

} // namespace
