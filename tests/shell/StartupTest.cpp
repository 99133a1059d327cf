// Start-up of the main window: FormCreate, the first show and its selection.
#include "SampleWindow.h"
#include "drills/U_wnnx_list.h"
#include "platform/audio/WavImage.h"
#include "exams/U_mkcy.h"
#include "exams/U_shijuan.h"
#include "shell/U_showWrite.h"
#include "topics/UDDP.h"
#include "topics/U_jinfanci_study.h"
#include "topics/U_zhuanti_choice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

namespace {

using Startup = SampleWindow;

// The first show selects a lesson in the catalog tree: the item at index path {0, 0, 1, 0} must be
// current, and the shared state must read volume 1, unit 2, lesson 1.
TEST_F(Startup, SelectsFirstLessonOfSecondUnitAndShowsTheStartText)
{
    // A start sound in the fixture's data folder; the single play on the sound slot checked at the
    // end must come from this file.
    fixture.file(QStringLiteral("Data/sndsoft/begin.mp3"), "mp3");
    Tfrm_Main &w = start();
    const SharedState &s = state();

    EXPECT_EQ(w.tv_mulu->currentItem(), harness.node({0, 0, 1, 0}));
    EXPECT_EQ(s.cur_volume, 1);
    EXPECT_EQ(s.cur_unit, 2);
    EXPECT_EQ(s.cur_lesson, 1);
    // The lesson code joins volume, unit and lesson as two digits each: 1, 2 and 1 give "010201".
    EXPECT_EQ(s.lessonCode(), QStringLiteral("010201"));
    EXPECT_EQ(s.lesson_caption, QStringLiteral("一年级上册→【天地人】"));
    EXPECT_EQ(s.word_list, QStringList({"天", "地", "人"}));
    // The must-learn list is a subset of the lesson's word list, here two of its three characters.
    EXPECT_EQ(s.must_word_list, QStringList({"天", "人"}));
    // The start text replaces the current-lesson text the selection wrote.
    EXPECT_EQ(w.statusText(2), QStringLiteral("请选择相应的课文，进行每课内容的学习或练习！"));
    EXPECT_EQ(w.statusText(1), QStringLiteral("软件版本：V2014.9.4"));
    // Only the information panel stays visible; every other study panel is hidden, and a failure
    // names the panel.
    EXPECT_TRUE(w.pnl_info->isVisible());
    for (QWidget *panel : w.studyPanels()) {
        if (panel != w.pnl_info) {
            EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
        }
    }
    // The first-show flag is cleared once the selection has run, while the handwriting-pad offer
    // is left pending and no message box has appeared.
    EXPECT_FALSE(s.first_show);
    EXPECT_TRUE(s.hand_offer_pending);
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());

    const auto plays = harness.audio.plays(SoundSlot);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, fixture.path(QStringLiteral("Data/sndsoft/begin.mp3")));
}

// Showing the window again must not redo the first-show work: the later selection survives and the
// tree is not filled a second time.
TEST_F(Startup, FirstShowRunsOnce)
{
    Tfrm_Main &w = start();
    // select reports whether the index path exists; path {0, 2, 2, 0} lies in the third volume.
    ASSERT_TRUE(harness.select({0, 2, 2, 0}));
    w.hide();
    w.show();
    EXPECT_EQ(w.tv_mulu->currentItem(), harness.node({0, 2, 2, 0}));
    EXPECT_EQ(state().cur_volume, 3);
    // Still one top-level item, where a second fill would have added another.
    EXPECT_EQ(w.tv_mulu->topLevelItemCount(), 1);
}

