// The settings menu, the handwriting-pad window and offer, skins, test font sizes,
// the update start and the timers that run once; driven by real clicks.
#include "SampleWindow.h"
#include "platform/ini/IniFile.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Periphery.h"
#include "shell/Skins.h"
#include "shell/U_showWrite.h"
#include "support/MenuClicks.h"
#include "topics/Topics.h"
#include "topics/U_jinfanci_study.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

namespace {

// Texts the fake dialogs must record. skinRefusal is compared whole with h.boxTexts().
const QString padFailCaption = QStringLiteral("手写板启动失败！");
const QString skinRefusal =
    QStringLiteral("Kelvano说明！|请先退出当前的测试内容，再进行皮肤的设置！");
const QString sizeQuestionCaption = QStringLiteral("是否立即应用所选的试卷字体？");

// Stands in for the per-lesson test: enters like it (button down) and records the
// font sizes each build of the paper would use.
class LessonTestStandIn : public StudyMode
{
public:
    explicit LessonTestStandIn(Tfrm_Main &main) : m_main(main) {}
    // Presses the test button itself, as the real per-lesson test does on entry. It then appends
    // one row of the five paper sizes, so builds.size() counts how often the paper was built.
    void enter(QObject *) override
    {
        m_main.pressModeButton(m_main.tbtest);
        const SharedState &s = m_main.shared();
        builds.append({s.paper_title_size, s.paper_text_size, s.paper_choice_size,
                       s.paper_check_size, s.paper_input_size});
    }
    void relayout() override {}
    // One entry per enter, in the order title, text, choice, check, input.
    QList<QList<int>> builds;

private:
    Tfrm_Main &m_main;
};

// TearDown goes back to skin 0 because a skin sets the application's style sheet, which outlives
// each test's window.
class Settings : public SampleWindow
{
public:
    void TearDown() override { applySkin(0); }

    QString iniPath() const { return harness.paths.resolve(settingsFile); }
    // Reads SoftBoot/Use_HandWrite and returns "absent" when nothing is stored, so a test can tell
    // "nothing written" apart from "0".
    QString setting() const
    {
        return platform::IniFile(iniPath()).read(
            QStringLiteral("SoftBoot"), QStringLiteral("Use_HandWrite"), QStringLiteral("absent"));
    }
    QString choose(const QStringList &captions)
    {
        // Clicks through ToolButton3's menu along the caption path. Each successful path is
        // expected to return an empty string.
        return chooseFromMenu(harness.main().ToolButton3, captions);
    }
    // A lesson chosen and the per-lesson test opened with a click.
    LessonTestStandIn *openLessonTest()
    {
        Tfrm_Main &w = harness.main();
        auto mode = std::make_unique<LessonTestStandIn>(w);
        LessonTestStandIn *test = mode.get();
        w.installMode(ModeId::LessonTest, std::move(mode));
        // Selects a lesson in the harness so the test button has something to open. Once clicked,
        // builds already holds one entry.
        harness.select({0, 1, 0});
        EXPECT_TRUE(clickControl(w.tbtest));
        EXPECT_TRUE(w.tbtest->isChecked());
        return test;
    }
    QStringList checkedCaptions(const QList<QAction *> &items) const
    {
        QStringList ticked;
        for (QAction *a : items) {
            // Every item's bold font must match its check, so the tick and the bold mark never
            // disagree.
            EXPECT_EQ(a->font().bold(), a->isChecked()) << a->text().toStdString();
            if (a->isChecked())
                ticked.append(a->text());
        }
        return ticked;
    }
};

TEST_F(Settings, VoicePromptsToggleTheirTickWhenChosen)
{
    Tfrm_Main &w = start();
    EXPECT_FALSE(w.N1->isChecked());
    // N1 starts unchecked and each choice of the item flips it, so two choices bring it back.
    ASSERT_EQ(choose({QStringLiteral("语音提示")}), QString());
    EXPECT_TRUE(w.N1->isChecked());
    ASSERT_EQ(choose({QStringLiteral("语音提示")}), QString());
    EXPECT_FALSE(w.N1->isChecked());
}

// Three outcomes of the same item. With no pad window, the pad program is started. With a pad
// window present, that window is raised and nothing new starts. When the program cannot start, one
// information box is shown.
TEST_F(Settings, OpeningThePadStartsItOrSaysItIsMissing)
{
    start();
    const QStringList path{QStringLiteral("手写板"), QStringLiteral("打开手写板")};
    ASSERT_EQ(choose(path), QString());
    ASSERT_EQ(harness.programs.opened.size(), 1);
    EXPECT_TRUE(harness.programs.opened[0].endsWith(QStringLiteral("/Data/hand/HandWrite.exe")))
        << harness.programs.opened[0].toStdString();
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());

