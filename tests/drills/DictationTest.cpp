/*
 * Exercises dictation mode through the main window's widgets, with timers and the loudspeaker
 * movie driven by hand. A dictation starts from the choice screen with all entries or only the
 * must-master ones, at an interval picked in cmb_timer. tim_tx then times the words and Timer4 the
 * second reading of each word. flash_laba commands such as "btnnext" move on by hand. After the
 * last word, an explanation box appears and the end grid in frm_wnnx_list lists the entries and
 * reads the one tapped or selected with the keys. The fixture's heard() returns the recordings
 * played since its previous call, so a bare call clears them.
 */
#include "DrillsFixture.h"

#include "drills/U_wnnx_list.h"
#include "shell/U_Main.h"
#include "support/ClickCheck.h"
#include "support/FakeMovies.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class DictationTest : public DrillsFixture
{
protected:
    // Enters the mode on a lesson and starts with all entries at an interval item,
    // with the toolbar button, the keys of the interval list and the start button.
    void startAll(int lesson, int intervalItem)
    {
        selectLesson(lesson);
        clickAt(w().TB_listenAndWrite);
        chooseInterval(intervalItem);
        clickAt(dictation().btn_wnnx1);
    }
    // Picks the item through the box's own key handling: Home goes to item 0, then one Down per
    // item. The assert checks it landed there.
    void chooseInterval(int item)
    {
        QComboBox *box = dictation().cmb_timer;
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < item; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), item);
    }
    // A tap on a cell of the end grid.
    void tap(int row, int column) const
    {
        QTableWidget *g = grid()->GridChar;
        // Table cells take mouse events on the viewport, so the click goes to the centre of the
        // cell's rectangle there.
        clickAt(g->viewport(), g->visualRect(g->model()->index(row, column)).center());
    }
    FakePlayer *laba() const { return harness->movies.player(QStringLiteral("flash_laba")); }
    Tfrm_wnnx_list *grid() const { return w().windows.frm_wnnx_list; }
    QString cell(int row, int column) const
    {
        // A cell with no item gives an empty string, which matches no entry.
        QTableWidgetItem *item = grid()->GridChar->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(DictationTest, EnteringShowsTheChoiceScreen)
{
    w().TB_listenAndWriteClick(w().TB_listenAndWrite);
    EXPECT_TRUE(w().pnl_wnnx->isVisible());
    EXPECT_FALSE(dictation().pnl_wnnx_main->isVisible());
    EXPECT_TRUE(w().TB_listenAndWrite->isChecked());
    EXPECT_EQ(dictation().cmb_timer->currentText(), QStringLiteral("8秒"));
    const QRect area = w().pnl_wnnx->rect();
    for (QWidget *c : {static_cast<QWidget *>(dictation().btn_wnnx1),
                       static_cast<QWidget *>(dictation().btn_wnnx2),
                       static_cast<QWidget *>(dictation().cmb_timer),
                       static_cast<QWidget *>(dictation().lbl_timer)})
        EXPECT_TRUE(area.contains(c->geometry())) << "clipped: " << c->objectName().toStdString();
    // The must-master button sits below the all-entries button, without overlapping it.
    EXPECT_GT(dictation().btn_wnnx2->y(), dictation().btn_wnnx1->geometry().bottom());
}

TEST_F(DictationTest, EightSecondsThreeEntriesByTheTimerTicks)
{
    // Lesson 2 holds three entries; interval item 1 is 8000 ms. The first word is read at once
    // when the dictation starts.
    startAll(2, 1); // 大小多, "8秒"
    EXPECT_TRUE(dictation().pnl_wnnx_main->isVisible());
    EXPECT_EQ(heard(), QStringList{"sound/dà.mp3"});
    EXPECT_TRUE(w().tim_tx->isActive());
    EXPECT_EQ(w().tim_tx->interval(), 8000);
    EXPECT_TRUE(w().Timer4->isActive());
    EXPECT_EQ(w().Timer4->interval(), 2700);
    EXPECT_EQ(dictation().lbl_wnnx_state->text(),
              QStringLiteral("已经听写【1】词，共【3】词_______当前课程：") +
                  w().shared().lesson_caption);
    EXPECT_EQ(dictation().prog_In->value(), 33);

    // The timer slots are called directly, in the order the times would bring them.
    dictation().Timer4Timer(); // 2.7 s
    // Timer4 stops after the second reading and is started again for each new word.
    EXPECT_FALSE(w().Timer4->isActive());
    dictation().tim_txTimer(); // 8 s
    dictation().Timer4Timer(); // 10.7 s
    dictation().tim_txTimer(); // 16 s
    dictation().Timer4Timer(); // 18.7 s
    EXPECT_EQ(heard(), (QStringList{"sound/dà.mp3", "sound/xiǎo.mp3", "sound/xiǎo.mp3",
                                    "sound/duō.mp3", "sound/duō.mp3"}));
    EXPECT_TRUE(harness->dialogs.boxes.isEmpty());

    // The fourth word tick finds nothing left. It shows the box, stops tim_tx, resets cur_index to
    // 0 and swaps the dictation panel for the end grid.
    dictation().tim_txTimer(); // 24 s: the end, nothing read
    EXPECT_TRUE(heard().isEmpty());
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes[0].caption, QStringLiteral("听写练习说明！"));
    EXPECT_TRUE(
        harness->dialogs.boxes[0].text.startsWith(QStringLiteral("小朋友，本课程中的字词")));
    EXPECT_FALSE(w().tim_tx->isActive());
    EXPECT_EQ(w().shared().cur_index, 0);
    EXPECT_EQ(dictation().prog_In->value(), 100);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(w().pnl_wnnx->isVisible());
    EXPECT_FALSE(dictation().pnl_wnnx_main->isVisible());

    // Timer4 firing late reads nothing once the dictation has ended.
    dictation().Timer4Timer(); // the second reading after the end stays silent
    EXPECT_TRUE(heard().isEmpty());
    grid()->close();
}

