// The pictures of the settings menu and of the volume menu: every item has one,
// each drawn (not blank) and each different from the others.
#include "shell/MenuIcons.h"
#include "SampleWindow.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Renders the icon at 30 by 30 in ARGB32, so the images can be compared byte for byte and their
// alpha read.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(30, 30).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The share of pixels with any alpha, from 0 to 1; for example, 135 touched pixels of 900 give
// 0.15.
double inked(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0;
    return double(ink) / (image.width() * image.height());
}

TEST(MenuIcons, EachPictureIsDrawnAndItsOwn)
{
    QList<QImage> all;
    for (const char *name : {"voice", "pad", "skins", "size", "update"})
        all << picture(settingsIcon(QString::fromLatin1(name)));
    for (int v = 1; v <= 12; ++v)
        all << picture(volumeIcon(v));
    // Each image is stored in a set as its raw bytes, so two identical pictures would leave the
    // set smaller than the list.
    QSet<QByteArray> seen;
    for (const QImage &image : all) {
        EXPECT_GT(inked(image), 0.15);
        seen.insert(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), all.size());
    // An unknown name, or a volume outside 1 to 12, gives a null icon.
    EXPECT_TRUE(settingsIcon(QStringLiteral("nothing")).isNull());
    EXPECT_TRUE(volumeIcon(0).isNull());
    EXPECT_TRUE(volumeIcon(13).isNull());
}

TEST_F(SampleWindow, TheSettingsMenuShowsItsPictures)
{
    Tfrm_Main &w = start();
    // Each of these actions in the started window must carry an icon.
    for (QAction *a : {w.N1, w.N15, w.N3, w.popsize->menuAction(), w.N7})
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
}

} // namespace
