// Kelvano: the program. Builds the services and the windows and runs.
#include "drills/InstallDrills.h"
#include "learning/InstallLearning.h"
#include "platform/audio/AudioEngine.h"
#include "shell/Services.h"
#include "shell/StartupWindows.h"
#include "shell/U_Main.h"
#include "shell/movies/PlayerFactory.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvano"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    MessageBoxDialogs dialogs;
    platform::AudioEngine audio;
    PlayerFactory movies;
    DesktopPrograms programs;
    ClockRandom random;
    DataPaths paths(QCoreApplication::applicationDirPath());
    Services services{dialogs, audio, movies, programs, random, paths};

    StartupWindows windows(services);
    installLearning(windows.main());
    installDrills(windows.main());
    dialogs.setParent(&windows.main());
    windows.main().showMaximized();
    return app.exec();
}