TEST_F(DictationTest, ManualModeGoesOnOnlyWithTheLoudspeakersNext)
{
    startAll(2, 7); // "手动"
    EXPECT_FALSE(w().tim_tx->isActive());
    EXPECT_EQ(heard(), QStringList{"sound/dà.mp3"});
    // "btnread" reads the current word again and "other" does nothing, so the three commands add
    // dà, xiǎo, duō.
    laba()->raiseCommand(QStringLiteral("btnread"));
    laba()->raiseCommand(QStringLiteral("btnnext"));
    laba()->raiseCommand(QStringLiteral("other"));
    laba()->raiseCommand(QStringLiteral("btnnext"));
    EXPECT_EQ(heard(), (QStringList{"sound/dà.mp3", "sound/xiǎo.mp3", "sound/duō.mp3"}));
    EXPECT_TRUE(harness->dialogs.boxes.isEmpty());
    EXPECT_FALSE(w().tim_tx->isActive());
    // The next after the third word ends: one box, no reading, the end grid.
    laba()->raiseCommand(QStringLiteral("btnnext"));
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_TRUE(heard().isEmpty());
    EXPECT_TRUE(grid()->isVisible());
    grid()->close();
}

TEST_F(DictationTest, NextRestartsTheWordInterval)
{
    startAll(2, 0); // "6秒"
    laba()->raiseCommand(QStringLiteral("btnnext"));
    EXPECT_TRUE(w().tim_tx->isActive());
    EXPECT_EQ(w().tim_tx->interval(), 6000);
    // Out of 6000 ms, more than 5000 left shows the timer was restarted by the press, not left
    // running from the start.
    EXPECT_GT(w().tim_tx->remainingTime(), 5000) << "a full interval starts anew";
    EXPECT_EQ(heard().last(), QStringLiteral("sound/xiǎo.mp3"));
}

TEST_F(DictationTest, MustMasterDictationAndItsRefusal)
{
    // With no must-master entries, the box refuses and the dictation panel and word timer stay
    // off.
    selectLesson(1); // 上下: no must-master entries
    clickAt(w().TB_listenAndWrite);
    clickAt(dictation().btn_wnnx2);
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(
        harness->dialogs.boxes[0].text,
        QStringLiteral("本课没有“必需掌握”的生字！\r可以进行“全部生字”的默写试一下你的水平吧！"));
    EXPECT_FALSE(dictation().pnl_wnnx_main->isVisible());
    EXPECT_FALSE(w().tim_tx->isActive());

    // Lesson 0 has 天地人你我 and leaves out 地. The start reads tiān; three nexts read rén, nǐ, wǒ; the
    // fourth ends.
    selectLesson(0); // 天地人你我: 地 is not must-master
    chooseInterval(7);
    clickAt(dictation().btn_wnnx2);
    for (int i = 0; i < 4; ++i)
        dictation().flash_labaHandleFSCommand(QStringLiteral("btnnext"), QString());
    EXPECT_EQ(heard(),
              (QStringList{"sound/tiān.mp3", "sound/rén.mp3", "sound/nǐ.mp3", "sound/wǒ.mp3"}));
    EXPECT_TRUE(harness->dialogs.boxes.last().text.contains(QStringLiteral("【必需掌握】")));
    // The end grid holds only the entries dictated, so 人 follows 天 in row 0.
    EXPECT_EQ(cell(0, 1), QStringLiteral("人"));
    grid()->close();
}

