#pragma once
// The windows of a run, created in the order the program has always created
// them: the main window first, then the secondary windows.
#include "shell/Services.h"

#include <memory>

class Tfrm_Main;

class StartupWindows
{
public:
    // Creates every window and hands the secondary ones to the main window.
    explicit StartupWindows(Services &services);
    // Deletes the secondary windows still alive, then the main window.
    ~StartupWindows();

    Tfrm_Main &main() const { return *m_main; }

private:
    std::unique_ptr<Tfrm_Main> m_main;
};
