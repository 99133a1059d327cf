#pragma once
// Outside programs and windows: the handwriting pad, the updater, the web page.
#include <QString>

class Programs
{
public:
    virtual ~Programs() = default;
    // Start a program or document with its default action, not waited for.
    // False when it could not be started (missing file, no handler).
    virtual bool open(const QString &absolutePath) = 0;
    // Open an address in the default browser.
    virtual bool openUrl(const QString &url) = 0;
    // Is there a top-level window with this exact title?
    virtual bool windowExists(const QString &title) = 0;
    // Ask the window with this title to quit; nothing when there is none.
    virtual void postQuit(const QString &title) = 0;
};

// QProcess / QDesktopServices. Programs it started are remembered, so that
// "the window titled X" can be closed on platforms without window lookup.
class DesktopPrograms : public Programs
{
public:
    bool open(const QString &absolutePath) override;
    bool openUrl(const QString &url) override;
    bool windowExists(const QString &title) override;
    void postQuit(const QString &title) override;
};
