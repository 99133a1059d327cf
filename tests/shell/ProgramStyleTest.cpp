// The program's style: its own toolbar pictures, everything else from Fusion.
#include "shell/ProgramStyle.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Share of pixels that are not transparent.
double inked(const QIcon &icon)
{
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0;
    return double(ink) / (image.width() * image.height());
}

TEST(ProgramStyle, DrawsTheToolbarExtensionSignsAndLeavesTheRestToFusion)
{
    ProgramStyle style;
    const QIcon right = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon down = style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
    for (const QIcon *icon : {&right, &down}) {
        ASSERT_FALSE(icon->isNull());
        EXPECT_GT(inked(*icon), 0.05); // a visible sign, not an empty square
        EXPECT_LT(inked(*icon), 0.6);
    }
    // The downward sign is the rightward one turned, not the same picture.
    EXPECT_NE(right.pixmap(16, 16).toImage(), down.pixmap(16, 16).toImage());
    EXPECT_FALSE(style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

} // namespace