    // One pad at a time: with the pad running, the item brings it to the front.
    harness.programs.windows = {QStringLiteral("手写输入")};
    ASSERT_EQ(choose(path), QString());
    // Still one start: the running pad is not started a second time.
    EXPECT_EQ(harness.programs.opened.size(), 1);
    ASSERT_FALSE(harness.programs.sent.isEmpty());
    EXPECT_EQ(harness.programs.sent.last(), QStringLiteral("手写输入 raise"));
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
    harness.programs.windows.clear();

    // The fake now refuses to start any program, which leads to the not-found box.
    harness.programs.startable = false;
    ASSERT_EQ(choose(path), QString());
    ASSERT_EQ(harness.dialogs.boxes.size(), 1);
    EXPECT_EQ(harness.dialogs.boxes[0].kind, FakeDialogs::Kind::Information);
    EXPECT_EQ(harness.dialogs.boxes[0].caption, padFailCaption);
    EXPECT_EQ(
        harness.dialogs.boxes[0].text,
        QStringLiteral("没有找到软件中的手写板！\r\r可能是软件安装不完整或手写板被删除的原因"));
}

TEST_F(Settings, PadSettingsItemShowsTheStartUpWindowModally)
{
    Tfrm_Main &w = start();
    // No onModal answer is scripted, so the modal window returns without a choice and the settings
    // file stays untouched.
    ASSERT_EQ(choose({QStringLiteral("手写板"), QStringLiteral("手写板启动设置")}), QString());
    EXPECT_EQ(harness.dialogs.modals, QStringList{QStringLiteral("frm_showwrite")});
    EXPECT_EQ(w.windows.frm_showwrite->objectName(), QStringLiteral("frm_showwrite"));
    EXPECT_EQ(setting(), QStringLiteral("absent")); // nothing chosen, nothing written
}

TEST_F(Settings, StartUpWindowAsDrawn)
{
    Tfrm_Main &w = start();
    Tfrm_showwrite *f = w.windows.frm_showwrite;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kelvano——手写板启动设置"));
    EXPECT_EQ(f->size(), QSize(507, 289));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("手写板"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("软件的“设置”中也可以打开手写板。"));
    EXPECT_EQ(f->lblinfo->text(), QStringLiteral("每次运行软件，是否开启“鼠标手写识字”的功能？"));
    // The question as the label breaks it: no character alone on a line.
    QTextLayout question(f->lblinfo->text(), f->lblinfo->font());
    QTextOption wrap;
    // The question has no spaces, so this mode lets lines break between any two characters, as in
    // the label.
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    question.setTextOption(wrap);
    question.beginLayout();
    for (QTextLine line = question.createLine(); line.isValid(); line = question.createLine()) {
        // Each line gets the label's content width. A textLength of 1 would leave a single
        // character alone on a line.
        line.setLineWidth(f->lblinfo->contentsRect().width());
        EXPECT_GE(line.textLength(), 2) << "line at " << line.textStart();
    }
    question.endLayout();
    EXPECT_EQ(f->Button1->text(), QStringLiteral("我不用鼠标写字"));
    EXPECT_EQ(f->btnkey->text(), QStringLiteral("开启鼠标写字"));
    EXPECT_LT(f->Button1->x(), f->btnkey->x());
    // Every control must lie wholly inside the window, none clipped by its edge.
    for (QWidget *c : {static_cast<QWidget *>(f->Label1), static_cast<QWidget *>(f->Label2),
                       static_cast<QWidget *>(f->lblinfo), static_cast<QWidget *>(f->Button1),
                       static_cast<QWidget *>(f->btnkey)})
        EXPECT_TRUE(f->rect().contains(c->geometry())) << c->objectName().toStdString();
}

