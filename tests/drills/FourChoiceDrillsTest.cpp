/*
 * Drives the four-choice drills through the main window as a user would: a menu item opens its
 * drill panel, picks are clicks on answer buttons, and the one-second timer and the prompt slide
 * timer are ticked by calling their handlers directly. Two helpers read the visible captions and
 * find a button by whether its caption equals a given answer. The tests cover opening, wrong and
 * right picks, the end-of-lesson question, the sliding prompt, continuous mode, lesson changes,
 * replay, mouse reachability and the answers kept for the child's record.
 */
#include "DrillsFixture.h"

#include "drills/DrillLayout.h"
#include "shell/U_Main.h"
#include "support/ClickCheck.h"
#include "support/FakeMovies.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Only visible buttons count, so a two-button lesson gives two captions and a panel showing
// feedback gives none.
QStringList shownCaptions(const std::array<QPushButton *, 4> &buttons)
{
    QStringList captions;
    for (QPushButton *b : buttons)
        if (b->isVisible())
            captions << b->text();
    return captions;
}

// With same true this finds the visible button captioned text; with false it finds the first
// visible one captioned otherwise. It returns nullptr when none matches.
QPushButton *buttonWith(const std::array<QPushButton *, 4> &buttons, const QString &text, bool same)
{
    for (QPushButton *b : buttons)
        if (b->isVisible() && (b->text() == text) == same)
            return b;
    return nullptr;
}

} // namespace

class FourChoiceDrillsTest : public DrillsFixture
{
};

TEST_F(FourChoiceDrillsTest, EachMenuItemStartsItsDrillOnItsPanel)
{
    struct Case
    {
        // Pointers to members let one loop reach each drill's menu action, panel and button array.
        QAction *Tfrm_Main::*item;
        QWidget *Tfrm_Main::*panel;
        std::array<QPushButton *, 4> FourChoiceDrills::*buttons;
        QString right;
        QStringList sounds;
    } cases[] = {
        {&Tfrm_Main::N21,
         &Tfrm_Main::pnl_tyrz,
         &FourChoiceDrills::btn_tyrz,
         "天",
         {"sound/tiān.mp3"}},
        {&Tfrm_Main::N19, &Tfrm_Main::pnl_kyrz, &FourChoiceDrills::btn_kyrz, "天", {}},
        {&Tfrm_Main::N20,
         &Tfrm_Main::pnl_tyby,
         &FourChoiceDrills::btn_tyby,
         "tiān",
         {"sound/tiān.mp3"}},
        {&Tfrm_Main::N18, &Tfrm_Main::pnl_kzry, &FourChoiceDrills::btn_kzry, "tiān", {}},
    };
    for (const Case &c : cases) {
        QAction *item = w().*c.item;
        // N18Click is the one handler for all four menu items, told which one by the action passed
        // in.
        w().N18Click(item);
        const QString name = item->objectName();
        EXPECT_TRUE((w().*c.panel)->isVisible()) << name.toStdString();
        for (QWidget *other : w().studyPanels()) {
            if (other != w().*c.panel) {
                EXPECT_FALSE(other->isVisible()) << other->objectName().toStdString();
            }
        }
        EXPECT_TRUE(w().TB_zclx->isChecked());
        EXPECT_TRUE(item->isChecked());
        // The drills whose case lists no sound open silently; the other two speak the first entry,
        // 天.
        EXPECT_EQ(heard(), c.sounds) << name.toStdString();

        const auto &buttons = drills().*c.buttons;
        const QStringList captions = shownCaptions(buttons);
        ASSERT_EQ(captions.size(), 4) << name.toStdString();
        EXPECT_TRUE(captions.contains(c.right)) << name.toStdString();
        const QRect panel = (w().*c.panel)->rect();
        for (QPushButton *b : buttons)
            EXPECT_TRUE(panel.contains(b->geometry()))
                << "clipped: " << b->objectName().toStdString();
        // Lesson 0 has five entries, and the bar counts the first question as 1.
        EXPECT_EQ(w().pro_hanzi->maximum(), 5);
        EXPECT_EQ(w().pro_hanzi->value(), 1);
        EXPECT_TRUE(w().pro_hanzi->isVisible());
        EXPECT_TRUE(w().pnl_lianxu->isVisible());
    }
}

