/*
 * Drives the word-study mode through the fixture's main window: entering it from the toolbar,
 * pressing entries in its strip, paging through groups of eight, resizing the window and dragging
 * the splitter. Each test reads state back through study(), the captions of the strip buttons on
 * show, and the values the display was last given. Positions that depend on sizes are computed
 * with stripLayout and placeOnStage, the same rules WordStudyRulesTest checks directly.
 */
#include "LearningFixture.h"

#include "learning/WordStudy.h"
#include "learning/WordStudyDisplay.h"
#include "learning/WordStudyRules.h"
#include "shell/Layout.h"
#include "support/ClickCheck.h"

#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

namespace {

class WordStudyTest : public LearningFixture
{
protected:
    // Looks the mode up on each call, so it follows whatever the window holds at that moment.
    WordStudy &study() const { return *dynamic_cast<WordStudy *>(w().mode(ModeId::WordStudy)); }
    // Hidden buttons are left out, so the list holds the captions on show, in strip order.
    QStringList captions() const
    {
        QStringList shown;
        for (QPushButton *b : study().btn_zc)
            if (!b->isHidden())
                shown << b->text();
        return shown;
    }
    // Reads the value last handed to the named display field; an empty QString means the field was
    // blanked.
    QString shown(const char *name) const
    {
        return study().display->shown(QString::fromLatin1(name));
    }
};

TEST_F(WordStudyTest, EnteringShowsTheFirstEntryWithAllItsValues)
{
    // Read and discarded here so that the last check sees only the sound this entry plays.
    heard();
    w().tb_zcxxClick(w().tb_zcxx);
    EXPECT_TRUE(w().tb_zcxx->isChecked());
    EXPECT_FALSE(w().pnl_zc->isHidden());
    EXPECT_TRUE(study().display->isVisibleTo(&w()));
    EXPECT_EQ(captions(), (QStringList{"大", "小", "多"}));
    EXPECT_EQ(w().shared().cur_char, QStringLiteral("大"));
    EXPECT_EQ(w().shared().cur_pinyin, QStringLiteral("dà"));
    const QStringList order{"str_ziimg", "txt_pinyin", "txt_pinyinall", "txt_zi",   "txt_book",
                            "txt_zuci1", "txt_zuci2",  "txt_zuci3",     "txt_juzi", "str_path"};
    // Only the last ten assignments are compared, so earlier ones made while entering do not
    // matter. The ten fields must end in exactly this order.
    EXPECT_EQ(study().display->setOrder.mid(study().display->setOrder.size() - 10), order);
    EXPECT_EQ(shown("str_ziimg"), QStringLiteral("3"));
    EXPECT_EQ(shown("txt_pinyinall"), QStringLiteral("① dà ② dài"));
    EXPECT_EQ(shown("txt_zuci3"), QStringLiteral("大家"));
    EXPECT_EQ(shown("txt_juzi"), QStringLiteral("大家好。"));
    EXPECT_EQ(shown("txt_book"), QStringLiteral("1"));
    // str_path is a file URL built from the shared flash_base_url with "Data/" appended.
    EXPECT_EQ(shown("str_path"),
              QStringLiteral("file:///") + w().shared().flash_base_url + "Data/");
    EXPECT_EQ(heard(), QStringList{QStringLiteral("dà.mp3")});
    // The stroke view sits on the writing box of the stage (entry variant).
    const QRect box = placeOnStage(w().Flashbg->width(), w().Flashbg->height(), {29, 73, 200, 199});
    // placeOnStage scales the entry box to Flashbg's current size. Translating by Flashbg's
    // position gives the rectangle in the coordinates that FlashPlay_Main's geometry uses.
    EXPECT_EQ(w().FlashPlay_Main->geometry(), box.translated(w().Flashbg->pos()));
    EXPECT_TRUE(player("FlashPlay_Main").calls.contains(QStringLiteral("play")));
}

TEST_F(WordStudyTest, AnEntryWithAOneCharacterSecondWordAndAThirdReading)
{
    // OneEntry's second word is a single character, so by the compound rule the third word moves
    // up and the third slot is left blank.
    select(OneEntry);
    w().tb_zcxxClick(w().tb_zcxx);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("长")});
    EXPECT_EQ(w().shared().cur_pinyin, QStringLiteral("cháng")); // trimmed
    EXPECT_EQ(shown("str_ziimg"), QStringLiteral("2"));
    EXPECT_EQ(shown("txt_zuci2"), QStringLiteral("长大"));
    EXPECT_EQ(shown("txt_zuci3"), QString());
    EXPECT_EQ(shown("txt_pinyinall"), QStringLiteral("① cháng ② zhǎng"));
}