TEST_F(Startup, SetsTheSharedDefaultsAndTheTimers)
{
    // start(false) builds the window without showing it, so the first-show selection has not run,
    // as the word-list check below shows.
    Tfrm_Main &w = start(false);
    const SharedState &s = state();
    EXPECT_EQ(s.paper_font_name, QStringLiteral("宋体"));
    EXPECT_EQ((std::array{s.paper_title_size, s.paper_text_size, s.paper_choice_size,
                          s.paper_check_size, s.paper_input_size}),
              (std::array{20, 20, 18, 18, 18}));
    EXPECT_EQ(s.lesson_paper_color, 15531729);
    EXPECT_EQ(s.full_paper_color, 16644590);
    EXPECT_TRUE(s.args_list.has_value());
    EXPECT_TRUE(s.paper_names.has_value());
    EXPECT_FALSE(s.word_list.has_value()); // no lesson before the first show
    QString expectedBase = harness.paths.rootWithSeparator();
    // The expected base URL rewrites the root path: a drive separator ":\" becomes "|/" and each
    // remaining backslash a slash, so "C:\App\" turns into "C|/App/"; a root already using slashes
    // stays as it is.
    expectedBase.replace(QStringLiteral(":\\"), QStringLiteral("|/")).replace('\\', '/');
    EXPECT_EQ(s.flash_base_url, expectedBase);
    EXPECT_TRUE(s.flash_base_url.endsWith(QLatin1Char('/')));

    // Of these timers only the menu timer and the auto-update timer are running after start-up;
    // the others have their intervals set but wait to be started.
    struct TimerCase
    {
        QTimer *timer;
        int interval;
        bool active;
    } timers[] = {
        {w.Timer1, 1000, false},  {w.Timer2, 1, false},      {w.tim_tx, 8000, false},
        {w.Timer4, 2700, false},  {w.Timer11, 4000, false},  {w.Timer21, 1, false},
        {w.tim_menu, 1000, true}, {w.tim_hand, 1000, false}, {w.tim_autoupdate, 3000, true},
    };
    for (const auto &t : timers) {
        EXPECT_EQ(t.timer->interval(), t.interval) << t.timer->objectName().toStdString();
        EXPECT_EQ(t.timer->isActive(), t.active) << t.timer->objectName().toStdString();
    }
}

TEST_F(Startup, KeepsTheTwoAnswerSoundsAsShortPlayableWaves)
{
    start(false);
    const SharedState &s = state();
    // Both answer sounds must parse as WAV images, and the duration bounds apply to each of them.
    for (const QByteArray *sound : {&s.ok_sound, &s.wrong_sound}) {
        const auto wav = platform::WavImage::parse(*sound);
        ASSERT_TRUE(wav.has_value());
        EXPECT_GT(wav->seconds(), 0.2); // heard, but over before the next pick
        EXPECT_LT(wav->seconds(), 1.0);
    }
    // The two sounds must differ, so a right and a wrong answer sound different.
    EXPECT_NE(s.ok_sound, s.wrong_sound);
}

// The localisation file of the data folder puts the widget library's own texts
// (here a standard button) into Chinese for as long as the main window lives.
TEST_F(Startup, LocalisationFileTurnsTheLibraryTextsChinese)
{
    // The standard button text, looked up under the widget library's own context, is read before,
    // during and after each window's life.
    const auto okText = [] { return QCoreApplication::translate("QPlatformTheme", "OK"); };
    // Before any window exists the text is untranslated, so the checks below measure only what a
    // window installs.
    ASSERT_EQ(okText(), QStringLiteral("OK"));
    {
        // A window on the same folder before the localisation file exists makes no localizer and
        // leaves the text as it was; the inner scope destroys this harness before the file is
        // written.
        MainWindowHarness plain(tmp.path());
        plain.start(false);
        EXPECT_EQ(plain.main().cxLocalizer1, nullptr);
        EXPECT_EQ(okText(), QStringLiteral("OK"));
    }
    // A file holding only one section header is enough for the localizer to be created.
    fixture.file(QStringLiteral("Data/systxt/localize.cn.ini"), "[2052]\r\n");
    {
        MainWindowHarness localised(tmp.path());
        localised.start(false);
        ASSERT_NE(localised.main().cxLocalizer1, nullptr);
        EXPECT_EQ(okText(), QStringLiteral("确定"));
    }
    EXPECT_EQ(okText(), QStringLiteral("OK")); // gone with its window
}