TEST_F(FourChoiceDrillsTest, WrongPickOnlyPlaysTheThinkSound)
{
    // Opening the drill plays the first entry; heard() drops it, so only the pick's sound is
    // compared.
    w().N18Click(w().N20);
    heard();
    const QStringList before = shownCaptions(drills().btn_tyby);
    // Any visible caption other than the right reading is a wrong pick.
    clickAt(buttonWith(drills().btn_tyby, QStringLiteral("tiān"), false));
    EXPECT_EQ(heard(), QStringList{"sndsoft/think.mp3"});
    EXPECT_EQ(shownCaptions(drills().btn_tyby), before);
    // A wrong pick neither starts the one-second timer nor moves cur_index, and the feedback
    // player stays hidden.
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(w().shared().cur_index, 0);
    EXPECT_FALSE(w().pnl_tyby->findChild<FakePlayer *>()->isVisible());
}

TEST_F(FourChoiceDrillsTest, RightPickShowsTheFeedbackAndMovesOnASecondLater)
{
    w().N18Click(w().N21);
    heard();
    QPushButton *right = buttonWith(drills().btn_tyrz, QStringLiteral("天"), true);
    ASSERT_NE(right, nullptr);
    clickAt(right);
    EXPECT_EQ(heard(), QStringList{"sndsoft/right.wav"});
    EXPECT_TRUE(shownCaptions(drills().btn_tyrz).isEmpty());
    // The feedback player is found on the panel and must stand where the pressed button was, while
    // every answer button is hidden.
    auto *lose = w().pnl_tyrz->findChild<FakePlayer *>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->builtin, "lose");
    EXPECT_TRUE(lose->isVisible());
    EXPECT_EQ(lose->pos(), right->pos());
    EXPECT_TRUE(lose->isPlaying());
    EXPECT_TRUE(w().Timer1->isActive());

    // Calls the timer handler by hand instead of waiting a second; it stops the timer, moves to
    // entry 1, advances the bar and speaks 地.
    drills().Timer1Timer();
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_EQ(w().shared().cur_index, 1);
    EXPECT_EQ(w().pro_hanzi->value(), 2);
    EXPECT_EQ(heard(), QStringList{"sound/dì.mp3"});
    EXPECT_TRUE(shownCaptions(drills().btn_tyrz).contains(QStringLiteral("地")));
}

TEST_F(FourChoiceDrillsTest, EndQuestionAfterTheLastEntryOkStartsOverCancelStops)
{
    selectLesson(1); // 上下: two buttons
    // Cancel is tried first, then OK, reopening the drill each round.
    for (bool ok : {false, true}) {
        w().N18Click(w().N19);
        for (const char *entry : {"上", "下"}) {
            ASSERT_EQ(shownCaptions(drills().btn_kyrz).size(), 2);
            clickAt(buttonWith(drills().btn_kyrz, QString::fromUtf8(entry), true));
            // The dialog answer is scripted just before the tick that follows the last question,
            // since that tick asks it.
            if (QString::fromUtf8(entry) == QStringLiteral("下"))
                harness->dialogs.script({ok});
            drills().Timer1Timer();
        }
        const auto &box = harness->dialogs.boxes.last();
        EXPECT_EQ(box.kind, FakeDialogs::Kind::OkCancel);
        EXPECT_EQ(box.caption, QStringLiteral("练习完毕！"));
        // OK starts over at entry 0 with its reading shown again; Cancel leaves the panel up with
        // no buttons.
        if (ok) {
            EXPECT_EQ(w().shared().cur_index, 0);
            EXPECT_EQ(w().pro_hanzi->value(), 1);
            EXPECT_EQ(drills().lbl_kyrz_pinyin->text(), QStringLiteral("shàng"));
            EXPECT_EQ(shownCaptions(drills().btn_kyrz).size(), 2);
        } else {
            EXPECT_TRUE(shownCaptions(drills().btn_kyrz).isEmpty());
            EXPECT_TRUE(w().pnl_kyrz->isVisible());
        }
        // Cleared so that the next round's last box is its own.
        harness->dialogs.boxes.clear();
    }
}

TEST_F(FourChoiceDrillsTest, PromptSlidesInFromAbove)
{
    // The action N18 is both the handler's name and the item passed here.
    w().N18Click(w().N18);
    QLabel *label = drills().lbl_kzry_zi;
    EXPECT_EQ(label->text(), QStringLiteral("天"));
    // The right reading is the drill's to know: hovering over the prompt tells nothing.
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_EQ(drills().engine().current().rightAnswer, QStringLiteral("tiān"));
    drills().btn_kzryshow(); // as a resize would
    // Moving the label its full height above the panel starts the slide from its farthest point.
    label->move(0, -label->height());
    ASSERT_TRUE(w().Timer2->isActive());
    int ticks = 0;
    while (w().Timer2->isActive() && ticks < 100) {
        drills().Timer2Timer();
        ++ticks;
    }
    EXPECT_EQ(label->y(), 0);
    // Each tick moves 30, so a height of 381 needs (381 + 29) / 30 = 13 ticks to reach 0, and one
    // more tick finds it arrived and stops Timer2.
    EXPECT_EQ(ticks, (label->height() + 29) / 30 + 1);
    // After the slide the label is as wide as the panel and seven elevenths of its height.
    EXPECT_EQ(label->size(), QSize(w().pnl_kzry->width(), w().pnl_kzry->height() * 7 / 11));
}

