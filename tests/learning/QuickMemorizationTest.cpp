/*
 * Drives the quick-memorization mode through the main window on the fixture's default three-entry
 * lesson (大, 小, 多). Clicking tb_zcsj starts it; Timer11 deals the cards, and its "tag" property
 * counts the cards shown; Timer21 slides each new card down into place. Most tests call the timer
 * slots directly instead of waiting, and read the sounds played through heard(). The last test in
 * the file also uses real mouse clicks.
 */
#include "LearningFixture.h"

#include "learning/QuickMemorization.h"
#include "support/ClickCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

class QuickMemorizationTest : public LearningFixture
{
protected:
    QuickMemorization &memo() const
    {
        // The mode is looked up by its id in the main window, where installLearning() registered
        // it.
        return *dynamic_cast<QuickMemorization *>(w().mode(ModeId::QuickMemo));
    }
    QTimer &cards() const { return *w().Timer11; }
    // The count of cards dealt so far: 0 before the first card and again after a restart.
    int tag() const { return cards().property("tag").toInt(); }
};

// Only the first card comes after a short 400 ms wait. The state line already reads "第1个" before
// any card is shown.
TEST_F(QuickMemorizationTest, StartingWaitsFourHundredMillisecondsForTheFirstCard)
{
    w().tb_zcsjClick(w().tb_zcsj);
    EXPECT_TRUE(w().tb_zcsj->isChecked());
    EXPECT_FALSE(w().pnlmain->isHidden());
    EXPECT_TRUE(w().pnlrszc->isHidden());
    EXPECT_TRUE(cards().isActive());
    EXPECT_EQ(cards().interval(), 400);
    EXPECT_EQ(tag(), 0);
    EXPECT_TRUE(memo().lblword->text().isEmpty());
    EXPECT_EQ(memo().lblstate->text(), QStringLiteral("学习内容：【") +
                                           w().shared().lesson_caption +
                                           "】，当前是第1个，字词总量：3");
    // The speed panel sits 320 px wide with a 3 px margin from pnlmain's right edge; with pnlmain
    // 800 wide, x is 477.
    EXPECT_EQ(memo().pnl_nandu->x(), w().pnlmain->width() - 320 - 3);
}

// At the normal speed each tick shows the next word, plays its pinyin mp3 and starts Timer21 with
// the card above the panel at y -151. The tick after the last card asks an OK/Cancel question, and
// the scripted false answers Cancel.
TEST_F(QuickMemorizationTest, CardsComeAtTheSpeedIntervalAndTheEndIsAsked)
{
    w().tb_zcsjClick(w().tb_zcsj);
    // Drops any sound played before the first card, so only the cards' sounds are compared.
    heard();
    const QStringList words{"大", "小", "多"};
    for (int t = 0; t < 3; ++t) {
        memo().Timer11Timer();
        EXPECT_EQ(cards().interval(), 4000) << t;
        EXPECT_EQ(memo().lblword->text(), words.at(t));
        EXPECT_EQ(tag(), t + 1);
        EXPECT_TRUE(w().Timer21->isActive());
        EXPECT_EQ(memo().lblword->y(), -151);
        EXPECT_TRUE(memo().lblstate->text().endsWith(
            QStringLiteral("当前是第%1个，字词总量：3").arg(t + 1)));
    }
    EXPECT_EQ(heard(), (QStringList{"dà.mp3", "xiǎo.mp3", "duō.mp3"}));
    EXPECT_EQ(memo().lblpinyin->text(), QStringLiteral("duō"));

    harness->dialogs.script({false});
    memo().Timer11Timer();
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes.first().kind, FakeDialogs::Kind::OkCancel);
    EXPECT_EQ(harness->dialogs.boxes.first().caption, QStringLiteral("字词速记学习完毕！"));
    EXPECT_FALSE(cards().isActive());
    EXPECT_EQ(memo().lblword->text(), QStringLiteral("多")); // Cancel keeps the last card

    // OK starts again from the first card, one speed interval later.
    w().tb_zcsjClick(w().tb_zcsj);
    for (int t = 0; t < 3; ++t)
        memo().Timer11Timer();
    harness->dialogs.script({true});
    memo().Timer11Timer();
    EXPECT_TRUE(cards().isActive());
    EXPECT_EQ(cards().interval(), 4000);
    EXPECT_EQ(tag(), 0);
    memo().Timer11Timer();
    EXPECT_EQ(memo().lblword->text(), QStringLiteral("大"));
}