TEST_F(WordStudyTest, PressingAnEntryShowsIt)
{
    w().tb_zcxxClick(w().tb_zcxx);
    heard();
    // Pressing the third button shows 多 and plays its sound; the heard() call above cleared the
    // sounds heard before it.
    study().btn_zc[2]->click();
    EXPECT_EQ(w().shared().cur_char, QStringLiteral("多"));
    EXPECT_EQ(shown("str_ziimg"), QStringLiteral("2"));
    EXPECT_EQ(shown("txt_pinyinall"), QStringLiteral("duō"));
    EXPECT_EQ(heard(), QStringList{QStringLiteral("duō.mp3")});
}

TEST_F(WordStudyTest, PinyinLessonIsRefusedAndTheToolbarSetBack)
{
    // From the lesson page: the refusal presses 同步学课文 again.
    select(Pinyin);
    // The lesson page is entered first so the refusal has a toolbar button to press again. The
    // boxes raised so far are cleared so that only the refusal is counted.
    w().TBlessonClick(w().TBlesson);
    harness->dialogs.boxes.clear();
    w().tb_zcxxClick(w().tb_zcxx);
    // Box texts come as title|text. ASSERT stops the test here if the refusal did not appear.
    ASSERT_EQ(harness->boxTexts(),
              QStringList{QStringLiteral("字词学习说明！|汉语拼音没有相应的字词学习内容！")});
    EXPECT_TRUE(w().TBlesson->isChecked());
    EXPECT_FALSE(w().tb_zcxx->isChecked());
    EXPECT_TRUE(w().pnl_zc->isHidden());
}

TEST_F(WordStudyTest, PinyinLessonWhileStudyingKeepsTheStripAndOnlyBlanksThePage)
{
    // Entered with the fixture's starting lesson, so the strip holds 大, 小 and 多 before the pinyin
    // lesson is chosen.
    w().tb_zcxxClick(w().tb_zcxx);
    select(Pinyin); // the catalog re-runs the entry, which refuses
    // Exactly one refusal box appears, and both the strip and the toolbar state stay as they were.
    EXPECT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(captions(), (QStringList{"大", "小", "多"}));
    EXPECT_TRUE(w().tb_zcxx->isChecked());
    study().btn_zc[1]->click();
    EXPECT_EQ(shown("txt_zi"), QString());
}

TEST_F(WordStudyTest, PagingThroughFortyOneEntries)
{
    select(FortyOneEntries);
    w().tb_zcxxClick(w().tb_zcxx);
    EXPECT_FALSE(study().btn_zc_next->isHidden());
    study().btn_zc_preClick();
    EXPECT_EQ(harness->boxTexts().last(), QStringLiteral("生字学习说明！|当前已经是第一组！"));
    // The 41 entries are named from entry(100), so group g starts at entry(100 + 8·(g − 1)); group
    // 5 starts at entry(132).
    for (int g = 2; g <= 5; ++g) {
        study().btn_zc_nextClick();
        EXPECT_EQ(study().btn_zc[0]->text(), entry(100 + 8 * (g - 1))) << g;
    }
    EXPECT_EQ(captions().size(), 8);
    // entry(140) is the 41st entry, which no group offers.
    EXPECT_FALSE(captions().contains(entry(140)));
    const int boxes = harness->dialogs.boxes.size();
    study().btn_zc_nextClick();
    // Next on the last group adds one box and leaves the strip on group 5.
    EXPECT_EQ(harness->dialogs.boxes.size(), boxes + 1);
    EXPECT_EQ(harness->boxTexts().last(), QStringLiteral("字词学习说明！|当前已经是最后一组！"));
    study().btn_zc_preClick();
    // Going back from group 5 gives group 4, which starts at entry(124).
    EXPECT_EQ(study().btn_zc[0]->text(), entry(124));
    // Paging never changes the display.
    EXPECT_EQ(shown("txt_zi"), entry(100));
}

TEST_F(WordStudyTest, NineEntriesGiveASecondGroupOfOne)
{
    select(NineEntries);
    w().tb_zcxxClick(w().tb_zcxx);
    EXPECT_EQ(captions().size(), 8);
    study().btn_zc_nextClick();
    // The second group of nine entries is entry(8) alone; the other seven buttons are hidden.
    EXPECT_EQ(captions(), QStringList{entry(8)});
    study().btn_zc_preClick();
    EXPECT_EQ(captions().size(), 8);
    EXPECT_EQ(captions().first(), entry(0));
}