TEST_F(FourChoiceDrillsTest, ContinuousModeAndUntickingIt)
{
    w().N18Click(w().N21);
    // Ticking continuous mode hides the progress bar and starts the timer at once.
    clickAt(drills().chklianxu);
    ASSERT_TRUE(drills().chklianxu->isChecked());
    EXPECT_FALSE(w().pro_hanzi->isVisible());
    EXPECT_TRUE(w().Timer1->isActive());
    // In continuous mode the next entry comes from a random draw; the scripted draw 3 selects 你,
    // the fourth of 天地人你我.
    harness->random.draws = {3};
    drills().Timer1Timer();
    EXPECT_EQ(w().shared().cur_index, 3);
    EXPECT_TRUE(shownCaptions(drills().btn_tyrz).contains(QStringLiteral("你")));

    // Unticking shows the bar again, reset to 1, and the next tick goes on in order from the
    // start, reaching entry 1.
    clickAt(drills().chklianxu);
    ASSERT_FALSE(drills().chklianxu->isChecked());
    EXPECT_TRUE(w().pro_hanzi->isVisible());
    EXPECT_EQ(w().pro_hanzi->value(), 1);
    drills().Timer1Timer();
    EXPECT_EQ(w().shared().cur_index, 1) << "one second later: the entry at position 1";
    EXPECT_EQ(heard().last(), QStringLiteral("sound/dì.mp3"));
}

TEST_F(FourChoiceDrillsTest, ALessonChangeRestartsOnlyTheEntryDrills)
{
    w().N18Click(w().N21);
    // Moved on by hand so that the reset to 0 after the lesson change can be seen.
    w().shared().cur_index = 3;
    selectLesson(2);
    EXPECT_EQ(w().shared().cur_index, 0) << "听发音认汉字 starts the new lesson";
    // 大小多 has three entries, and two buttons are shown for it.
    EXPECT_EQ(shownCaptions(drills().btn_tyrz).size(), 2);

    selectLesson(0);
    w().N18Click(w().N20);
    // Four right picks bring this drill to entry 4, the last of 天地人你我.
    for (int i = 0; i < 4; ++i) {
        clickAt(buttonWith(drills().btn_tyby, drills().engine().current().rightAnswer, true));
        drills().Timer1Timer();
    }
    ASSERT_EQ(w().shared().cur_index, 4);
    selectLesson(1); // 听发音认拼音 goes on with the two entries of 上下
    // The question on screen is still 我 from the old lesson; answering it ends the drill, and OK
    // restarts on 上下 with two buttons.
    clickAt(buttonWith(drills().btn_tyby, QStringLiteral("wǒ"), true));
    harness->dialogs.script({true});
    drills().Timer1Timer();
    ASSERT_FALSE(harness->dialogs.boxes.isEmpty());
    EXPECT_EQ(harness->dialogs.boxes.last().caption, QStringLiteral("练习完毕！"));
    EXPECT_EQ(w().shared().cur_index, 0);
    EXPECT_EQ(shownCaptions(drills().btn_tyby).size(), 2);
}

TEST_F(FourChoiceDrillsTest, ReplayButtonsPlayTheEntryAgain)
{
    w().N18Click(w().N21);
    heard();
    clickAt(drills().btn_tyrz_read);
    EXPECT_EQ(heard(), QStringList{"sound/tiān.mp3"});
    EXPECT_EQ(drills().btn_tyrz_read->toolTip(), QStringLiteral("点击我，可以再读一次"));
    const QRect panel = w().pnl_tyrz->rect();
    EXPECT_TRUE(panel.contains(drills().btn_tyrz_read->geometry()));
    // The replay button must sit wholly above the first answer button.
    EXPECT_LT(drills().btn_tyrz_read->geometry().bottom(), drills().btn_tyrz[0]->y());
}

