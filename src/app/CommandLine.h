#pragma once
// The program's command line: --help and --version (answered before any window or
// display is needed), --screenshot FILE (start, save a picture of the main window
// once the start-up is done, and end; for package checks and documentation).
// Anything else is refused with one line naming the usage, exit status 2.
#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Action { Run, Help, Version, Error };
    Action action{Action::Run};
    QString screenshot; // with Run: the PNG to save, empty for a normal run
    QString error;      // with Error: one line, ending in the usage
};

// args: the arguments after the program name (Qt's own options such as
// "-platform offscreen" already taken out by the application object, or not yet:
// help and version are found among them either way).
CommandLine parseCommandLine(const QStringList &args);

QString usageLine();
QString helpText();
QString versionText();
