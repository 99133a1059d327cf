/*
 * Tests the generated pictures. Each known mark name must give a picture with an alpha channel
 * that fits its size limit, has a clear corner, and has at least a twentieth of its pixels mostly
 * opaque. An unknown name must give a null image. Backdrops 1 to 20 must be 800 by 600 and all
 * differ, and the same number must give the same image each time.
 */
#include "pack/PackPictures.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct MarkCase
{
    const char *name;
    int maxSide; // the mark box is 105 x 105; small marks sit beside a field
};

class MarkPictures : public testing::TestWithParam<MarkCase>
{
};

TEST_P(MarkPictures, AreTransparentAroundADrawnMarkAndFitTheirPlace)
{
    const QImage img = pack::markPicture(QString::fromUtf8(GetParam().name));
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.hasAlphaChannel());
    EXPECT_LE(img.width(), GetParam().maxSide);
    EXPECT_LE(img.height(), GetParam().maxSide);
    // The bottom-left corner must stay fully transparent.
    EXPECT_EQ(qAlpha(img.pixel(0, img.height() - 1)), 0); // a corner stays clear
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            drawn += qAlpha(img.pixel(x, y)) > 128;
    // More than 5% of the pixels must have an alpha above 128, so an empty or faint picture fails.
    EXPECT_GT(drawn, img.width() * img.height() / 20);
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkPictures,
                         testing::Values(MarkCase{"dui", 105}, MarkCase{"cuo", 105},
                                         MarkCase{"dsmall", 40}, MarkCase{"csmall", 40},
                                         MarkCase{"hssmall", 40}, MarkCase{"hslarge", 200},
                                         MarkCase{"nokey", 200}));

TEST(MarkPictures, UnknownNameGivesNoPicture)
{
    EXPECT_TRUE(pack::markPicture(QStringLiteral("dui.png")).isNull());
}

TEST(BackdropPictures, TwentyDifferentPicturesTheSameOnEveryBuild)
{
    QSet<quint64> seen;
    for (int n = 1; n <= 20; ++n) {
        const QImage img = pack::backdropPicture(n);
        EXPECT_EQ(img.size(), QSize(800, 600));
        // The hash covers the pixel bytes. Images whose cacheKey is 0 all map to 0 and collapse to
        // one entry, so they make the count of 20 fail.
        seen.insert(img.cacheKey() ? qHashBits(img.constBits(), img.sizeInBytes()) : 0);
    }
    EXPECT_EQ(seen.size(), 20);
    EXPECT_EQ(pack::backdropPicture(7), pack::backdropPicture(7));
}

} // namespace