TEST_F(DictationTest, EndGridShowsTheFirst36OfFortyCentredAndReadsATappedCell)
{
    // The start reads the first of 40 entries, 39 nexts read the rest, and the 40th ends.
    startAll(4, 7); // 四十字, by hand
    for (int i = 0; i < 40; ++i)
        dictation().flash_labaHandleFSCommand(QStringLiteral("btnnext"), QString());
    ASSERT_TRUE(grid()->isVisible());
    const QStringList words = w().shared().word_list.value();
    // The grid fills row by row with 6 columns: cell (1,2) is entry 1 * 6 + 2 = 8, and cell (5,5)
    // is entry 35. Only 36 cells exist, so entries 36 to 39 are not shown.
    EXPECT_EQ(cell(0, 0), words.at(0));
    EXPECT_EQ(cell(1, 2), words.at(8));
    EXPECT_EQ(cell(5, 5), words.at(35));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_FALSE(words.mid(36).contains(cell(r, c)));
    const QRect inPanel = grid()->GridChar->geometry();
    const QSize panel = grid()->pnl_main->size();
    // The grid is centred in pnl_main, with any odd pixel going to the right and bottom.
    EXPECT_EQ(inPanel.left(), (panel.width() - inPanel.width()) / 2);
    EXPECT_EQ(inPanel.top(), (panel.height() - inPanel.height()) / 2);
    EXPECT_EQ(grid()->geometry(), w().geometry());

    heard();
    tap(1, 2);
    EXPECT_EQ(heard(), QStringList{"sound/p8.mp3"}) << "read once";
    tap(1, 2);
    EXPECT_EQ(heard(), QStringList{"sound/p8.mp3"}) << "a second tap reads it again";

    // The word timer is started again just before closing, so the check below shows that closing
    // itself stops it.
    dictation().cmb_timerChange(1);
    w().tim_tx->start();
    grid()->close();
    EXPECT_FALSE(w().tim_tx->isActive()) << "closing the grid ends the word timer";
}

TEST_F(DictationTest, TappingAnEmptyCellIsSilent)
{
    startAll(2, 7);
    for (int i = 0; i < 3; ++i)
        dictation().flash_labaHandleFSCommand(QStringLiteral("btnnext"), QString());
    heard();
    // Only three entries fill row 0, columns 0 to 2, so (5,5) and (0,3) are empty.
    tap(5, 5);
    tap(0, 3);
    EXPECT_TRUE(heard().isEmpty());
    tap(0, 2);
    EXPECT_EQ(heard(), QStringList{"sound/duō.mp3"});
    grid()->close();
}

// A child with the keyboard hears each cell the arrow keys select; Space reads
// the selected cell again. Opening the grid reads nothing.
TEST_F(DictationTest, TheEndGridReadsTheCellsTheKeysSelect)
{
    startAll(2, 7); // 大小多, by hand
    for (int i = 0; i < 3; ++i)
        dictation().flash_labaHandleFSCommand(QStringLiteral("btnnext"), QString());
    ASSERT_TRUE(grid()->isVisible());
    heard();
    QTableWidget *g = grid()->GridChar;
    // Taking focus reads nothing. Only a change of selection or Space reads.
    g->setFocus();
    EXPECT_TRUE(heard().isEmpty());
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(heard(), QStringList{"sound/xiǎo.mp3"});
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(heard(), QStringList{"sound/duō.mp3"});
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(heard(), QStringList{"sound/duō.mp3"});
    // Row 1 is empty, so Down reads nothing. Up goes back to the third entry and reads it.
    QTest::keyClick(g, Qt::Key_Down); // an empty cell
    EXPECT_TRUE(heard().isEmpty());
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(heard(), QStringList{"sound/duō.mp3"});
    grid()->close();
}
