#pragma once
// The running program: the real services, its windows in their start-up order
// and the study modes plugged into the main window. Used by main() and by the
// start-up measurements, so that they measure what the user starts.
#include "platform/audio/AudioEngine.h"
#include "shell/Services.h"
#include "shell/StartupWindows.h"
#include "shell/movies/PlayerFactory.h"

#include <QString>

class Tfrm_Main;

// Application-wide settings made once, right after the QApplication exists.
void setUpApplication();

class Program
{
public:
    // root: the folder that holds the data folder "Data".
    explicit Program(const QString &root);

    Tfrm_Main &main() const { return m_windows.main(); }

private:
    MessageBoxDialogs m_dialogs;
    platform::AudioEngine m_audio;
    PlayerFactory m_movies{&m_audio};
    DesktopPrograms m_programs;
    ClockRandom m_random;
    DataPaths m_paths;
    Services m_services;
    StartupWindows m_windows;
};
