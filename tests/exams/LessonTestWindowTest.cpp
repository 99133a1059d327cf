// The per-lesson test window, driven with the mouse and keyboard.
#include "ExamsFixture.h"

#include "drills/FourChoiceDrills.h"
#include "drills/InstallDrills.h"
#include "shell/U_Main.h"
#include "support/ClickCheck.h"
#include "support/WheelCheck.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

TEST_F(ExamsFixture, TbtestOpensTheLessonsQuestions)
{
    w().shared().hand_offer_pending = true;
    Tfrm_mkcy *test = openLessonTest();
    ASSERT_TRUE(test);
    EXPECT_TRUE(test->isVisible());
    EXPECT_EQ(test->parentWidget(), w().pnl_rszc);
    EXPECT_EQ(test->geometry(), w().pnl_rszc->rect());
    EXPECT_TRUE(w().tbtest->isChecked());
    EXPECT_EQ(test->lblbiaoti->text(), QStringLiteral("【天地人】测验"));
    // The seven questions of c2s1; c2s2's question is not among them.
    EXPECT_EQ(test->paperBuilder()->questions.size(), 7);
    EXPECT_EQ(test->txtkey->toPlainText().split('\n').size(), 7);
    EXPECT_TRUE(test->Timer1->isActive());
    EXPECT_TRUE(w().pnltime->isVisible());
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("计时开始"));
    EXPECT_TRUE(w().tim_hand->isActive());
    EXPECT_FALSE(test->pnlkey->isVisible());
    // The clock shows in the main window's status bar.
    test->Timer1Timer();
    EXPECT_EQ(w().pnltime->text(), QStringLiteral("用时：00分01秒"));
    // The buttons sit over the top right of the paper.
    EXPECT_EQ(test->btnkey->pos(), QPoint(test->width() - 125, 32));
    EXPECT_EQ(test->btnprint->x(), test->btnkey->x() - test->btnprint->width() - 20);
}

TEST_F(ExamsFixture, AnsweredWithTheMouseAndHandedIn)
{
    Tfrm_mkcy *test = openLessonTest();
    ASSERT_TRUE(test);
    PaperBuilder &paper = *test->paperBuilder();
    // 1: two fields typed in, one right, one wrong.
    click(paper.question(1)->blanks[0]);
    type(paper.question(1)->blanks[0], QStringLiteral("天"));
    click(paper.question(1)->blanks[1]);
    type(paper.question(1)->blanks[1], QStringLiteral("他"));
    // 2: option B.
    click(paper.question(2)->options[1]);
    // 4: (1)-(4), (3)-(2) drawn by clicks.
    for (int n : {1, 4, 3, 2})
        click(paper.question(4)->matchItems[size_t(n - 1)]);
    // 5: the word to strike.
    click(paper.question(5)->words[1]);
    harness->audio.clearCalls();
    click(test->btnkey);
    EXPECT_TRUE(test->handedIn());
    EXPECT_TRUE(test->pnlkey->isVisible());
    EXPECT_EQ(test->pnlkey->width(), 200);
    EXPECT_FALSE(test->btnkey->isVisible());
    EXPECT_FALSE(test->btnprint->isVisible());
    EXPECT_FALSE(test->btnbg->isVisible());
    EXPECT_FALSE(test->Timer1->isActive());
    // Right: blank 1, choice, matching, strike = 4; wrong: blank 2 and the
    // untouched true/false list = 2; the listen field was never typed in.
    EXPECT_EQ(test->lbl_right->text(), QStringLiteral("4题"));
    EXPECT_EQ(test->lbl_wrong->text(), QStringLiteral("2题"));
    EXPECT_EQ(test->lbl_pingjia->text(), QStringLiteral("66分"));
    EXPECT_EQ(heard(), QStringList({"sndsoft/test5.mp3"}));
    EXPECT_TRUE(harness->dialogs.boxes.isEmpty());
    // Six marks and the free-writing mark "nokey".
    EXPECT_EQ(test->markLabels().size(), 7);
    EXPECT_FALSE(test->markLabels().last()->pixmap().isNull());
}