TEST_F(QuickMemorizationTest, FastChosenBeforeTheFirstCardSetsEveryInterval)
{
    // Member pointers to the radio buttons, so one loop can try each speed: easy 8000 ms, normal
    // 4000 ms, hard 2000 ms.
    const std::pair<QRadioButton * QuickMemorization::*, int> speeds[] = {
        {&QuickMemorization::rb_easy, 8000},
        {&QuickMemorization::rb_normal, 4000},
        {&QuickMemorization::rb_hard, 2000}};
    // Each round restarts with tb_zcsj. A click during the 400 ms wait replaces it at once, and
    // the chosen interval stays after the first card.
    for (auto [button, interval] : speeds) {
        w().tb_zcsjClick(w().tb_zcsj);
        (memo().*button)->click();
        EXPECT_EQ(cards().interval(), interval);
        EXPECT_TRUE(cards().isActive());
        memo().Timer11Timer();
        EXPECT_EQ(memo().lblword->text(), QStringLiteral("大"));
        EXPECT_EQ(cards().interval(), interval);
    }
}

// The card moves from -151 in steps of 30 and stops at the first step at or past the centre line.
// With a line at 200, twelve steps give 209: 209 is at least 200, 179 is below it, and 209 + 151 =
// 360 is a multiple of 30.
TEST_F(QuickMemorizationTest, CardSlidesToTheMiddleInStepsOfThirty)
{
    w().tb_zcsjClick(w().tb_zcsj);
    memo().Timer11Timer();
    int ticks = 0;
    // The 100-tick cap ends the loop even if the timer never stops, and the assertion below then
    // fails.
    while (w().Timer21->isActive() && ticks < 100) {
        memo().Timer21Timer();
        ++ticks;
    }
    ASSERT_FALSE(w().Timer21->isActive());
    const int top = memo().lblword->y();
    const int line = w().pnlmain->height() / 2 - memo().lblword->height() / 2 + 5;
    EXPECT_GE(top, line);
    EXPECT_LT(top - 30, line);
    EXPECT_EQ((top + 151) % 30, 0);
    // The pinyin label follows the card, 15 px above its top.
    EXPECT_EQ(memo().lblpinyin->y(), top - memo().lblpinyin->height() - 15);
}

// Unchecking chkpinyin only hides the label; the card's sound still plays. A click on the card
// replays the current card, and before the first card a click plays nothing.
TEST_F(QuickMemorizationTest, PinyinSwitchAndReplay)
{
    w().tb_zcsjClick(w().tb_zcsj);
    heard();
    memo().lblwordClick(); // before the first card: nothing to hear
    EXPECT_TRUE(heard().isEmpty());
    memo().chkpinyin->click();
    memo().Timer11Timer();
    EXPECT_TRUE(memo().lblpinyin->isHidden());
    EXPECT_EQ(heard(), QStringList{QStringLiteral("dà.mp3")}); // still heard
    memo().chkpinyin->click();
    EXPECT_FALSE(memo().lblpinyin->isHidden());
    memo().lblwordClick();
    EXPECT_EQ(heard(), QStringList{QStringLiteral("dà.mp3")});
}

// With pinyin switched off the reading shows nowhere, not even on hover; a click
// on the card still plays it.
TEST_F(QuickMemorizationTest, TheReadingHidesAlsoFromTheMouseAndTheCardAnswersAClick)
{
    // clickAt sends real mouse clicks, so this path runs through event handling, not direct slot
    // calls.
    clickAt(w().tb_zcsj);
    ASSERT_TRUE(w().tb_zcsj->isChecked());
    clickAt(memo().chkpinyin);
    ASSERT_FALSE(memo().chkpinyin->isChecked());
    memo().Timer11Timer();
    for (int tick = 0; tick < 60 && w().Timer21->isActive(); ++tick)
        memo().Timer21Timer();
    ASSERT_EQ(memo().lblword->text(), QStringLiteral("大"));
    EXPECT_TRUE(memo().lblpinyin->isHidden());
    // No child of pnlmain may carry the reading in its tool tip while pinyin is off.
    for (QWidget *widget : w().pnlmain->findChildren<QWidget *>())
        EXPECT_FALSE(widget->toolTip().contains(QStringLiteral("dà")))
            << widget->objectName().toStdString();
    EXPECT_EQ(clickCheckFailures(&w()), QStringList());
    heard();
    clickAt(memo().lblword);
    EXPECT_EQ(heard(), QStringList{QStringLiteral("dà.mp3")});
    clickAt(memo().rb_hard);
    EXPECT_EQ(cards().interval(), 2000);
}

// A pinyin lesson gets only an explanation box: no timer starts and the panel stays hidden.
TEST_F(QuickMemorizationTest, PinyinLessonIsRefused)
{
    select(Pinyin);
    w().tb_zcsjClick(w().tb_zcsj);
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes.first().caption, QStringLiteral("字词速记说明！"));
    EXPECT_FALSE(cards().isActive());
    EXPECT_TRUE(w().pnlmain->isHidden());
}

} // namespace
