// Text fields drawn with the glyph shapes of an embedded font.
#include "SwfBuilder.h"
#include "platform/swf/SwfPlayerWidget.h"

#include <QImage>
#include <gtest/gtest.h>

using platform::SwfPlayerWidget;
using swftest::Bits;
using swftest::SwfBuilder;
using swftest::u16;

namespace {

// DefineFont3 units: 20480 to the em. The glyph of 'A' is a filled square half
// an em wide standing on the baseline; its advance is 0.6 em.
constexpr int Em = 20480;
constexpr int Side = Em / 2;

QByteArray squareGlyph()
{
    return swftest::rectRecords(QRectF(0, -Side, Side, Side));
}

// A DefineFont3 with a layout table holding the square for 'A', or no glyph at all.
QByteArray fontTag(int id, bool withGlyph)
{
    const QByteArray glyph = withGlyph ? squareGlyph() : QByteArray();
    const int glyphs = withGlyph ? 1 : 0;
    QByteArray body = u16(id);
    body += char(0x80 | 0x04); // layout, wide codes
    body += char(0);           // language
    body += char(6) + QByteArray("Square");
    body += u16(glyphs);
    if (withGlyph) {
        body += u16(4);                     // the glyph's offset
        body += u16(int(4 + glyph.size())); // the code table's offset
        body += glyph + u16('A');
    } else {
        body += u16(2); // the code table's offset
    }
    body += u16(Em * 8 / 10) + u16(Em / 5) + u16(0); // ascent, descent, leading
    if (withGlyph)
        body += u16(Em * 6 / 10) + swftest::rect(QRectF(0, -Side, Side, Side));
    body += u16(0); // kerning
    return body;
}

struct FieldDef
{
    int align = 0;
    bool useOutlines = true;
    bool wordWrap = false;
    double width = 4000; // twips
    QString text;
};

// A 200 x 50 px stage with one red field of 400-twip (20 px) text at the origin.
QByteArray movieWith(const FieldDef &field, bool fontHasGlyphs = true)
{
    SwfBuilder b(8, QSize(200, 50), 12);
    b.tag(75, fontTag(1, fontHasGlyphs));
    QByteArray body = u16(2) + swftest::rect(QRectF(0, 0, field.width, 1000));
    const int flags1 = 0x80 | 0x04 | 0x01 | (field.wordWrap ? 0x40 | 0x20 : 0);
    body += char(flags1);
    body += char(0x20 | (field.useOutlines ? 0x01 : 0)); // layout, outlines
    body += u16(1) + u16(400);
    body += QByteArray("\xff\x00\x00\xff", 4);
    body += char(field.align) + u16(0) + u16(0) + u16(0) + u16(0);
    body += QByteArray(1, '\0'); // no variable
    body += field.text.toUtf8() + QByteArray(1, '\0');
    b.tag(37, body);
    b.place(1, 2);
    b.showFrame();
    return b.finish();
}

QImage render(const QByteArray &swf)
{
    SwfPlayerWidget w;
    w.loadMovie(0, swf);
    EXPECT_TRUE(w.hasMovie());
    return w.renderImage(QSize(200, 50));
}

bool inked(const QImage &img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 200;
}

// Ink pixels inside a rectangle of the image.
int inkIn(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += inked(img, x, y) ? 1 : 0;
    return n;
}

// Where the squares go (pixels): the field's box starts 2 px in; the baseline is
// the ascent (16 px) below the box top, at 18 px; squares are 10 px and glyphs
// advance 12 px. A second line is ascent + descent = 20 px lower.
struct LayoutCase
{
    const char *name;
    FieldDef field;
    std::vector<QPoint> ink;   // centres of squares
    std::vector<QPoint> clear; // places no square may cover
};

const LayoutCase layoutCases[] = {
    {"LeftOneGlyph", {0, true, false, 4000, "A"}, {{7, 13}}, {{19, 13}, {7, 25}, {99, 13}}},
    {"LeftTwoGlyphsAdvance",
     {0, true, false, 4000, "AA"},
     {{7, 13}, {19, 13}},
     {{13, 13}, {31, 13}}},
    // Centred: the advance (12 px) is centred in the box (2..198 px): square 94..104.
    {"Centred", {2, true, false, 4000, "A"}, {{99, 13}}, {{7, 13}, {191, 13}}},
    // Right: the advance ends at the box's right edge: square 186..196.
    {"Right", {1, true, false, 4000, "A"}, {{191, 13}}, {{7, 13}, {99, 13}}},
    // A 30 px box holds two glyphs: the line breaks after the space.
    {"WrapsAtTheSpace",
     {0, true, true, 680, "AA AA"},
     {{7, 13}, {19, 13}, {7, 33}, {19, 33}},
     {{31, 13}, {31, 33}}},
};

TEST(SwfOutlineFont, GlyphSquaresLandWhereTheLayoutPutsThem)
{
    for (const LayoutCase &c : layoutCases) {
        const QImage img = render(movieWith(c.field));
        for (const QPoint &p : c.ink) {
            EXPECT_TRUE(inked(img, p.x(), p.y())) << c.name << " ink at " << p.x() << "," << p.y();
            // Solid over the whole square, not just a stroke of a device letter.
            EXPECT_EQ(inkIn(img, QRect(p - QPoint(3, 3), QSize(7, 7))), 49) << c.name;
        }
        for (const QPoint &p : c.clear)
            EXPECT_FALSE(inked(img, p.x(), p.y()))
                << c.name << " clear at " << p.x() << "," << p.y();
    }
}

TEST(SwfOutlineFont, GlyphsTakeTheFieldColour)
{
    const QImage img = render(movieWith({0, true, false, 4000, "A"}));
    EXPECT_EQ(img.pixelColor(7, 13), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(7, 30), QColor(Qt::white));
}

TEST(SwfOutlineFont, DeviceFontWhenOutlinesCannotServe)
{
    struct Case
    {
        const char *name;
        FieldDef field;
        bool fontHasGlyphs;
    };
    const Case cases[] = {
        {"NoUseOutlinesFlag", {0, false, false, 4000, "A"}, true},
        {"FontWithoutGlyphs", {0, true, false, 4000, "A"}, false},
    };
    for (const Case &c : cases) {
        const QImage img = render(movieWith(c.field, c.fontHasGlyphs));
        // A device 'A' puts ink near the field's start, but never a solid square.
        EXPECT_GT(inkIn(img, QRect(0, 0, 30, 25)), 0) << c.name;
        EXPECT_LT(inkIn(img, QRect(4, 10, 7, 7)), 49) << c.name;
    }
}

TEST(SwfOutlineFont, CharactersTheFontLacksComeFromTheDeviceFont)
{
    // 'B' has no glyph: it is drawn after the square, in the device font.
    const QImage alone = render(movieWith({0, true, false, 4000, "A"}));
    const QImage mixed = render(movieWith({0, true, false, 4000, "AB"}));
    EXPECT_EQ(inkIn(mixed, QRect(4, 10, 7, 7)), 49);
    EXPECT_EQ(inkIn(alone, QRect(14, 0, 20, 25)), 0);
    EXPECT_GT(inkIn(mixed, QRect(14, 0, 20, 25)), 10);
}

} // namespace