TEST_F(ExamsFixture, TheHeadingKeepsClearOfTheButtonsAndMarksStayWithinReach)
{
    // 玲玲的画 of volume 3: its heading would run under 背景 at the design size.
    ASSERT_TRUE(harness->select({0, 2, 2, 1}));
    click(w().tbtest);
    Tfrm_mkcy *test = w().windows.frm_mkcy;
    ASSERT_TRUE(test && test->isVisible());
    QLabel *heading = test->lblbiaoti;
    const int text = heading->fontMetrics().horizontalAdvance(heading->text());
    const int textRight = heading->mapTo(test, QPoint((heading->width() + text) / 2, 0)).x();
    EXPECT_LE(textRight, test->btnbg->x());
    EXPECT_EQ(clickCheckFailures(&w()), QStringList());
    // The paper fills the scroll box: no sideways scrolling before hand-in.
    QScrollBar *across = test->sbox->horizontalScrollBar();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(test->paper->width(), test->sbox->viewport()->width());
    EXPECT_EQ(across->maximum(), 0);
    click(test->btnkey);
    QCoreApplication::sendPostedEvents();
    // Afterwards the buttons are gone and the heading is centred across the
    // window; the results panel takes the strip the questions kept free. A stem
    // is never wrapped: what of a long one the panel covers, the child scrolls
    // to (its mark included).
    EXPECT_EQ(heading->width(), std::max(test->width(), test->paper->width()));
    EXPECT_EQ(drawnBeyond(*test, test->paper->width()).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(across->maximum(), test->paper->width() - test->sbox->viewport()->width());
    for (const QString &under : drawnBeyond(*test, test->sbox->viewport()->width()))
        EXPECT_TRUE(under.startsWith(QStringLiteral("StemLabel")) ||
                    under.contains(QStringLiteral(" txt")) ||
                    under.contains(QStringLiteral(" mark")))
            << under.toStdString();
    ASSERT_FALSE(test->markLabels().isEmpty());
    for (const QLabel *mark : test->markLabels())
        EXPECT_TRUE(test->paper->rect().contains(mark->geometry()))
            << mark->property("file").toString().toStdString();
}

TEST_F(ExamsFixture, LessonTestRefusalsAndFailures)
{
    struct Case
    {
        const char *name;
        QList<int> node;
        const char *caption; // of the one box shown, or empty
        bool opens;
    } cases[] = {
        {"pinyin lesson", {0, 0, 0, 0}, "每课测验说明！", false},
        {"unit node", {0, 0, 1}, "", false},
        {"no bank for the volume", {0, 1, 0, 0}, "题库文件丢失或损坏", false},
        {"lesson without questions", {0, 0, 2, 0}, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(harness->select(c.node));
        harness->dialogs.boxes.clear(); // volume 2 has no character file: the catalog says so
        click(w().tbtest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(harness->dialogs.boxes.size(), QString(c.caption).isEmpty() ? 0 : 1);
        if (!harness->dialogs.boxes.isEmpty()) {
            EXPECT_EQ(harness->dialogs.boxes[0].caption, QString::fromUtf8(c.caption));
        }
        Tfrm_mkcy *test = w().windows.frm_mkcy;
        const bool open = test && test->isVisible() && test->parentWidget() == w().pnl_rszc;
        EXPECT_EQ(open, c.opens);
    }
    // Handing in a test with nothing to mark gives a message, no score, no verdict.
    harness->dialogs.boxes.clear();
    harness->audio.clearCalls();
    click(w().windows.frm_mkcy->btnkey);
    ASSERT_EQ(harness->dialogs.boxes.size(), 1);
    EXPECT_EQ(harness->dialogs.boxes[0].caption, QStringLiteral("每课测验说明！"));
    EXPECT_EQ(w().windows.frm_mkcy->lbl_pingjia->text(), QStringLiteral("不计分"));
    EXPECT_TRUE(heard().isEmpty());
}

TEST_F(ExamsFixture, AnotherModeHidesTheLessonTestAndItsClock)
{
    Tfrm_mkcy *test = openLessonTest();
    ASSERT_TRUE(test);
    w().TBlessonClick(w().TBlesson);
    EXPECT_FALSE(test->isVisible());
    EXPECT_FALSE(test->Timer1->isActive());
    EXPECT_FALSE(w().pnltime->isVisible());
    // Opening again replaces the window.
    click(w().tbtest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(w().windows.frm_mkcy, nullptr);
    EXPECT_EQ(w().pnl_rszc->findChildren<Tfrm_mkcy *>().size(), 1);
}

TEST_F(ExamsFixture, ALessonTestOpenedFromADrillLeavesNothingRunningUnderIt)
{
    installDrills(w());
    ASSERT_TRUE(harness->select({0, 0, 1, 0}));
    w().N18Click(w().N21); // 听音认字
    auto *drill = dynamic_cast<FourChoiceDrills *>(w().mode(ModeId::Drills));
    ASSERT_TRUE(drill && w().pnl_tyrz->isVisible());
    for (QPushButton *b : drill->btn_tyrz)
        if (b->isVisible() && b->text() == drill->engine().current().rightAnswer) {
            click(b);
            break;
        }
    ASSERT_TRUE(w().Timer1->isActive()); // the next question is a second away
    click(w().tbtest);
    Tfrm_mkcy *test = w().windows.frm_mkcy;
    ASSERT_TRUE(test && test->isVisible());
    EXPECT_FALSE(w().pnl_tyrz->isVisible());
    EXPECT_FALSE(w().Timer1->isActive());
    EXPECT_FALSE(w().Timer2->isActive());
    // Every control a child sees answers a click: none lies forgotten under the paper.
    EXPECT_EQ(clickCheckFailures(&w()), QStringList());
}

TEST_F(ExamsFixture, ElapsedTimeKeepsTwoDigits)
{
    const std::pair<int, const char *> cases[] = {{0, "用时：00分00秒"},
                                                  {61, "用时：01分01秒"},
                                                  {5999, "用时：99分59秒"},
                                                  {6000, "用时：00分00秒"},
                                                  {6601, "用时：10分01秒"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(elapsedText(seconds), QString::fromUtf8(text)) << seconds;
}

TEST_F(ExamsFixture, TheWheelScrollsThePaperAsTheToolkitsOwnScrollAreasDo)
{
    Tfrm_mkcy *test = openLessonTest();
    ASSERT_TRUE(test);
    test->sbox->widget()->resize(test->sbox->widget()->width(), 5000);
    QWidget *over = test->paperBuilder()->question(1)->blanks[0];
    for (const bool inverted : {false, true})
        for (const int delta : {120, -120, 360}) {
            const int own = plainScrollAreaMoves(delta, inverted);
            ASSERT_NE(own, 0);
            EXPECT_EQ(wheelMoves(over, test->sbox->verticalScrollBar(), delta, inverted), own)
                << delta << (inverted ? " natural" : "");
        }
    // Away from the user without natural scrolling: towards the paper's top.
    EXPECT_LT(wheelMoves(over, test->sbox->verticalScrollBar(), 120, false), 0);
}

TEST_F(ExamsFixture, TheTrueFalseListDropsDownInThePapersSizeAndTakesAClick)
{
    Tfrm_mkcy *test = openLessonTest();
    ASSERT_TRUE(test);
    auto *list = qobject_cast<QComboBox *>(test->paperBuilder()->question(3)->blanks[0]);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentIndex(), -1);
    click(list);
    QAbstractItemView *items = list->view();
    ASSERT_TRUE(items->isVisible());
    EXPECT_EQ(items->font().pixelSize(), list->font().pixelSize());
    EXPECT_EQ(items->font().family(), list->font().family());
    // "√" reached with the arrow key and taken with Enter: question 3 is right.
    for (int press = 0; press < 3 && items->currentIndex().row() != 1; ++press)
        QTest::keyClick(items, Qt::Key_Down);
    QTest::keyClick(items, Qt::Key_Return);
    EXPECT_FALSE(items->isVisible());
    EXPECT_EQ(list->currentText(), QStringLiteral("√"));
    click(test->btnkey);
    EXPECT_EQ(test->markLabels().size(), 7);
    const PaperItems &graded = test->paperBuilder()->items;
    const qsizetype at = test->paperBuilder()->question(3)->firstItem;
    EXPECT_EQ(graded[at].state, answer::Right);
}
