// The mode switching helpers, and the built-in entries of modes not plugged in.
#include "SampleWindow.h"
#include "exams/InstallExams.h"
#include "exams/U_mkcy.h"
#include "topics/Topics.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

namespace {

using ModeSwitch = SampleWindow;

// After pressModeButton only the pressed button is checked, for every button in turn. After
// raiseModeButtons with tb_zxxx, no button is checked.
TEST_F(ModeSwitch, PressingAModeButtonRaisesEveryOther)
{
    Tfrm_Main &w = start(false);
    for (QToolButton *pressed : w.modeButtons()) {
        w.pressModeButton(pressed);
        for (QToolButton *b : w.modeButtons())
            EXPECT_EQ(b->isChecked(), b == pressed)
                << pressed->objectName().toStdString() << " / " << b->objectName().toStdString();
    }
    w.raiseModeButtons({w.tb_zxxx});
    for (QToolButton *b : w.modeButtons())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

// installExams provides frm_mkcy, which is placed in pnl_rszc and shown. Leaving LessonTest must
// hide it and the clock label, and reset the clock text to "计时开始".
TEST_F(ModeSwitch, LeavingTheLessonTestHidesItsWindowAndResetsTheClock)
{
    Tfrm_Main &w = start();
    installExams(w);
    Tfrm_mkcy *test = w.windows.frm_mkcy;
    test->setParent(w.pnl_rszc);
    test->show();
    w.pnltime->setText(QStringLiteral("00:12"));
    w.pnltime->show();

    w.leaveMode(ModeId::LessonTest);
    EXPECT_FALSE(test->isVisible());
    EXPECT_FALSE(w.pnltime->isVisible());
    EXPECT_EQ(w.pnltime->text(), QStringLiteral("计时开始"));
}

// Leaving Topics hides the three topic windows and stops both of frm_zhuanti_choice's timers.
// frm_mkcy, also shown, must stay visible, and it is hidden at the end by hand.
TEST_F(ModeSwitch, LeavingTheTopicsClosesOnlyTheirWindowsAndStopsTheirClocks)
{
    Tfrm_Main &w = start();
    installTopics(w);
    const QList<QWidget *> topics{w.windows.frmDDP, w.windows.frm_jinfanci_study,
                                  w.windows.frm_zhuanti_choice};
    for (QWidget *t : topics)
        t->show();
    w.windows.frm_mkcy->show();
    w.windows.frm_zhuanti_choice->Timer1->start();
    w.windows.frm_zhuanti_choice->Timer2->start();

    w.leaveMode(ModeId::Topics);
    for (QWidget *t : topics)
        EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
    EXPECT_FALSE(w.windows.frm_zhuanti_choice->Timer1->isActive());
    EXPECT_FALSE(w.windows.frm_zhuanti_choice->Timer2->isActive());
    EXPECT_TRUE(w.windows.frm_mkcy->isVisible());
    w.windows.frm_mkcy->hide();
}

// stopTimers stops only the timers it is given, and freeAudio frees only the slot it is given.
TEST_F(ModeSwitch, TimersAndAudioSlotsAreStoppedByName)
{
    Tfrm_Main &w = start(false);
    for (QTimer *t : {w.Timer11, w.Timer21, w.tim_tx, w.Timer1})
        t->start();

    w.stopTimers({w.Timer11, w.tim_tx});
    EXPECT_FALSE(w.Timer11->isActive());
    EXPECT_FALSE(w.tim_tx->isActive());
    EXPECT_TRUE(w.Timer21->isActive());
    EXPECT_TRUE(w.Timer1->isActive());

    // With filesMustExist cleared, the fake audio accepts the two made-up paths, so both slots
    // hold a stream.
    harness.audio.filesMustExist = false;
    harness.audio.play(ReadingSlot, QStringLiteral("/x.mp3"));
    harness.audio.play(SoundSlot, QStringLiteral("/y.mp3"));
    w.freeAudio(ReadingSlot);
    EXPECT_FALSE(harness.audio.hasStream(ReadingSlot));
    EXPECT_TRUE(harness.audio.hasStream(SoundSlot));
}

// A mode that records only that it was made to leave.
class LeavingMode : public StudyMode
{
public:
    // The log is held by reference, so it must outlive the mode; each leave appends the mode's
    // name.
    LeavingMode(QStringList &log, QString name) : m_log(log), m_name(std::move(name)) {}
    void enter(QObject *) override {}
    void leave() override { m_log.append(m_name); }

private:
    QStringList &m_log;
    QString m_name;
};

// Which plugged-in modes leave when an entry of a mode not plugged in is taken.
TEST_F(ModeSwitch, AnEntryMakesTheModesOfItsRowLeave)
{
    // Each entry slot is called through a member pointer, with the control of the given object
    // name as sender; left lists the names the leaving modes must log.
    struct Case
    {
        const char *name;
        void (Tfrm_Main::*entry)(QObject *);
        const char *sender;
        QStringList left;
    };
    const Case cases[] = {
        {"lesson_study", &Tfrm_Main::TBlessonClick, "TBlesson", {"test", "topics"}},
        {"word_study", &Tfrm_Main::tb_zcxxClick, "tb_zcxx", {"test", "topics"}},
        {"quick_memo", &Tfrm_Main::tb_zcsjClick, "tb_zcsj", {"test", "topics"}},
        {"drill", &Tfrm_Main::N18Click, "N21", {"test", "topics"}},
        {"dictation", &Tfrm_Main::TB_listenAndWriteClick, "TB_listenAndWrite", {"test", "topics"}},
        {"paper", &Tfrm_Main::mnu_ceshiclickClick, "mnu_ceshi1", {}},
        {"table", &Tfrm_Main::MenuItem12Click, "mnu_shengzi1", {}},
    };
    Tfrm_Main &w = start();
    ASSERT_TRUE(harness.select({0, 1, 0}));
    QStringList log;
    // Both recording modes log into the same list, so the order in which they leave is checked
    // too.
    w.installMode(ModeId::LessonTest, std::make_unique<LeavingMode>(log, QStringLiteral("test")));
    w.installMode(ModeId::Topics, std::make_unique<LeavingMode>(log, QStringLiteral("topics")));
    // The five study entries make the test and topics modes leave in that order, the paper and
    // table entries make none leave, and no entry shows a box.
    for (const Case &c : cases) {
        log.clear();
        w.Timer11->start();
        (w.*c.entry)(w.findChild<QObject *>(QString::fromLatin1(c.sender)));
        EXPECT_EQ(log, c.left) << c.name;
        EXPECT_TRUE(harness.dialogs.boxes.isEmpty()) << c.name;
    }
}

struct EntryCase
{
    const char *name;
    void (Tfrm_Main::*entry)(QObject *);
    const char *sender;      // the control passed as sender
    const char *down;        // the mode button down afterwards
    const char *panel;       // the study panel shown afterwards
    bool stopsTimer11{true}; // quick memorization restarts it itself
};

class BuiltInEntry : public ModeSwitch, public testing::WithParamInterface<EntryCase>
{
};

// After each built-in entry: no box is shown, only the button named by down is checked, and only
// the panel named by panel is visible (none for topics, whose panel is empty). Timer11 is stopped
// unless stopsTimer11 is false, and tim_tx is stopped every time.
TEST_P(BuiltInEntry, ShowsItsPanelAndPressesOnlyItsButton)
{
    const EntryCase &c = GetParam();
    Tfrm_Main &w = start();
    w.Timer11->start();
    w.tim_tx->start();
    harness.audio.clearCalls();
    QObject *sender = w.findChild<QObject *>(QString::fromLatin1(c.sender));
    ASSERT_NE(sender, nullptr);

    (w.*c.entry)(sender);
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
    for (QToolButton *b : w.modeButtons())
        EXPECT_EQ(b->isChecked(), b->objectName() == QString::fromLatin1(c.down))
            << b->objectName().toStdString();
    for (QWidget *p : w.studyPanels())
        EXPECT_EQ(p->isVisible(), p->objectName() == QString::fromLatin1(c.panel))
            << p->objectName().toStdString();
    EXPECT_EQ(w.Timer11->isActive(), !c.stopsTimer11);
    EXPECT_FALSE(w.tim_tx->isActive());
}

// The four drill cases share N18Click and differ only in the sender, and each expects a different
// panel, so the slot picks its panel from the sender.
const EntryCase entryCases[] = {
    {"lesson_study", &Tfrm_Main::TBlessonClick, "TBlesson", "TBlesson", "pnlrszc"},
    {"word_study", &Tfrm_Main::tb_zcxxClick, "tb_zcxx", "tb_zcxx", "pnlrszc"},
    {"quick_memo", &Tfrm_Main::tb_zcsjClick, "tb_zcsj", "tb_zcsj", "pnlmain", false},
    {"drill_listen", &Tfrm_Main::N18Click, "N21", "TB_zclx", "pnl_tyrz"},
    {"drill_pinyin", &Tfrm_Main::N18Click, "N19", "TB_zclx", "pnl_kyrz"},
    {"drill_reading", &Tfrm_Main::N18Click, "N20", "TB_zclx", "pnl_tyby"},
    {"drill_character", &Tfrm_Main::N18Click, "N18", "TB_zclx", "pnl_kzry"},
    {"dictation", &Tfrm_Main::TB_listenAndWriteClick, "TB_listenAndWrite", "TB_listenAndWrite",
     "pnl_wnnx"},
    {"topics", &Tfrm_Main::tb_zxxxClick, "tb_zxxx", "tb_zxxx", ""},
};

INSTANTIATE_TEST_SUITE_P(Modes, BuiltInEntry, testing::ValuesIn(entryCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Choosing N19 after N21 unticks N21, shows pnl_lianxu and pro_hanzi, and sends "unload" to the
// Flashbg player. Going to lesson study afterwards unticks N19 and hides pnl_lianxu.
TEST_F(ModeSwitch, DrillTicksOnlyItsItemAndUnloadsTheLessonPage)
{
    Tfrm_Main &w = start();
    w.N18Click(w.N21);
    w.N18Click(w.N19);
    EXPECT_FALSE(w.N21->isChecked());
    EXPECT_TRUE(w.N19->isChecked());
    EXPECT_TRUE(w.pnl_lianxu->isVisible());
    EXPECT_TRUE(w.pro_hanzi->isVisible());
    EXPECT_TRUE(harness.movies.player(QStringLiteral("Flashbg"))->calls.contains("unload"));
    // Leaving the drills for another mode unticks the drill.
    w.TBlessonClick(w.TBlesson);
    EXPECT_FALSE(w.N19->isChecked());
    EXPECT_FALSE(w.pnl_lianxu->isVisible());
}

struct RefusalCase
{
    const char *name;
    QList<int> node;
    void (Tfrm_Main::*entry)(QObject *);
    const char *sender;
    const char *caption;
    const char *textStart;
};

class Refusal : public ModeSwitch, public testing::WithParamInterface<RefusalCase>
{
};

// The test starts in lesson study and clears the box log after selecting the node, so only the
// refusal's box is counted.
TEST_P(Refusal, LeavesTheToolbarAndPanelsAsTheyWere)
{
    const RefusalCase &c = GetParam();
    Tfrm_Main &w = start();
    w.TBlessonClick(w.TBlesson);
    ASSERT_TRUE(harness.select(c.node));
    harness.dialogs.boxes.clear();
    // A sender found as a tool button is clicked, so its toolbar wiring is exercised too; any
    // other sender, such as a menu item, is passed straight to the slot.
    auto *button = w.findChild<QToolButton *>(QString::fromLatin1(c.sender));
    QObject *sender = button ? static_cast<QObject *>(button)
                             : w.findChild<QObject *>(QString::fromLatin1(c.sender));

    if (button) // through the toolbar, as a click
        button->click();
    else
        (w.*c.entry)(sender);
    // Exactly one information box with the expected caption and opening text. Afterwards only
    // TBlesson is checked and pnlrszc is still visible.
    ASSERT_EQ(harness.dialogs.boxes.size(), 1);
    EXPECT_EQ(harness.dialogs.boxes[0].kind, FakeDialogs::Kind::Information);
    EXPECT_EQ(harness.dialogs.boxes[0].caption, QString::fromUtf8(c.caption));
    EXPECT_TRUE(harness.dialogs.boxes[0].text.startsWith(QString::fromUtf8(c.textStart)))
        << harness.dialogs.boxes[0].text.toStdString();
    for (QToolButton *b : w.modeButtons())
        EXPECT_EQ(b->isChecked(), b == w.TBlesson) << b->objectName().toStdString();
    EXPECT_TRUE(w.pnlrszc->isVisible());
}

// Node {0,0,0,0} is refused with pinyin messages by all five entries; node {0,0,2,0} is refused by
// the drill and dictation entries with the fewer-than-two-words message.
const RefusalCase refusalCases[] = {
    {"word_study_pinyin",
     {0, 0, 0, 0},
     &Tfrm_Main::tb_zcxxClick,
     "tb_zcxx",
     "字词学习说明！",
     "汉语拼音没有相应的字词学习内容！"},
    {"test_pinyin",
     {0, 0, 0, 0},
     &Tfrm_Main::tbtestClick,
     "tbtest",
     "每课测验说明！",
     "汉语拼音，不包括在每课测验中"},
    {"memo_pinyin",
     {0, 0, 0, 0},
     &Tfrm_Main::tb_zcsjClick,
     "tb_zcsj",
     "字词速记说明！",
     "汉语拼音，不包括在字词练习中"},
    {"drill_pinyin",
     {0, 0, 0, 0},
     &Tfrm_Main::N18Click,
     "N21",
     "Kelvano练习说明！",
     "汉语拼音，不包括在本练习中"},
    {"dictation_pinyin",
     {0, 0, 0, 0},
     &Tfrm_Main::TB_listenAndWriteClick,
     "TB_listenAndWrite",
     "Kelvano练习说明！",
     "汉语拼音，不包括在本练习中"},
    {"drill_one_word",
     {0, 0, 2, 0},
     &Tfrm_Main::N18Click,
     "N19",
     "Kelvano生字练习说明！",
     "本课程中用于听写练习的字词数量少于2个！"},
    {"dictation_one_word",
     {0, 0, 2, 0},
     &Tfrm_Main::TB_listenAndWriteClick,
     "TB_listenAndWrite",
     "Kelvano生字练习说明！",
     "本课程中用于听写练习的字词数量少于2个！"},
};

INSTANTIATE_TEST_SUITE_P(Modes, Refusal, testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModeSwitch, QuickMemoOnALessonWithoutCharactersShowsTheWelcomePanel)
{
    Tfrm_Main &w = start();
    ASSERT_TRUE(harness.select({0, 2, 1, 0})); // 小蝌蚪找妈妈: no records
    // An empty word list is the precondition for the welcome panel.
    ASSERT_EQ(state().word_list, QStringList());
    w.tb_zcsjClick(w.tb_zcsj);
    ASSERT_EQ(harness.dialogs.boxes.size(), 1);
    EXPECT_EQ(harness.dialogs.boxes[0].caption, QStringLiteral("Kelvano说明！"));
    EXPECT_TRUE(w.pnl_info->isVisible());
    EXPECT_FALSE(w.pnlmain->isVisible());
}

// A plugged-in quick-memo mode gets the click in place of the built-in switch, and its log shows
// the mode name joined to the sender's object name.
TEST_F(ModeSwitch, PluggedModeReceivesTheWholeEntry)
{
    Tfrm_Main &w = start();
    QStringList log;
    w.installMode(ModeId::QuickMemo, std::make_unique<RecordingMode>(log, QStringLiteral("memo")));
    w.tb_zcsj->click();
    EXPECT_EQ(log, QStringList({"memo:tb_zcsj"}));
    // The built-in switching did not run: the mode decides about its button.
    EXPECT_FALSE(w.pnlmain->isVisible());
    EXPECT_FALSE(w.tb_zcsj->isChecked());
}

} // namespace
