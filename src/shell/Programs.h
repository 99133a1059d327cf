#pragma once
// Outside programs and windows: the handwriting pad, the updater, the web page.
#include <QString>
#include <memory>

class PadLink;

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
    // Tell the window with this title something ("volume", "3"); it hears the last
    // message when it opens later. Nothing for windows that do not listen.
    virtual void sendTo(const QString &title, const QString &verb, const QString &argument) {}
};

// The program to run for a path in the data folder: the path itself where it can
// run here; a Windows program "X.exe" that cannot run here stands for a native
// program "X" beside it (its name matched without regard to case). Empty when
// there is neither.
QString runnableProgram(const QString &absolutePath);

// QProcess / QDesktopServices. The windows the program asks for by title are
// those of its own pad, reached through the pad's local socket; other processes
// are never ended.
class DesktopPrograms : public Programs
{
public:
    // serverName: the pad link's socket name (tests use one of their own).
    explicit DesktopPrograms(const QString &serverName = QString());
    ~DesktopPrograms() override;

    bool open(const QString &absolutePath) override;
    bool openUrl(const QString &url) override;
    bool windowExists(const QString &title) override;
    void postQuit(const QString &title) override;
    void sendTo(const QString &title, const QString &verb, const QString &argument) override;

    PadLink &padLink() const { return *m_pad; }

private:
    std::unique_ptr<PadLink> m_pad;
};