// The three answers of the offer's window: the two buttons and the close box.
TEST_F(Settings, StartUpWindowButtonsWriteTheirAnswerAndTheCloseBoxNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(Tfrm_showwrite &)> answer;
        // Expected Use_HandWrite value, where "absent" means no entry. padStarted and padQuit are
        // the expected program start and quit.
        const char *written;
        bool padStarted, padQuit;
    } cases[] = {
        {"btnkey", [](Tfrm_showwrite &f) { EXPECT_TRUE(clickControl(f.btnkey)); }, "1", true,
         false},
        {"Button1", [](Tfrm_showwrite &f) { EXPECT_TRUE(clickControl(f.Button1)); }, "0", false,
         true},
        {"close box", [](Tfrm_showwrite &f) { f.close(); }, "absent", false, false},
    };
    Tfrm_Main &w = start();
    for (const Case &c : cases) {
        // Each case starts from no settings file and empty program records, so no result carries
        // over from the case before.
        QFile::remove(iniPath());
        harness.programs.opened.clear();
        harness.programs.quits.clear();
        // The pad runs when the child declines it (and is closed then).
        harness.programs.windows.clear();
        // Only the Button1 case has a pad window open, so its quit can be observed.
        if (c.padQuit)
            harness.programs.windows = {QStringLiteral("手写输入")};
        // The answer is given from inside the modal call, while the window is up.
        harness.dialogs.onModal = [&](QDialog &d) { c.answer(static_cast<Tfrm_showwrite &>(d)); };
        // Runs the handler of the pad settings item directly, without the menu.
        w.N17Click();
        EXPECT_FALSE(w.windows.frm_showwrite->isVisible()) << c.name;
        EXPECT_EQ(setting(), QString::fromLatin1(c.written)) << c.name;
        EXPECT_EQ(harness.programs.opened.size(), c.padStarted ? 1 : 0) << c.name;
        EXPECT_EQ(harness.programs.quits,
                  c.padQuit ? QStringList{QStringLiteral("手写输入")} : QStringList())
            << c.name;
    }
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
}

// Declining with no pad window open still writes 0 but asks nothing to quit.
TEST_F(Settings, NotUsingThePadLeavesOtherWindowsAlone)
{
    Tfrm_Main &w = start();
    harness.dialogs.onModal = [](QDialog &d) {
        EXPECT_TRUE(clickControl(static_cast<Tfrm_showwrite &>(d).Button1));
    };
    w.N17Click(); // no pad window open: nothing is asked to quit
    EXPECT_TRUE(harness.programs.quits.isEmpty());
    EXPECT_EQ(setting(), QStringLiteral("0"));
}

