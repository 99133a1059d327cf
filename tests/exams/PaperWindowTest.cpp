// The comprehensive test: the test menu, the paper window and its buttons.
#include "ExamsFixture.h"

#include "exams/ExamModes.h"
#include "shell/U_Main.h"
#include "support/ClickCheck.h"
#include "support/PaperFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

TEST_F(ExamsFixture, TheTestMenuListsEveryPaperOfEachVolume)
{
    const QDir data(dir.filePath("Data"));
    // Two papers go into volume 7, plus a folder whose name ends in ".xml", which must not be
    // listed.
    writePaper(data.filePath("ceshi/book7/四年级期中.xml"), {});
    writePaper(data.filePath("ceshi/book7/四年级期末.xml"), {});
    data.mkpath(QStringLiteral("ceshi/book7/旧卷.xml")); // a folder, not a paper
    // The main window's own tick handler fills the menus; a second tick (the
    // timer started again) must not list every paper twice.
    w().tim_menu->start();
    w().tim_menuTimer();
    // The first tick stops the timer, and the second direct call must leave the menus unchanged.
    EXPECT_FALSE(w().tim_menu->isActive());
    w().tim_menuTimer();
    auto captions = [&](int volume) {
        QStringList names;
        // Volume n's menu sits at index n − 1.
        for (QAction *a : w().ceshiVolumeItems.value(volume - 1)->menu()->actions())
            names << a->text();
        return names;
    };
    EXPECT_EQ(captions(1), QStringList({samplePaperName()}));
    // In the folder's own order.
    EXPECT_EQ(captions(7), listPapers(data.filePath("ceshi/book7")));
    // Two entries only: the folder is excluded and the second tick added no duplicates.
    EXPECT_EQ(captions(7).size(), 2);
    EXPECT_TRUE(captions(2).isEmpty());
    // Index 6 is volume 7.
    EXPECT_EQ(w().ceshiVolumeItems.value(6)->property("hint").toString(),
              QStringLiteral("四年级语文试卷"));
}

TEST_F(ExamsFixture, APaperOpensCoveringTheMainWindow)
{
    // A pending hand offer and a running Timer11 are set beforehand. Opening the paper must stop
    // Timer11 and start tim_hand.
    w().shared().hand_offer_pending = true;
    w().Timer11->start();
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    EXPECT_TRUE(w().pnl_shijuan->isVisible());
    EXPECT_EQ(w().pnl_shijuan->geometry(), w().rect());
    EXPECT_EQ(test->geometry(), w().pnl_shijuan->rect());
    EXPECT_EQ(test->lblbiaoti->text(), QStringLiteral("一年级语文试卷"));
    EXPECT_EQ(test->lbl_ceshitopic->text(), QStringLiteral("【") + samplePaperName() + "】");
    EXPECT_EQ(test->paperBuilder()->questions.size(), 16);
    EXPECT_TRUE(test->Timer1->isActive());
    EXPECT_TRUE(w().tim_hand->isActive());
    EXPECT_FALSE(w().Timer11->isActive());
    EXPECT_EQ(test->lbl_ceshitopic->width(), test->sbox->viewport()->width());
    // One tick of the paper's timer shows one second of elapsed time.
    test->Timer1Timer();
    EXPECT_EQ(test->pnltime->text(), QStringLiteral("用时：00分01秒"));
    // The clock is on the bar, not folded away into the bar's overflow menu.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(test->pnltime->isVisible());
    EXPECT_TRUE(test->TOBzhuanti->rect().contains(test->pnltime->geometry()));
    // Nothing of the main window beneath the paper takes a click, and every
    // control of the paper is where a click finds it.
    EXPECT_FALSE(w().tbtest->isEnabled());
    // An empty list means every click check passed.
    EXPECT_EQ(clickCheckFailures(&w()), QStringList());
}

TEST_F(ExamsFixture, HandInOnceThenNoPrinting)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    click(test->btnkey);
    // Handing in an unanswered paper shows exactly one explanation box, scores zero and plays one
    // sound.
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes[0].caption, QStringLiteral("试卷判断说明"));
    EXPECT_TRUE(harness->dialogs.boxes[0].text.startsWith(QStringLiteral("【特别说明】：\r\r1、")));
    EXPECT_EQ(test->lbl_pingjia->text(), QStringLiteral("0分"));
    EXPECT_EQ(test->lbl_wrong->text(), QStringLiteral("15题"));
    EXPECT_EQ(test->lbl_heshi->text(), QStringLiteral("3题"));
    EXPECT_EQ(heard(), QStringList({"sndsoft/test9.mp3"}));
    EXPECT_TRUE(test->pnlkey->isVisible());
    const int marks = test->markLabels().size();
    EXPECT_EQ(marks, 18);

    struct Case
    {
        QToolButton *button;
        const char *caption, *textStart;
    } refusals[] = {
        {test->btnkey, "Kelvano说明！", "交卷后，不能重复再交卷啦！"},
        {test->btnprint, "试卷打印说明！", "试卷测试完成后不能再打印了！\r\r\r"},
    };
    // Each refusal shows exactly one box. The boxes are cleared first so that only this click's
    // box is counted.
    for (const Case &c : refusals) {
        harness->dialogs.boxes.clear();
        click(c.button);
        ASSERT_EQ(harness->dialogs.boxes.size(), 1) << c.caption;
        EXPECT_EQ(harness->dialogs.boxes[0].caption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(harness->dialogs.boxes[0].text.startsWith(QString::fromUtf8(c.textStart)));
    }
    // Refused clicks add no marks and play no further sound.
    EXPECT_EQ(test->markLabels().size(), marks);
    EXPECT_EQ(heard().size(), 1);
}

TEST_F(ExamsFixture, ExplanationExitAndClosing)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    click(test->ToolButton2);
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes[0].caption, QStringLiteral("试卷判断说明"));
    EXPECT_TRUE(
        harness->dialogs.boxes[0].text.contains(QStringLiteral("无\r\r\u3000\u3000法准确判断")));
    click(test->btnexit);
    EXPECT_FALSE(w().pnl_shijuan->isVisible());
    EXPECT_TRUE(w().tbtest->isEnabled());
    EXPECT_TRUE(w().tv_mulu->isEnabled());
    // Open again: the first close of the main window only closes the paper.
    test = openPaper();
    ASSERT_TRUE(test && test->isVisible());
    // With a paper open, closing the main window is refused and closes only the paper.
    EXPECT_FALSE(w().close());
    EXPECT_FALSE(w().pnl_shijuan->isVisible());
    EXPECT_TRUE(w().isVisible());
}

TEST_F(ExamsFixture, AMissingPaperFileShowsItsMessageAndCloses)
{
    auto *full = dynamic_cast<FullTest *>(w().mode(ModeId::FullTest));
    // The menus are filled first, so the first paper's action exists when its file has been
    // removed.
    full->tim_menuTimer();
    QFile::remove(QDir(dir.filePath("Data/ceshi/book1")).filePath(samplePaperName() + ".xml"));
    w().ceshiVolumeItems.value(0)->menu()->actions().value(0)->trigger();
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes[0].caption, QStringLiteral("测试文件丢失或损坏"));
    // The message box shows and the paper panel stays hidden.
    EXPECT_FALSE(w().pnl_shijuan->isVisible());
}
