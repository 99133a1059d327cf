// The program's style: its own toolbar pictures, everything else from Fusion.
#include "shell/ProgramStyle.h"

#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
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

// A radio button's dot and a check box's box grow with the text beside them.
TEST(ProgramStyle, IndicatorsGrowWithTheirText)
{
    ProgramStyle style;
    for (int pixels : {12, 16, 28, 40}) {
        QFont font;
        font.setPixelSize(pixels);
        QRadioButton radio(QStringLiteral("(A):伤心"));
        QCheckBox check(QStringLiteral("语音提示"));
        for (QAbstractButton *b :
             {static_cast<QAbstractButton *>(&radio), static_cast<QAbstractButton *>(&check)}) {
            b->setStyle(&style);
            b->setFont(font);
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QStyle::SubElement indicator =
                b == &radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
            const QRect dot = style.subElementRect(indicator, &option, b);
            EXPECT_GE(dot.height(), b->fontMetrics().height() / 2) << pixels;
            EXPECT_GE(dot.width(), b->fontMetrics().height() / 2) << pixels;
            EXPECT_GE(dot.height(), 13) << pixels; // never smaller than Fusion's own
        }
    }
}
