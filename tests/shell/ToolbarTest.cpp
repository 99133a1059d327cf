// The toolbar, its menus and its pictures.
#include "SampleWindow.h"
#include "shell/Fonts.h"
#include "shell/Icons.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

using Toolbar = SampleWindow;

// The toolbar's buttons are checked in the order of its actions: each has its object name,
// caption, hint property, size, icon and font, is checkable only for the study modes, and has a
// drop-down menu where one is listed.
TEST_F(Toolbar, ButtonsInOrderWithCaptionsHintsAndKinds)
{
    Tfrm_Main &w = start(false);
    struct Case
    {
        const char *name, *caption, *hint;
        bool mode;
        QMenu *menu;
    } cases[] = {
        {"TBlesson", "同步学课文", "tbxkw", true, nullptr},
        {"tb_zcxx", " 字词学习 ", "zcxx", true, nullptr},
        {"tbtest", " 每课测验 ", "mkcy", true, nullptr},
        {"tb_zcsj", " 字词速记 ", "zcsj", true, nullptr},
        {"TB_zclx", " 字词练习 ", "zclx", true, w.popzclx},
        {"TB_listenAndWrite", " 我念你写 ", "wnnx", true, nullptr},
        {"tb_zxxx", "专项学习", "zxxx", true, nullptr},
        {"ToolButton5", "综合测试", "zhcs", false, w.pop_ceshi},
        {"TB_Szb", " 生字表 ", "szb", false, w.popshengzi},
        {"ToolButton3", " 设 置 ", "set", false, w.popset},
        {"ToolButton1", " 网  站 ", "home", false, nullptr},
    };
    // Only direct child buttons are counted, so buttons inside menus or nested widgets do not
    // count toward the lower bound below.
    const auto buttons =
        w.TOBzhuanti->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_GE(buttons.size(), int(std::size(cases)));
    int i = 0;
    // Separators and actions without a tool button are skipped, so i indexes only real buttons.
    for (QAction *a : w.TOBzhuanti->actions()) {
        auto *b = qobject_cast<QToolButton *>(w.TOBzhuanti->widgetForAction(a));
        if (!b || a->isSeparator())
            continue;
        ASSERT_LT(i, int(std::size(cases)));
        const Case &c = cases[i++];
        EXPECT_EQ(b->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(b->property("hint").toString(), QString::fromLatin1(c.hint)) << c.name;
        EXPECT_EQ(b->isCheckable(), c.mode) << c.name;
        EXPECT_EQ(b->menu(), c.menu) << c.name;
        EXPECT_EQ(b->size(), QSize(93, 63)) << c.name;
        EXPECT_FALSE(b->icon().isNull()) << c.name;
        // Captions are drawn in the toolbar's 16-pixel Song face.
        EXPECT_EQ(QFontInfo(b->font()).pixelSize(), 16) << c.name;
        EXPECT_EQ(b->font().family().toStdString(), substituteFace(QStringLiteral("宋体")).toStdString()) << c.name;
    }
    // Every case must have been matched by a button, not just the first few.
    EXPECT_EQ(i, int(std::size(cases)));
}

TEST_F(Toolbar, MenusCarryTheirItemsTagsAndStartingTicks)
{
    Tfrm_Main &w = start(false);
    QStringList drills;
    // The drill menu's items, in order.
    for (QAction *a : w.popzclx->actions())
        drills.append(a->text());
    EXPECT_EQ(drills,
              QStringList({"听发音认汉字", "看拼音认汉字", "听发音认拼音", "看汉字认拼音"}));

    // There is one item per volume, twelve in all; item v carries v + 1 as its data, and the
    // character-table items carry the same number as their hint text.
    ASSERT_EQ(w.ceshiVolumeItems.size(), 12);
    ASSERT_EQ(w.shengziItems.size(), 12);
    EXPECT_EQ(w.ceshiVolumeItems[0]->text(), QStringLiteral("一年级上册"));
    EXPECT_EQ(w.ceshiVolumeItems[11]->text(), QStringLiteral("六年级下册"));
    EXPECT_EQ(w.shengziItems[4]->text(), QStringLiteral("三年级上册生字表"));
    for (int v = 0; v < 12; ++v) {
        EXPECT_EQ(w.ceshiVolumeItems[v]->data().toInt(), v + 1);
        EXPECT_EQ(w.shengziItems[v]->data().toInt(), v + 1);
        EXPECT_EQ(w.shengziItems[v]->property("hint").toString(), QString::number(v + 1));
    }

    // N1 can be ticked but starts unticked.
    EXPECT_TRUE(w.N1->isCheckable());
    EXPECT_FALSE(w.N1->isChecked());
    struct Tick
    {
        QAction *item;
        const char *caption;
        bool ticked;
        int tag;
    } ticks[] = {
        {w.N4, "默认皮肤", true, -1},   {w.N6, "灰色简明", false, -1},
        {w.N61, "灰黑酷冷", false, -1}, {w.N9, "大　字", false, 32},
        {w.N10, "较大字", false, 26},   {w.N8, "中字（默认）", true, 20},
        {w.N11, "较小字", false, 18},   {w.N12, "小　字", false, 16},
    };
    // A ticked item is also drawn bold and an unticked one is not; only a tag above zero is
    // compared, so -1 marks items whose data is not checked.
    for (const auto &t : ticks) {
        EXPECT_EQ(t.item->text(), QString::fromUtf8(t.caption));
        EXPECT_EQ(t.item->isChecked(), t.ticked) << t.caption;
        EXPECT_EQ(t.item->font().bold(), t.ticked) << t.caption;
        if (t.tag > 0) {
            EXPECT_EQ(t.item->data().toInt(), t.tag) << t.caption;
        }
    }
    EXPECT_EQ(w.N61->property("hint").toString(), QStringLiteral("4"));
    EXPECT_EQ(w.popsize->title(), QStringLiteral("字体大小（测验）"));
    EXPECT_EQ(w.N7->text(), QStringLiteral("软件更新"));
}

// start() shows the window, so the first-show selection has run; after every click exactly one
// mode button is down and it is the one clicked, also when a button that is already down is
// clicked again.
TEST_F(Toolbar, AtMostOneModeButtonIsDownAfterAnyClicks)
{
    Tfrm_Main &w = start();
    const QList<QToolButton *> order{w.tb_zcsj,           w.TBlesson, w.tb_zxxx, w.tb_zcxx,
                                     w.TB_listenAndWrite, w.tbtest,   w.tb_zcsj, w.tb_zcsj};
    for (QToolButton *clicked : order) {
        clicked->click();
        int down = 0;
        for (QToolButton *b : w.modeButtons())
            down += b->isChecked();
        EXPECT_EQ(down, 1) << clicked->objectName().toStdString();
        EXPECT_TRUE(clicked->isChecked()) << clicked->objectName().toStdString();
    }
}

// Each toolbar hint must draw on more than a quarter of a 32 by 32 pixmap, that is on over 256
// non-transparent pixels.
TEST(Icons, EveryPictureIsDrawn)
{
    for (const char *hint :
         {"tbxkw", "zcxx", "mkcy", "zcsj", "zclx", "wnnx", "zxxx", "zhcs", "szb", "set", "home"}) {
        const QImage image = toolbarIcon(QString::fromLatin1(hint)).pixmap(32, 32).toImage();
        ASSERT_FALSE(image.isNull()) << hint;
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(painted, 32 * 32 / 4) << hint;
    }
    // An unknown hint gives a null icon.
    EXPECT_TRUE(toolbarIcon(QStringLiteral("nothing")).isNull());
    // The tree has three icons, at indexes 0 to 2; indexes 3 and -1 give null icons.
    ASSERT_EQ(treeIcons().size(), 3);
    for (const QIcon &icon : treeIcons())
        EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    EXPECT_TRUE(treeIcon(3).isNull());
    EXPECT_TRUE(treeIcon(-1).isNull());
}

} // namespace
