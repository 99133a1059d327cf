// Whole-process start-up to the first painted main window, for timing from outside
// (e.g. /usr/bin/time or hyperfine):
//
//   startup_probe empty              an empty Qt main window
//   startup_probe kelvano [ROOT]     the program's windows on the data folder in ROOT
//
// Both exit as soon as their main window has been painted once.
#include "drills/InstallDrills.h"
#include "learning/InstallLearning.h"
#include "platform/audio/AudioEngine.h"
#include "shell/Services.h"
#include "shell/StartupWindows.h"
#include "shell/U_Main.h"
#include "shell/movies/PlayerFactory.h"

#include <QApplication>
#include <QMainWindow>
#include <memory>

namespace {
class QuitOnPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = app.arguments();
    QuitOnPaint quit;
    if (args.value(1) != QStringLiteral("kelvano")) {
        QMainWindow window;
        window.resize(1081, 728);
        window.installEventFilter(&quit);
        window.show();
        return app.exec();
    }
    MessageBoxDialogs dialogs;
    platform::AudioEngine audio;
    PlayerFactory movies;
    DesktopPrograms programs;
    ClockRandom random;
    DataPaths paths(args.value(2, QCoreApplication::applicationDirPath()));
    Services services{dialogs, audio, movies, programs, random, paths};
    StartupWindows windows(services);
    installLearning(windows.main());
    installDrills(windows.main());
    windows.main().installEventFilter(&quit);
    windows.main().show();
    return app.exec();
}