// Each built-in movie player is looked up by name: the four drill players play the built-in "lose"
// movie, the dictation player the "laba" one, and each sits inside its own panel.
TEST_F(Startup, BuiltInMoviesGoToTheDrillAndDictationPlayers)
{
    Tfrm_Main &w = start(false);
    const std::pair<const char *, QWidget *> players[] = {{"flash_right1", w.pnl_tyrz},
                                                          {"flash_right2", w.pnl_kyrz},
                                                          {"flash_right3", w.pnl_tyby},
                                                          {"flash_right4", w.pnl_kzry},
                                                          {"flash_laba", w.pnl_wnnx}};
    for (auto [name, host] : players) {
        FakePlayer *player = harness.movies.player(QString::fromLatin1(name));
        ASSERT_NE(player, nullptr) << name;
        EXPECT_EQ(player->builtin, QString::fromLatin1(name) == QStringLiteral("flash_laba")
                                       ? QStringLiteral("laba")
                                       : QStringLiteral("lose"));
        EXPECT_EQ(player->parentWidget(), host) << name;
    }
}

// A failing audio library shows one error box per start-up, and the rest of start-up still runs.
TEST_F(Startup, AudioFailuresAreShownAndStartUpGoesOn)
{
    struct Case
    {
        platform::AudioInitResult result;
        const char *message;
    } cases[] = {
        {platform::AudioInitResult::BadVersion, "播放声音的库文件版本不合适!"},
        {platform::AudioInitResult::InitFailed, "发音引擎初始化错误，可能无法正常使用朗读功能!"},
    };
    for (const auto &c : cases) {
        // A fresh harness for each case, so each failure result is met by its own start-up and its
        // box count starts at zero.
        MainWindowHarness h(tmp.path());
        h.audio.initResult = c.result;
        Tfrm_Main &w = h.start();
        ASSERT_EQ(h.dialogs.boxes.size(), 1);
        EXPECT_EQ(h.dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
        EXPECT_EQ(h.dialogs.boxes[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(w.shared().cur_volume, 1); // the catalog was still filled and selected
        // The menu timer is still started after the error.
        EXPECT_TRUE(w.tim_menu->isActive());
    }
}

TEST_F(Startup, MissingCatalogLeavesTheTreeEmptyWithoutMessage)
{
    // Without the catalog file the tree stays empty, no box appears, no lesson is chosen, and the
    // status field shows the start text.
    QFile::remove(fixture.path(QStringLiteral("Data/xml/unit.xml")));
    Tfrm_Main &w = start();
    EXPECT_EQ(w.tv_mulu->topLevelItemCount(), 0);
    EXPECT_TRUE(harness.dialogs.boxes.isEmpty());
    EXPECT_FALSE(state().lessonChosen());
    EXPECT_EQ(w.statusText(2), QStringLiteral("请选择相应的课文，进行每课内容的学习或练习！"));
}

// The second volume's icon index is not a number: filling stops with one message box, the nodes
// read before it stay in the tree, and no lesson is selected.
TEST_F(Startup, NonNumericIconIndexStopsFillingAndKeepsTheNodesRead)
{
    fixture.file(QStringLiteral("Data/xml/unit.xml"),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<unit><top text=\"小学语文\" ImageIndex=\"0\" SelectedIndex=\"1\">"
                                "<v1 text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"1\"/>"
                                "<v2 text=\"一年级下册\" ImageIndex=\"x\" SelectedIndex=\"1\"/>"
                                "</top></unit>")
                     .toUtf8());
    Tfrm_Main &w = start();
    ASSERT_EQ(harness.dialogs.boxes.size(), 1);
    EXPECT_FALSE(harness.dialogs.boxes[0].text.isEmpty());
    ASSERT_EQ(w.tv_mulu->topLevelItemCount(), 1);
    // At least the first volume must be there; whether the failing node itself was added is left
    // open.
    ASSERT_GE(w.tv_mulu->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(w.tv_mulu->topLevelItem(0)->child(0)->text(0), QStringLiteral("一年级上册"));
    EXPECT_FALSE(state().lessonChosen());
}

// With a catalog whose first volume has a single unit, the first-show selection finds nothing to
// pick, so every lesson-bound mode must refuse to open.
TEST_F(Startup, FirstVolumeWithOneUnitSelectsNothingAndLessonModesRefuse)
{
    using FB = FixtureBuilder;
    fixture.catalog(
        {FB::volume(QStringLiteral("一年级上册"),
                    {FB::unit(QStringLiteral("识字（一）"), {QStringLiteral("天地人")})})});
    Tfrm_Main &w = start();
    EXPECT_EQ(state().cur_volume, 0);
    EXPECT_FALSE(state().lessonChosen());
    EXPECT_FALSE(state().word_list.has_value());

    const QString noLesson = QStringLiteral("请通过左侧目录，先选择用于学习的具体课程！");
    struct Case
    {
        const char *name;
        std::function<void()> enter;
        QToolButton *button;
        QString caption; // empty: refuses without a message
    } cases[] = {
        {"tb_zcsj", [&] { w.tb_zcsjClick(w.tb_zcsj); }, w.tb_zcsj,
         QStringLiteral("Kelvano练习说明！")},
        {"N21", [&] { w.N18Click(w.N21); }, w.TB_zclx, QStringLiteral("Kelvano说明！")},
        {"TB_listenAndWrite", [&] { w.TB_listenAndWriteClick(w.TB_listenAndWrite); },
         w.TB_listenAndWrite, QStringLiteral("Kelvano说明！")},
        {"tbtest", [&] { w.tbtestClick(w.tbtest); }, w.tbtest, QString()},
    };
    for (const auto &c : cases) {
        // Boxes from an earlier case are cleared so that each case counts only its own.
        harness.dialogs.boxes.clear();
        c.enter();
        if (c.caption.isEmpty()) {
            EXPECT_TRUE(harness.dialogs.boxes.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(harness.dialogs.boxes.size(), 1) << c.name;
            EXPECT_EQ(harness.dialogs.boxes[0].caption, c.caption) << c.name;
            EXPECT_EQ(harness.dialogs.boxes[0].text, noLesson) << c.name;
        }
        // A refused mode leaves its button up and the information panel showing.
        EXPECT_FALSE(c.button->isChecked()) << c.name;
        EXPECT_TRUE(w.pnl_info->isVisible()) << c.name;
    }
}

// Each secondary window is created at start-up as its own top-level window with its caption, and
// stays hidden until asked for.
TEST_F(Startup, SecondaryWindowsExistWithTheirCaptionsInOrder)
{
    Tfrm_Main &w = start(false);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvano"));
    const SecondaryWindows &sw = w.windows;
    const std::pair<QWidget *, const char *> expected[] = {
        {sw.frm_wnnx_list, "我念你写－－字词列表"},
        {sw.frm_mkcy, "每课测验"},
        {sw.frm_showwrite, "Kelvano——手写板启动设置"},
        {sw.frm_jinfanci_study, "专项学习"},
        {sw.frmDDP, "对对碰"},
        {sw.frm_zhuanti_choice, "选择学习类型"},
        {sw.frm_shijuan, "《Kelvano》——综合测试"},
    };
    for (auto [window, caption] : expected) {
        ASSERT_NE(window, nullptr) << caption;
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(caption));
        EXPECT_TRUE(window->isWindow()) << caption;
        EXPECT_FALSE(window->isVisible()) << caption;
    }
}

} // namespace
