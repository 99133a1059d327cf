#pragma once
// The windows of a run, created in the order the program has always created
// them: the main window first, then the secondary windows.
#include "shell/Services.h"

#include <memory>

class Tfrm_Main;

class StartupWindows
{
public:
    // Creates the main window and, unless told to wait, the secondary windows,
    // which it hands to the main window.
    explicit StartupWindows(Services &services, bool secondaryNow = true);
    // Creates the secondary windows, in their order, and the main window's hidden
    // memo; once only.
    void createSecondaryWindows();
    // Deletes the secondary windows still alive, then the main window.
    ~StartupWindows();

    Tfrm_Main &main() const { return *m_main; }

private:
    std::unique_ptr<Tfrm_Main> m_main;
    bool m_secondaryCreated{false};
};
