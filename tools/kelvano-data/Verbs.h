#pragma once
// The verbs of kelvano-data. Each verb lives in its own file and registers
// itself with a static Verb object; main() dispatches on the first argument.
#include <QStringList>
#include <QTextStream>
#include <functional>

struct VerbContext
{
    QStringList args; // the arguments after the verb
    QTextStream &out; // UTF-8 standard output
    QTextStream &err; // standard error
};

using VerbFunction = std::function<int(VerbContext &)>;

struct Verb
{
    Verb(const char *name, const char *usage, VerbFunction run);
};

// Prints "usage: kelvano-data <verb> <usage>" to err and returns 2.
int usageError(VerbContext &ctx, const char *verb);