// The offer one second after the first test: what MySet.ini says decides.
TEST_F(Settings, OfferFollowsTheSettingsFile)
{
    struct Case
    {
        const char *name;
        // Bytes written as the settings file before the test opens.
        QByteArray file; // empty: no file
        // asks: the offer window is shown modally; starts: the pad is started without asking. Only
        // an explicit 1 or 0 under SoftBoot decides; every other case asks.
        bool asks, starts;
    } cases[] = {
        {"missing", {}, true, false},
        {"undecided", "[SoftBoot]\r\nUse_HandWrite=-1\r\n", true, false},
        {"use", "[SoftBoot]\r\nUse_HandWrite=1\r\n", false, true},
        {"do not use", "[SoftBoot]\r\nUse_HandWrite=0\r\n", false, false},
        {"damaged", QByteArray("\x00\xff\xfe\x13garbage\x00\x01", 13), true, false},
        {"other section", "[Other]\r\nUse_HandWrite=1\r\n", true, false},
    };
    for (const Case &c : cases) {
        // A fresh harness per case on the same folder, since within one run the offer comes only
        // once, as the end of the loop checks.
        MainWindowHarness h(tmp.path());
        Tfrm_Main &w = h.start();
        const QString ini = h.paths.resolve(settingsFile);
        QFile::remove(ini);
        // Empty means no file: the old one was just removed.
        if (!c.file.isEmpty()) {
            QDir().mkpath(QFileInfo(ini).absolutePath());
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        // Opening the first test starts tim_hand, a one-second timer. Calling tim_handTimer
        // directly stands in for it firing.
        h.select({0, 1, 0});
        ASSERT_TRUE(clickControl(w.tbtest)) << c.name;
        EXPECT_TRUE(w.tim_hand->isActive()) << c.name;
        EXPECT_EQ(w.tim_hand->interval(), 1000);
        // After firing, the timer is stopped and the pending flag cleared, whatever the file said.
        w.tim_handTimer();
        EXPECT_FALSE(w.tim_hand->isActive()) << c.name;
        EXPECT_FALSE(w.shared().hand_offer_pending) << c.name;
        EXPECT_EQ(h.dialogs.modals.size(), c.asks ? 1 : 0) << c.name;
        EXPECT_EQ(h.programs.opened.size(), c.starts ? 1 : 0) << c.name;
        EXPECT_TRUE(h.dialogs.boxes.isEmpty()) << c.name;

        // A second test in the same run neither asks nor starts the pad.
        ASSERT_TRUE(clickControl(w.TBlesson));
        // Re-entering the test does not arm tim_hand again.
        ASSERT_TRUE(clickControl(w.tbtest));
        EXPECT_FALSE(w.tim_hand->isActive()) << c.name;
    }
}

// Three runs on one folder. Closing the offer writes nothing, so the second run asks again.
// Button1 writes 0, so the third run neither asks nor starts the pad. tim_handTimer is called
// without opening a test.
TEST_F(Settings, AnOfferWithoutAnswerAsksAgainNextRunButNotAfterNo)
{
    {
        MainWindowHarness first(tmp.path());
        Tfrm_Main &w = first.start();
        first.dialogs.onModal = [](QDialog &d) { d.close(); };
        w.tim_handTimer();
        EXPECT_EQ(first.dialogs.modals.size(), 1);
    }
    {
        MainWindowHarness second(tmp.path());
        Tfrm_Main &w = second.start();
        second.dialogs.onModal = [](QDialog &d) {
            EXPECT_TRUE(clickControl(static_cast<Tfrm_showwrite &>(d).Button1));
        };
        w.tim_handTimer();
        EXPECT_EQ(second.dialogs.modals.size(), 1);
    }
    MainWindowHarness third(tmp.path());
    Tfrm_Main &w = third.start();
    w.tim_handTimer();
    EXPECT_TRUE(third.dialogs.modals.isEmpty());
    EXPECT_TRUE(third.programs.opened.isEmpty());
}

TEST_F(Settings, SkinsAreOneExclusiveGroupOverTheWholeProgram)
{
    Tfrm_Main &w = start();
    const QStringList captions{QStringLiteral("默认皮肤"), QStringLiteral("灰色简明"),
                               QStringLiteral("黑蓝酷清"), QStringLiteral("淡蓝清雅"),
                               QStringLiteral("灰黑酷冷")};
    // One skin per caption, indexed in the same order as the captions.
    ASSERT_EQ(skins().size(), 5);
    // The text sizes of the frame as built: no skin change may shrink one (a
    // second style sheet gave the status bar's labels the application's font).
    QHash<QWidget *, int> sizes;
    // Pixel sizes of every visible text-bearing control before any skin change. Each skin must
    // leave all of them as they are.
    for (QWidget *c : w.findChildren<QWidget *>())
        if (c->isVisibleTo(&w) &&
            (qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) ||
             qobject_cast<QAbstractItemView *>(c) || qobject_cast<QLineEdit *>(c)))
            sizes.insert(c, QFontInfo(c->font()).pixelSize());
    ASSERT_EQ(QFontInfo(w.sb_panels[1]->font()).pixelSize(), 14);
    // Chosen out of order, and back to the program's own look at the end.
    for (int index : {2, 4, 1, 3, 0}) {
        // A right-hand movie is shown before each choice, so the check below proves that choosing
        // a skin hides every one.
        w.flash_right[1]->show();
        ASSERT_EQ(choose({QStringLiteral("皮肤设置"), captions[index]}), QString()) << index;
        EXPECT_EQ(currentSkin(), index);
        EXPECT_EQ(checkedCaptions(w.skinItems()), QStringList{captions[index]});
        for (platform::MoviePlayer *player : w.flash_right)
            EXPECT_TRUE(player->isHidden()) << index;
        const Skin &skin = skins().at(index);
        // Only skin 0 leaves the application's style sheet empty.
        EXPECT_EQ(qApp->styleSheet().isEmpty(), index == 0) << index;
        EXPECT_EQ(w.palette().color(QPalette::Window), skin.form) << index;
        // The skin's colours are found by name inside the bar's and the tree's style sheets.
        EXPECT_TRUE(w.TOBzhuanti->styleSheet().contains(skin.barTop.name())) << index;
        EXPECT_TRUE(w.tv_mulu->styleSheet().contains(skin.treeBase.name())) << index;
        // The welcome page keeps its own colours in every skin.
        EXPECT_EQ(w.pnl_info->palette().color(QPalette::Window), QColor(Qt::black));
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            EXPECT_EQ(QFontInfo(it.key()->font()).pixelSize(), it.value())
                << index << ": " << it.key()->metaObject()->className() << " "
                << it.key()->objectName().toStdString();
    }
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
}

