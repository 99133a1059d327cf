#pragma once
// The running program: its windows in their start-up order and the study modes
// plugged into the main window. Used by main(), by the start-up measurements (so
// that they measure what the user starts) and by tests with test doubles.
//
// The main window is built and shown first; the secondary windows and the study
// modes, which nothing shows at start-up, are made right after its first paint.
#include "app/StartupWindows.h"
#include "platform/audio/AudioEngine.h"
#include "record/RecordStore.h"
#include "shell/Services.h"
#include "shell/movies/PlayerFactory.h"

#include <QObject>
#include <QString>
#include <memory>

class Tfrm_Main;

// Application-wide settings made once, right after the QApplication exists.
void setUpApplication();

// The real services of a run of the program in exeDir (its data folder found from there).
struct ProgramServices
{
    explicit ProgramServices(const QString &exeDir);

    MessageBoxDialogs dialogs;
    platform::AudioEngine audio;
    PlayerFactory movies{&audio};
    DesktopPrograms programs;
    ClockRandom random;
    DataPaths paths;
    // The child's record, with the per-user writes; what went wrong opening it is
    // shown once the main window is up (showRecordMessage).
    std::unique_ptr<RecordStore> record;
    Services services;

    void showRecordMessage();
};

class Program : public QObject
{
    Q_OBJECT
public:
    explicit Program(Services &services);

    Tfrm_Main &main() const { return m_windows.main(); }

    // Makes the secondary windows and plugs in the study modes; runs once, by
    // itself after the main window's first paint (or a second after start-up).
    void finishStartup();
    bool startupFinished() const { return m_finished; }

signals:
    void startupDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StartupWindows m_windows;
    bool m_finished{false};
};
