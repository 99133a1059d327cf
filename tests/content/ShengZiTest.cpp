#include "learning/ShengZiLayout.h"
#include "learning/U_ShengZi.h"
#include "content/U_book.h"
#include "learning/LearningFixture.h"
#include "support/ClickCheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

TEST(ShengZiLayout, UnitPrefixes)
{
    struct Case
    {
        const char *volume;
        int k;
        const char *prefix;
    };
    const Case cases[] = {
        {"1", 0, "lesson"},
        {"1", 1, "lesson2"},
        {"1", 2, "lesson3"}, // no pinyin unit in the
                             // list
        {"4", 0, "lesson"},
        {"4", 1, "lesson1"},
        {"4", 2, "lesson2"},
        {"12", 8, "lesson8"},
        {"10", 1, "lesson1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tableUnitPrefix(QString::fromLatin1(c.volume), c.k),
                  QString::fromLatin1(c.prefix))
            << c.volume << " " << c.k;
}

TEST(ShengZiLayout, GridArithmetic)
{
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {95, 10}, {100, 10}};
    for (auto [n, r] : rows)
        EXPECT_EQ(tableRows(n), r) << n;
    EXPECT_EQ(tableColumnWidth(1000), 96);
    EXPECT_EQ(tableColumnWidth(579), 53);
    EXPECT_EQ(tableShowFontSize(53), 26);
    EXPECT_EQ(tableResizeFontSize(53), 29); // 742 / 25
    EXPECT_EQ(tableListWidth(768), 190);
    EXPECT_EQ(tableListWidth(1081), 252);
}

class ShengZiTest : public LearningFixture
{
protected:
    Tfrm_shengzi *open(int volume)
    {
        w().MenuItem12Click(w().shengziItems.at(volume - 1));
        return table().window();
    }
    ShengZiTable &table() const
    {
        return *dynamic_cast<ShengZiTable *>(w().mode(ModeId::CharTable));
    }
    // A click on the unit's round button (a radio button takes clicks on its dot
    // and caption, not on the empty rest of its row).
    static void choose(Tfrm_shengzi *t, int k)
    {
        QAbstractButton *b = t->Rb_danyuan->button(k);
        clickAt(b, QPoint(10, b->height() / 2));
    }
    static int filled(const Tfrm_shengzi *t)
    {
        int n = 0;
        for (int r = 0; r < t->GridChar->rowCount(); ++r)
            for (int c = 0; c < 10; ++c)
                if (const QTableWidgetItem *item = t->GridChar->item(r, c);
                    item && !item->text().isEmpty())
                    ++n;
        return n;
    }
};

TEST_F(ShengZiTest, OpeningShowsTheWholeVolume)
{
    Tfrm_shengzi *t = open(4);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle(), QStringLiteral("生字表"));
    EXPECT_EQ(t->Rb_danyuan->buttons().size(), unitNameList(QStringLiteral("4")).size());
    EXPECT_TRUE(t->Rb_danyuan->button(0)->isChecked());
    EXPECT_EQ(t->GridChar->rowCount(), 10);
    EXPECT_EQ(filled(t), 95);
    ASSERT_NE(t->GridChar->item(9, 4), nullptr);
    EXPECT_EQ(t->GridChar->item(9, 4)->text(), entry(300 + 2));
    EXPECT_EQ(t->GridChar->item(9, 5), nullptr);
    const int cell = tableColumnWidth(t->GridChar->width());
    EXPECT_EQ(t->GridChar->columnWidth(0), cell);
    EXPECT_EQ(t->GridChar->font().pixelSize(), cell / 2);
}

TEST_F(ShengZiTest, UnitChoicesNarrowTheGrid)
{
    struct Case
    {
        int volume, k, count;
    };
    // Volume 1's second list item is its unit 2 (54 entries), the third unit 3;
    // volume 4's second group is unit 2.
    const Case cases[] = {{1, 1, 54}, {1, 2, 2}, {4, 2, 3}, {4, 1, 92}, {4, 0, 95}};
    for (const Case &c : cases) {
        Tfrm_shengzi *t = open(c.volume);
        choose(t, c.k);
        EXPECT_EQ(filled(t), c.count) << c.volume << " " << c.k;
        EXPECT_EQ(t->GridChar->rowCount(), tableRows(c.count));
        EXPECT_EQ(t->sb_state->text(),
                  QStringLiteral("当前所选的内容中，共有生字数为：%1 个").arg(c.count));
        EXPECT_EQ(t->GridChar->currentRow(), 0);
        EXPECT_EQ(t->GridChar->currentColumn(), 0);
    }
}

