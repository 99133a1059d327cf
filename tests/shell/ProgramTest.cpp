// The program's start-up: the main window first, the rest right after its first
// paint, ending in the same windows as building everything at once.
#include "app/Program.h"
#include "SampleWindow.h"
#include "drills/InstallDrills.h"
#include "exams/InstallExams.h"
#include "drills/U_wnnx_list.h"
#include "exams/U_shijuan.h"
#include "learning/InstallLearning.h"
#include "topics/Topics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// Names of the visible widgets of the main window, in a stable order.
QStringList visibleWidgets(const Tfrm_Main &w)
{
    QStringList names;
    for (const QWidget *c : w.findChildren<QWidget *>())
        if (c->isVisible() && !c->objectName().isEmpty())
            names << c->objectName();
    names.sort();
    return names;
}

void processUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ProgramStart : public SampleWindow
{
protected:
    // The same data folder, the same doubles, started the program's way.
    MainWindowHarness deferred{tmp.path()};
};

TEST_F(ProgramStart, ModesAndSecondaryWindowsComeRightAfterTheFirstPaint)
{
    Program program(deferred.services);
    Tfrm_Main &w = program.main();
    EXPECT_FALSE(program.startupFinished());
    EXPECT_EQ(w.mode(ModeId::WordStudy), nullptr);
    EXPECT_EQ(w.windows.frm_wnnx_list, nullptr);
    EXPECT_EQ(w.txtnew, nullptr);

    int done = 0;
    QObject::connect(&program, &Program::startupDone, [&done] { ++done; });
    w.resize(1081, 728);
    w.show();
    processUntil([&] { return program.startupFinished(); });
    ASSERT_TRUE(program.startupFinished());
    EXPECT_EQ(done, 1);
    EXPECT_NE(w.mode(ModeId::WordStudy), nullptr);
    EXPECT_NE(w.mode(ModeId::Dictation), nullptr);
    EXPECT_NE(w.windows.frm_wnnx_list, nullptr);
    EXPECT_NE(w.windows.frm_shijuan, nullptr);
    ASSERT_NE(w.txtnew, nullptr);
    EXPECT_EQ(w.txtnew->toPlainText(), QStringLiteral("1"));
    EXPECT_FALSE(w.txtnew->isVisible());

    program.finishStartup(); // the fallback timer firing later changes nothing
    EXPECT_EQ(done, 1);
}

// Widgets made after the window is on screen must show and hide exactly as those
// made before it: every mode looks the same either way.
TEST_F(ProgramStart, EveryModeLooksAsWhenEverythingIsBuiltAtOnce)
{
    Tfrm_Main &atOnce = harness.start(false);
    installLearning(atOnce);
    installDrills(atOnce);
    installTopics(atOnce);
    installExams(atOnce);
    atOnce.resize(1081, 728);
    atOnce.show();

    Program program(deferred.services);
    Tfrm_Main &later = program.main();
    later.resize(1081, 728);
    later.show();
    processUntil([&] { return program.startupFinished(); });
    ASSERT_TRUE(program.startupFinished());
    QCoreApplication::processEvents();

    EXPECT_EQ(visibleWidgets(later), visibleWidgets(atOnce));
    const QList<QToolButton *> first = atOnce.modeButtons();
    const QList<QToolButton *> second = later.modeButtons();
    ASSERT_EQ(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i) {
        if (QMenu *menu = first[i]->menu()) { // a drop-down mode starts from its first item
            menu->actions().value(0)->trigger();
            second[i]->menu()->actions().value(0)->trigger();
        } else {
            first[i]->click();
            second[i]->click();
        }
        QCoreApplication::processEvents();
        const QStringList shown = visibleWidgets(atOnce);
        EXPECT_GT(shown.size(), 20) << first[i]->objectName().toStdString();
        EXPECT_EQ(visibleWidgets(later), shown) << first[i]->objectName().toStdString();
    }
}

} // namespace