// Every drill answered with the mouse, question after question, as a child does
// it: the prompt label of the reading drills and the feedback player left on the
// pressed button must never take the click. Two-button lessons (上下) put the
// next question's buttons where the cheer was played.
TEST_F(FourChoiceDrillsTest, EveryDrillIsAnsweredWithTheMouseQuestionAfterQuestion)
{
    struct Case
    {
        QAction *Tfrm_Main::*item;
        std::array<QPushButton *, 4> FourChoiceDrills::*buttons;
    } cases[] = {{&Tfrm_Main::N21, &FourChoiceDrills::btn_tyrz},
                 {&Tfrm_Main::N19, &FourChoiceDrills::btn_kyrz},
                 {&Tfrm_Main::N20, &FourChoiceDrills::btn_tyby},
                 {&Tfrm_Main::N18, &FourChoiceDrills::btn_kzry}};
    for (int lesson : {1, 0}) { // 上下: two buttons; 天地人你我: four
        selectLesson(lesson);
        for (const Case &c : cases) {
            QAction *item = w().*c.item;
            w().N18Click(item);
            // n is the lesson's entry count, so every question of the lesson is answered.
            const int n = int(w().shared().word_list->size());
            for (int question = 0; question < n; ++question) {
                // The slide is run to its end first, capped at 100 ticks, so the label is at rest
                // when clicks are checked.
                for (int tick = 0; tick < 100 && w().Timer2->isActive(); ++tick)
                    drills().Timer2Timer();
                // An empty list from clickCheckFailures means the check passed.
                EXPECT_EQ(clickCheckFailures(&w()), QStringList())
                    << item->text().toStdString() << " question " << question;
                QPushButton *right =
                    buttonWith(drills().*c.buttons, drills().engine().current().rightAnswer, true);
                ASSERT_NE(right, nullptr);
                heard();
                clickAt(right);
                EXPECT_EQ(heard(), QStringList{"sndsoft/right.wav"})
                    << item->text().toStdString() << " question " << question;
                ASSERT_TRUE(w().Timer1->isActive());
                // The last question's tick is never fired, so no end dialog opens; the timer is
                // stopped below before the next drill.
                if (question + 1 < n)
                    drills().Timer1Timer();
            }
            w().Timer1->stop();
        }
    }
}

// The child's record: the first pick of each question decides right or wrong, the
// entry asked is kept (the character, also where the buttons carry readings) with
// its volume, lesson and the time taken; picks after the first add nothing.
TEST_F(FourChoiceDrillsTest, TheFirstPickOfEachQuestionGoesToTheChildsRecord)
{
    struct Case
    {
        QAction *Tfrm_Main::*item;
        std::array<QPushButton *, 4> FourChoiceDrills::*buttons;
        const char *mode;
    } cases[] = {{&Tfrm_Main::N21, &FourChoiceDrills::btn_tyrz, "tyrz"},
                 {&Tfrm_Main::N19, &FourChoiceDrills::btn_kyrz, "kyrz"},
                 {&Tfrm_Main::N20, &FourChoiceDrills::btn_tyby, "tyby"},
                 {&Tfrm_Main::N18, &FourChoiceDrills::btn_kzry, "kzry"}};
    selectLesson(0);
    for (const Case &c : cases) {
        QList<RecordedAnswer> &kept = harness->answers.answers;
        kept.clear();
        w().N18Click(w().*c.item);
        // Read before any click, since it is the first question's right answer.
        const QString right = drills().engine().current().rightAnswer;
        for (int tick = 0; tick < 100 && w().Timer2->isActive(); ++tick)
            drills().Timer2Timer();
        clickAt(buttonWith(drills().*c.buttons, right, false)); // wrong first
        // The same wrong button is picked again; only the first pick of the question is kept.
        clickAt(buttonWith(drills().*c.buttons, right, false));
        clickAt(buttonWith(drills().*c.buttons, right, true));
        // Moves to the second question, 地, which is answered right at the first try.
        drills().Timer1Timer();
        for (int tick = 0; tick < 100 && w().Timer2->isActive(); ++tick)
            drills().Timer2Timer();
        clickAt(buttonWith(drills().*c.buttons, drills().engine().current().rightAnswer, true));

        // Two records, one for each question, however many picks were made.
        ASSERT_EQ(kept.size(), 2) << c.mode;
        const struct
        {
            const char *item;
            bool right;
        } expected[] = {{"天", false}, {"地", true}};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(kept[i].mode, QLatin1String(c.mode));
            EXPECT_EQ(kept[i].item, QString::fromUtf8(expected[i].item)) << c.mode;
            EXPECT_EQ(kept[i].right, expected[i].right) << c.mode;
            EXPECT_EQ(kept[i].volume, 1);
            // Both entries come from lesson 0, so both records carry the same volume and lesson.
            EXPECT_EQ(kept[i].lesson, QStringLiteral("010201"));
            EXPECT_GE(kept[i].millis, 0);
        }
        // Stopped so this drill's pending tick cannot carry into the next case.
        w().Timer1->stop();
    }
}