TEST_F(ShengZiTest, AnotherVolumeInTheOpenTableIsShownAtOnce)
{
    Tfrm_shengzi *t = open(4);
    choose(t, 2);
    open(1);
    EXPECT_EQ(t->tableVolume, QStringLiteral("1"));
    EXPECT_EQ(filled(t), 56);
    EXPECT_EQ(t->Rb_danyuan->buttons().size(), unitNameList(QStringLiteral("1")).size());
}

TEST_F(ShengZiTest, ResizeUsesFourteenTwentyFifthsAndKeepsTheCells)
{
    Tfrm_shengzi *t = open(4);
    t->resize(1200, 700);
    const int cell = tableColumnWidth(t->GridChar->width());
    EXPECT_EQ(t->pnlmain->width(), tableListWidth(1200));
    EXPECT_EQ(t->GridChar->rowHeight(3), cell);
    EXPECT_EQ(t->GridChar->font().pixelSize(), cell * 14 / 25);
    EXPECT_EQ(filled(t), 95);
}

TEST_F(ShengZiTest, AMissingVolumeFileKeepsTheGrid)
{
    Tfrm_shengzi *t = open(4);
    open(2);
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes.first().kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(filled(t), 95);
    choose(t, 1); // a unit choice empties the grid first
    EXPECT_EQ(filled(t), 0);
}

TEST_F(ShengZiTest, QuickMemorizationPausesWhileTheTableIsOpen)
{
    QTimer *cards = w().Timer11;
    w().tb_zcsjClick(w().tb_zcsj);
    ASSERT_TRUE(cards->isActive());
    Tfrm_shengzi *t = open(4);
    EXPECT_FALSE(cards->isActive());
    EXPECT_EQ(cards->property("tag").toInt(), 100);
    open(1); // another volume keeps the pause
    EXPECT_EQ(cards->property("tag").toInt(), 100);
    t->close();
    EXPECT_TRUE(cards->isActive());
    EXPECT_EQ(cards->property("tag").toInt(), 0);

    // Opened while the cards are stopped: they stay stopped.
    cards->stop();
    open(4);
    EXPECT_EQ(cards->property("tag").toInt(), 0);
    t->close();
    EXPECT_FALSE(cards->isActive());
}

// The cards paused by the table come back only to quick memorization: another
// mode taken while the table was open keeps them stopped when it closes.
TEST_F(ShengZiTest, ClosingTheTableResumesNoCardsUnderAnotherMode)
{
    QTimer *cards = w().Timer11;
    for (QToolButton *mode : {w().tb_zcxx, w().TBlesson, w().tbtest}) {
        clickAt(w().tb_zcsj);
        ASSERT_TRUE(cards->isActive());
        Tfrm_shengzi *t = open(4);
        ASSERT_EQ(cards->property("tag").toInt(), 100);
        clickAt(mode);
        ASSERT_TRUE(mode->isChecked()) << mode->objectName().toStdString();
        t->close();
        EXPECT_FALSE(cards->isActive()) << mode->objectName().toStdString();
        EXPECT_EQ(cards->property("tag").toInt(), 0);
    }
}

// Restoring the table from the task bar shows it again as it was left: the unit
// chosen stays. Choosing a volume from the menu brings a minimised table back.
TEST_F(ShengZiTest, RestoringTheWindowKeepsTheUnitChosen)
{
    Tfrm_shengzi *t = open(4);
    EXPECT_EQ(clickCheckFailures(t), QStringList());
    choose(t, 2);
    ASSERT_TRUE(t->Rb_danyuan->button(2)->isChecked());
    ASSERT_EQ(filled(t), 3);
    t->showMinimized();
    t->showNormal();
    EXPECT_TRUE(t->Rb_danyuan->button(2)->isChecked());
    EXPECT_EQ(filled(t), 3);

    t->showMinimized();
    open(1);
    EXPECT_FALSE(t->isMinimized());
    EXPECT_EQ(t->tableVolume, QStringLiteral("1"));
    EXPECT_EQ(filled(t), 56);
}

} // namespace