// A skin chosen while a test runs is refused and changes nothing.
void expectSkinRefused(Settings &t, Tfrm_Main &w, MainWindowHarness &h)
{
    // Shown first so the refusal can be seen to leave it visible.
    w.flash_right[0]->show();
    ASSERT_EQ(
        chooseFromMenu(w.ToolButton3, {QStringLiteral("皮肤设置"), QStringLiteral("黑蓝酷清")}),
        QString());
    // Exactly one box, the refusal, and nothing else.
    EXPECT_EQ(h.boxTexts(), QStringList{skinRefusal});
    EXPECT_EQ(currentSkin(), 0);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    // The skin items keep their state: N4 checked and bold, N41 neither.
    EXPECT_TRUE(w.N4->isChecked() && w.N4->font().bold());
    EXPECT_FALSE(w.N41->isChecked() || w.N41->font().bold());
    EXPECT_FALSE(w.flash_right[0]->isHidden()); // not hidden by the refused choice
}

TEST_F(Settings, SkinsAreRefusedDuringAPerLessonTest)
{
    Tfrm_Main &w = start();
    openLessonTest();
    expectSkinRefused(*this, w, harness);
}

// The quiz window, once shown, counts as a running test for the skin menu. It is hidden again at
// the end.
TEST_F(Settings, SkinsAreRefusedDuringAWordPairQuiz)
{
    Tfrm_Main &w = start();
    harness.windows->createSecondaryWindows();
    installTopics(w);
    w.windows.frm_jinfanci_study->show();
    expectSkinRefused(*this, w, harness);
    w.windows.frm_jinfanci_study->hide();
}

TEST_F(Settings, TestFontSizesFollowTheChosenItem)
{
    Tfrm_Main &w = start();
    EXPECT_EQ(w.shared().paper_title_size, 20);
    EXPECT_EQ(w.shared().paper_choice_size, 18);
    struct Case
    {
        const char *caption;
        int t;
    } cases[] = {
        {"大　字", 32}, {"较大字", 26}, {"中字（默认）", 20}, {"较小字", 18}, {"小　字", 16}};
    for (const Case &c : cases) {
        ASSERT_EQ(choose({QStringLiteral("字体大小（测验）"), QString::fromUtf8(c.caption)}),
                  QString());
        const SharedState &s = w.shared();
        EXPECT_EQ(QList<int>({s.paper_title_size, s.paper_text_size, s.paper_choice_size,
                              s.paper_check_size, s.paper_input_size}),
                  QList<int>({c.t, c.t, c.t - 1, c.t - 1, c.t - 1}))
            << c.caption;
        EXPECT_EQ(checkedCaptions(w.sizeItems()), QStringList{QString::fromUtf8(c.caption)});
    }
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty()); // no test open: nothing asked
}