TEST_F(WordStudyTest, StripPositionsFollowTheWindowWidth)
{
    select(ThreeEntries);
    w().tb_zcxxClick(w().tb_zcxx);
    // The same shift as the layout rule: half of the amount by which the strip is wider than 698,
    // truncated.
    const int shift = (w().pnl_zc->width() - 698) / 2;
    EXPECT_EQ(study().btn_zc[0]->x(), 207 + shift);
    EXPECT_EQ(study().btn_zc[1]->x(), 297 + shift);
    EXPECT_TRUE(study().btn_zc_pre->isHidden());
    w().resize(768, 600);
    // At a width of 768 the narrow row applies with no shift, with buttons 70 apart.
    EXPECT_EQ(study().btn_zc[1]->x(), 277);
    EXPECT_EQ(study().btn_zc[2]->x(), 347);
}

TEST_F(WordStudyTest, ResizeReturnsToTheFirstGroupAndPlacesTheViewByTheResizeRule)
{
    select(FortyOneEntries);
    w().tb_zcxxClick(w().tb_zcxx);
    study().btn_zc_nextClick();
    study().btn_zc_nextClick();
    // Two steps forward reach group 3, which starts at entry(116).
    ASSERT_EQ(study().btn_zc[0]->text(), entry(116));
    w().resize(1000, 700);
    // A window resize goes back to group 1. The stroke view then uses resizeStrokeBox rather than
    // the entry box, and the display covers all of Flashbg.
    EXPECT_EQ(study().btn_zc[0]->text(), entry(100));
    const QRect box = placeOnStage(w().Flashbg->width(), w().Flashbg->height(), resizeStrokeBox);
    EXPECT_EQ(w().FlashPlay_Main->geometry(), box.translated(w().Flashbg->pos()));
    EXPECT_EQ(study().display->geometry(), w().Flashbg->rect());
}

// Dragging the splitter between the catalog and the study area is no window
// resize: the strip keeps its group and is centred in its new width.
TEST_F(WordStudyTest, DraggingTheSplitterKeepsTheGroup)
{
    select(FortyOneEntries);
    // Clicks here go through clickAt, not through the click slots the other tests call.
    clickAt(w().tb_zcxx);
    ASSERT_TRUE(w().tb_zcxx->isChecked());
    clickAt(study().btn_zc_next);
    clickAt(study().btn_zc_next);
    ASSERT_EQ(study().btn_zc[0]->text(), entry(116));
    const int width = w().pnl_zc->width();

    // Handle 1 lies between the splitter's first two panes. The drag is sent to the top-level
    // QWindow in window coordinates, in two moves that end 120 px to the right.
    QWidget *handle = w().Splitter1->handle(1);
    QWindow *window = w().windowHandle();
    const QPoint from = handle->mapTo(&w(), handle->rect().center());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, from + QPoint(60, 0));
    QTest::mouseMove(window, from + QPoint(120, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(120, 0));
    // The whole 120 px must come out of pnl_zc, or the checks below would measure a different
    // width.
    ASSERT_EQ(w().pnl_zc->width(), width - 120);

    EXPECT_EQ(study().btn_zc[0]->text(), entry(116));
    // The expected positions come from the new strip width and the unchanged window width, so the
    // strip is laid out again with no change of group.
    const StripLayout strip = stripLayout(41, w().pnl_zc->width(), w().width());
    EXPECT_EQ(study().btn_zc[0]->x(), strip.left[0]);
    EXPECT_EQ(study().btn_zc_next->x(), strip.nextLeft);
    const QRect box = placeOnStage(w().Flashbg->width(), w().Flashbg->height(), resizeStrokeBox);
    EXPECT_EQ(w().FlashPlay_Main->geometry(), box.translated(w().Flashbg->pos()));
    // clickCheckFailures must report nothing for the window after the drag.
    EXPECT_EQ(clickCheckFailures(&w()), QStringList());
}

TEST_F(WordStudyTest, DisplayButtonsRaiseTheMovieCommands)
{
    w().tb_zcxxClick(w().tb_zcxx);
    QStringList commands;
    // Only the first argument of each command is collected.
    QObject::connect(w().Flashbg, &platform::MoviePlayer::command,
                     [&](const QString &c, const QString &) { commands << c; });
    study().display->btnhanzi->click();
    study().display->btnzcsj->click();
    EXPECT_EQ(commands, (QStringList{"btnhanzi", "btnzcsj"}));
}

} // namespace
