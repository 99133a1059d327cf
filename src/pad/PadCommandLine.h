#pragma once
// kelvano-pad's command line, answered like kelvano's and kelvano-data's: --help
// and --version print and end before any window is made; --recognize FILE reads one
// written character; --check CHAR FILE checks it stroke by stroke as CHAR; anything
// else is refused with one line, exit status 2.
#include "pad/Strokes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pad {

struct PadCommandLine
{
    enum class Action { Run, Recognize, Check, Help, Version, Error };
    Action action{Action::Run};
    QString file;      // with Recognize and Check
    QString character; // with Check: one character
    QString error;     // with Error: one line, ending in the usage
};

// args: the arguments after the program name.
PadCommandLine parsePadCommandLine(const QStringList &args);

QString padUsageLine();
QString padHelpText();
QString padVersionText();

// What --check prints: the strokes drawn, judged one after another as the
// character with these medians, and the character's verdict, as JSON. Stroke
// numbers count from 1; null where there is none.
QByteArray checkReport(const QString &character, const Strokes &medians, const Strokes &drawn);

} // namespace pad