// With a test open, the size item asks first. Cancel keeps the running paper and applies the size
// to the next test; OK rebuilds the paper at once.
TEST_F(Settings, AFontSizeDuringATestAsksAndRebuildsOnOk)
{
    start();
    LessonTestStandIn *test = openLessonTest();
    ASSERT_EQ(test->builds.size(), 1);

    // Scripts the next OK/Cancel answer as Cancel.
    harness.dialogs.script({false});
    ASSERT_EQ(choose({QStringLiteral("字体大小（测验）"), QStringLiteral("大　字")}), QString());
    ASSERT_EQ(harness.dialogs.boxes.size(), 1);
    EXPECT_EQ(harness.dialogs.boxes[0].kind, FakeDialogs::Kind::OkCancel);
    EXPECT_EQ(harness.dialogs.boxes[0].caption, sizeQuestionCaption);
    EXPECT_EQ(
        harness.dialogs.boxes[0].text,
        QStringLiteral("当前正在进行每课测验，是否将试卷字体改动马上进行应用？\r\r点击确定，将"
                       "会应用本字体大小，但是会重新开始考试！\r\r点击取消，试卷字体会在本次"
                       "测验后，自动调整。"));
    EXPECT_EQ(test->builds.size(), 1); // Cancel keeps the running test
    // The next test uses the new sizes.
    ASSERT_TRUE(clickControl(harness.main().TBlesson));
    ASSERT_TRUE(clickControl(harness.main().tbtest));
    ASSERT_EQ(test->builds.size(), 2);
    EXPECT_EQ(test->builds[1], QList<int>({32, 32, 31, 31, 31}));

    harness.dialogs.script({true});
    ASSERT_EQ(choose({QStringLiteral("字体大小（测验）"), QStringLiteral("小　字")}), QString());
    EXPECT_EQ(harness.dialogs.boxes.size(), 2);
    ASSERT_EQ(test->builds.size(), 3); // OK builds the test anew at once
    EXPECT_EQ(test->builds[2], QList<int>({16, 16, 15, 15, 15}));
    // The rebuilt test keeps its button down.
    EXPECT_TRUE(harness.main().tbtest->isChecked());
}

TEST_F(Settings, UpdaterFromTheMenu)
{
    start();
    ASSERT_EQ(choose({QStringLiteral("软件更新")}), QString());
    // The updater is started from the data folder's root, with no box shown.
    EXPECT_EQ(harness.programs.opened, QStringList{tmp.path() + QStringLiteral("/Moravupd.exe")});
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
}

// Each one-shot timer stops itself when its handler runs. tim_menu fills the paper menus once.
// tim_autoupdate, after 3 s, writes "1\r\n" to the news file and starts the updater.
TEST_F(Settings, OnceOnlyTimersStopThemselves)
{
    Tfrm_Main &w = start();
    harness.windows->createSecondaryWindows();
    EXPECT_TRUE(w.tim_autoupdate->isActive());
    EXPECT_EQ(w.tim_autoupdate->interval(), 3000);
    EXPECT_TRUE(w.tim_menu->isActive());
    int fills = 0;
    // fillPaperMenus is replaced by a counter to check it runs exactly once.
    w.fillPaperMenus = [&] { ++fills; };

    w.tim_menuTimer();
    EXPECT_FALSE(w.tim_menu->isActive());
    EXPECT_EQ(fills, 1);

    // No test was opened, so tim_hand is started by hand before its handler runs.
    w.tim_hand->start();
    w.tim_handTimer();
    EXPECT_FALSE(w.tim_hand->isActive());

    w.tim_autoupdateTimer();
    EXPECT_FALSE(w.tim_autoupdate->isActive());
    QFile news(harness.paths.resolve(newsFile));
    ASSERT_TRUE(news.open(QIODevice::ReadOnly));
    EXPECT_EQ(news.readAll(), QByteArray("1\r\n"));
    EXPECT_EQ(harness.programs.opened.last(), tmp.path() + QStringLiteral("/Moravupd.exe"));
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
}

// The marker is rewritten whole, even over longer old content. A folder at its path means nothing
// is written and no box is shown, but the updater still starts.
TEST_F(Settings, UpdateStartReplacesTheMarkerAndIgnoresAnUnwritableOne)
{
    Tfrm_Main &w = start();
    harness.windows->createSecondaryWindows();
    const QString path = harness.paths.resolve(newsFile);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Old content longer than the new marker, so a leftover tail would show if the file were
        // not truncated.
        old.write("0\r\nolder text that is longer\r\n");
    }
    w.tim_autoupdateTimer();
    QFile news(path);
    ASSERT_TRUE(news.open(QIODevice::ReadOnly));
    EXPECT_EQ(news.readAll(), QByteArray("1\r\n"));
    news.close();

    // A folder where the marker should be: nothing is written, shown or lost,
    // and the updater is still started.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    harness.programs.opened.clear();
    // The previous run stopped the timer, so it is started again to mimic a fresh firing.
    w.tim_autoupdate->start();
    w.tim_autoupdateTimer();
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(harness.programs.opened.size(), 1);
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
}

} // namespace
