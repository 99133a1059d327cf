#pragma once
// kelvano-pad's command line, answered like kelvano's and kelvano-data's: --help
// and --version print and end before any window is made; --recognize FILE reads one
// written character; anything else is refused with one line, exit status 2.
#include <QString>
#include <QStringList>

namespace pad {

struct PadCommandLine
{
    enum class Action { Run, Recognize, Help, Version, Error };
    Action action{Action::Run};
    QString file;  // with Recognize
    QString error; // with Error: one line, ending in the usage
};

// args: the arguments after the program name.
PadCommandLine parsePadCommandLine(const QStringList &args);

QString padUsageLine();
QString padHelpText();
QString padVersionText();

} // namespace pad
