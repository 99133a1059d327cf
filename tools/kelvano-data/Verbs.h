#pragma once
// The verbs of kelvano-data. Each verb is a function in its own file; its name,
// usage and description are one row of the verb table (VerbTable.cpp), which
// main() dispatches on and --help and "help VERB" print.
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <span>

struct VerbContext
{
    QStringList args; // the arguments after the verb
    QTextStream &out; // UTF-8 standard output
    QTextStream &err; // standard error
    // Reports how far a long verb is ("sounds", 120, 480): a line on the terminal
    // that is redrawn in place; nothing when standard error is not a terminal.
    std::function<void(const QString &what, int done, int total)> progress = [](auto &&...) {};
};

using VerbFunction = int (*)(VerbContext &);

struct VerbRow
{
    const char *name;
    const char *usage;   // the arguments, as in "kelvano-data NAME USAGE"
    const char *summary; // one line for the list of verbs
    const char *details; // what "help NAME" adds: the arguments and the result
    VerbFunction run;
};

// Every verb, in the order the help lists them.
std::span<const VerbRow> verbTable();
// The row of a verb, or null.
const VerbRow *findVerb(const QString &name);

// Prints "kelvano-data <verb>: wrong arguments; usage: kelvano-data <verb> <usage>"
// to err and returns 2.
int usageError(VerbContext &ctx, const char *verb);
