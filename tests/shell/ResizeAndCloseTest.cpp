// Resizing the main window and closing it.
#include "SampleWindow.h"
#include "exams/InstallExams.h"
#include "exams/U_shijuan.h"
#include "platform/movie/MoviePlayer.h"
#include "shell/Layout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>

namespace {

using MainWindowFrame = SampleWindow;

// At each size the continuous-practice panel keeps a 20-pixel gap to the right edge of the
// right-hand area. The last size equals the window's minimum, so that resize is not cut short.
TEST_F(MainWindowFrame, ResizeMovesTheContinuousPracticePanel)
{
    Tfrm_Main &w = start();
    for (QSize size : {QSize(900, 600), QSize(1300, 800), QSize(600, 450)}) {
        w.resize(size);
        // Expected x is area width − panel width − 20. For example, an area 800 wide with a panel
        // 200 wide gives x = 580.
        EXPECT_EQ(w.pnl_lianxu->x(), w.pnl_rszc->width() - w.pnl_lianxu->width() - 20)
            << size.width();
    }
    EXPECT_EQ(w.minimumSize(), QSize(600, 450));
}

// Word study must be the pressed mode with its stage panel shown before resizing. Each resize then
// recomputes the movie's box and also calls the mode's relayout.
TEST_F(MainWindowFrame, WordStudyPlacesTheCharacterMovieOnTheStage)
{
    Tfrm_Main &w = start();
    QStringList log;
    // The recording mode logs "words:relayout" whenever relayout runs, which the loop checks after
    // each resize.
    w.installMode(ModeId::WordStudy, std::make_unique<RecordingMode>(log, QStringLiteral("words")));
    w.pressModeButton(w.tb_zcxx);
    w.showStudyPanel(w.pnlrszc);
    // One landscape and one portrait size, so the placement is checked with the stage's width and
    // then its height as the larger side.
    for (QSize size : {QSize(1200, 700), QSize(700, 900)}) {
        log.clear();
        w.resize(size);
        // The expected box comes from placeOnStage, given the stage's size and resizeStrokeBox. It
        // is then shifted by the stage's position, because geometry() is measured in the parent's
        // coordinates.
        const QRect expected =
            placeOnStage(w.Flashbg->width(), w.Flashbg->height(), resizeStrokeBox)
                .translated(w.Flashbg->pos());
        EXPECT_EQ(w.FlashPlay_Main->geometry(), expected) << size.width();
        EXPECT_TRUE(log.contains(QStringLiteral("words:relayout")));
    }
}

// While pnlmain is shown, the frame places that panel's controls itself and the drill mode is not
// relaid out. Only once pnl_kzry is the visible panel does a resize reach the mode.
TEST_F(MainWindowFrame, ResizeLaysOutTheVisiblePanel)
{
    Tfrm_Main &w = start();
    // Bare widgets given the object names the checks rely on. The speed panel is 120 wide, which
    // fixes its expected x below.
    auto *word = new QLabel(w.pnlmain);
    word->setObjectName(QStringLiteral("lblword"));
    auto *speed = new QWidget(w.pnlmain);
    speed->setObjectName(QStringLiteral("pnl_nandu"));
    speed->resize(120, 40);
    QStringList log;
    w.installMode(ModeId::Drills, std::make_unique<RecordingMode>(log, QStringLiteral("drill")));

    w.showStudyPanel(w.pnlmain);
    w.resize(1000, 700);
    EXPECT_EQ(word->width(), w.pnlmain->width());
    // Speed panel sits 3 pixels from the right and 8 from the top. For example, a panel 800 wide
    // puts it at (677, 8).
    EXPECT_EQ(speed->pos(), QPoint(w.pnlmain->width() - 120 - 3, 8));
    EXPECT_FALSE(log.contains(QStringLiteral("drill:relayout")));

    w.showStudyPanel(w.pnl_kzry);
    w.resize(1100, 700);
    EXPECT_TRUE(log.contains(QStringLiteral("drill:relayout")));
}

// A window resize lays the visible panel out once; moving the splitter, which
// resizes only the right-hand area, places the panel's controls without
// starting the mode over.
TEST_F(MainWindowFrame, OneLayoutPerResizeAndTheSplitterOnlyPlaces)
{
    Tfrm_Main &w = start();
    QStringList log;
    w.installMode(ModeId::Drills, std::make_unique<RecordingMode>(log, QStringLiteral("drill")));
    w.showStudyPanel(w.pnl_kzry);
    for (QSize size : {QSize(1000, 700), QSize(1200, 760)}) {
        log.clear();
        w.resize(size);
        // Exactly one relayout per window resize, never two for the same change.
        EXPECT_EQ(log, QStringList{QStringLiteral("drill:relayout")}) << size.width();
    }
    log.clear();
    const QList<int> sizes = w.Splitter1->sizes();
    const int areaWidth = w.pnl_rszc->width();
    // Moves 80 pixels from the right pane to the left one. The window keeps its size, so the
    // right-hand area shrinks by exactly 80, as asserted next.
    w.Splitter1->setSizes({sizes[0] + 80, sizes[1] - 80});
    ASSERT_EQ(w.pnl_rszc->width(), areaWidth - 80);
    // Only the area hook runs here; the mode is not relaid out.
    EXPECT_EQ(log, QStringList{QStringLiteral("drill:area")});
    // The practice panel follows a splitter move just as it follows a window resize.
    EXPECT_EQ(w.pnl_lianxu->x(), w.pnl_rszc->width() - w.pnl_lianxu->width() - 20);
}

// When shown, the comprehensive test panel takes the whole client rectangle of the main window.
TEST_F(MainWindowFrame, ComprehensiveTestPanelCoversTheClientArea)
{
    Tfrm_Main &w = start();
    w.pnl_shijuan->show();
    w.resize(1000, 640);
    EXPECT_EQ(w.pnl_shijuan->geometry(), w.rect());
}

// While the comprehensive test is open, the first close is refused: it only hides the test and its
// panel, and audio keeps running. The second close succeeds and shuts audio down.
TEST_F(MainWindowFrame, FirstCloseOnlyClosesTheComprehensiveTest)
{
    Tfrm_Main &w = start();
    installExams(w);
    Tfrm_shijuan *test = w.windows.frm_shijuan;
    // The test window is put inside pnl_shijuan and shown, as while a test runs.
    test->setParent(w.pnl_shijuan);
    w.pnl_shijuan->show();
    test->show();
    ASSERT_TRUE(test->isVisible());

    // QWidget::close returns false when the close event was ignored, so the window stays up.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(test->isVisible());
    EXPECT_FALSE(w.pnl_shijuan->isVisible());
    EXPECT_FALSE(harness.audio.isShutDown());

    EXPECT_TRUE(w.close());
    EXPECT_TRUE(harness.audio.isShutDown());
}

// Each pass builds its own harness on the same folder. The pad counts as running when the fake
// program list holds a window with its title, and only then is it asked to quit.
TEST_F(MainWindowFrame, ClosingEndsTheHandwritingPadWhenItRuns)
{
    for (bool padRuns : {true, false}) {
        MainWindowHarness h(tmp.path());
        if (padRuns)
            h.programs.windows.insert(QStringLiteral("手写输入"));
        h.start();
        EXPECT_TRUE(h.main().close());
        EXPECT_EQ(h.programs.quits, padRuns ? QStringList({"手写输入"}) : QStringList()) << padRuns;
        EXPECT_TRUE(h.audio.isShutDown());
    }
}

// Nothing sounds on hover until N1 is triggered and checked. After that, each listed button frees
// the sound slot and then plays its own file from Data/sndsoft, named by the hint.
TEST_F(MainWindowFrame, HoverSoundOnlyWhileVoicePromptsAreTicked)
{
    Tfrm_Main &w = start();
    harness.audio.clearCalls();
    // sendEvent delivers the event at once and does not take it over, so one stack event serves
    // every button.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w.tb_zcxx, &enter);
    EXPECT_TRUE(harness.audio.calls().empty()) << "unticked at start";

    w.N1->trigger();
    ASSERT_TRUE(w.N1->isChecked());
    const std::pair<QToolButton *, const char *> buttons[] = {
        {w.TBlesson, "tbxkw"},  {w.tb_zcxx, "zcxx"},     {w.tbtest, "mkcy"},
        {w.tb_zcsj, "zcsj"},    {w.TB_zclx, "zclx"},     {w.TB_listenAndWrite, "wnnx"},
        {w.tb_zxxx, "zxxx"},    {w.ToolButton5, "zhcs"}, {w.TB_Szb, "szb"},
        {w.ToolButton3, "set"}, {w.ToolButton1, "home"}};
    for (auto [button, hint] : buttons) {
        harness.audio.clearCalls();
        QCoreApplication::sendEvent(button, &enter);
        const auto &calls = harness.audio.calls();
        // Exactly two calls per hover, in order: the slot is freed before the new sound is played
        // into it.
        ASSERT_EQ(calls.size(), 2u) << hint;
        EXPECT_EQ(calls[0].kind, FakeAudio::Call::Free);
        EXPECT_EQ(calls[0].slot, SoundSlot);
        EXPECT_EQ(calls[1].kind, FakeAudio::Call::Play);
        EXPECT_EQ(calls[1].slot, SoundSlot);
        EXPECT_EQ(calls[1].path,
                  fixture.path(QStringLiteral("Data/sndsoft/%1.mp3").arg(QLatin1String(hint))));
    }
}

// The web button opens Data/web/index.html only when that file exists. It opens the page as a
// file, never as a URL, and afterwards no mode button is left checked.
TEST_F(MainWindowFrame, WebButtonOpensTheProductPageOfTheDataFolder)
{
    Tfrm_Main &w = start();
    w.ToolButton1->click(); // the sample folder has no page: nothing to open
    EXPECT_TRUE(harness.programs.opened.isEmpty());

    const QString page = fixture.path(QStringLiteral("Data/web/index.html"));
    // The sample folder has no web folder, so it is created before the page is written.
    QDir().mkpath(QFileInfo(page).absolutePath());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    w.ToolButton1->click();
    EXPECT_EQ(harness.programs.opened, QStringList({page}));
    EXPECT_TRUE(harness.programs.urls.isEmpty());
    for (QToolButton *b : w.modeButtons())
        EXPECT_FALSE(b->isChecked());
}

} // namespace
