// Kelvano: the program. Builds the services and the windows and runs.
#include "drills/InstallDrills.h"
#include "learning/InstallLearning.h"
#include "platform/audio/AudioEngine.h"
#include "shell/Services.h"
#include "shell/StartupWindows.h"
#include "shell/U_Main.h"
#if __has_include("shell/movies/PlayerFactory.h")
#include "shell/movies/PlayerFactory.h"
#else
#include "platform/movie/MoviePlayer.h"
// Until the movie players exist the movie areas stay empty.
namespace {
class BlankPlayer : public platform::MoviePlayer
{
public:
    using MoviePlayer::MoviePlayer;
    void setMovie(const QString &) override {}
    void loadMovie(int, const QByteArray &) override {}
    void unload() override {}
    bool hasMovie() const override { return false; }
    void gotoFrame(int) override {}
    void play() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    int currentFrame() const override { return 0; }
    void setVariable(const QString &, const QString &) override {}
    QString variable(const QString &) const override { return {}; }
    void callFrame(const QString &, int) override {}
};
class PlayerFactory : public MovieFactory
{
public:
    platform::MoviePlayer *createPlayer(QWidget *parent) override
    {
        return new BlankPlayer(parent);
    }
    platform::MoviePlayer *createBuiltin(const QString &, QWidget *parent) override
    {
        return new BlankPlayer(parent);
    }
};
} // namespace
#endif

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
