// kelvano-data: the content tool (inspect, check, encode, build data folders).
#include "Verbs.h"

#include <QApplication>
#include <cstdio>
#include <unistd.h>

#ifndef KELVANO_VERSION
#define KELVANO_VERSION "0"
#endif

namespace {

const char *const usage = "usage: kelvano-data VERB ARGS... (kelvano-data --help lists the verbs)";

// The verb list comes from verbTable() in table order, with each name padded to 12 columns so the
// summaries line up.
void printHelp(QTextStream &out)
{
    out << "usage: kelvano-data VERB ARGS...\n"
           "       kelvano-data help VERB | --help | --version\n\n"
           "The content tool of Kelvano: look into, check, encode and build data folders.\n\n"
           "Verbs:\n";
    for (const VerbRow &row : verbTable())
        out << "  " << QString::fromUtf8(row.name).leftJustified(12) << ' ' << row.summary << '\n';
    out << "\n\"kelvano-data help VERB\" describes a verb and its arguments. Exit status: 0 done,\n"
           "1 the verb found a problem, 2 wrong verb or arguments.\n";
}

void printVerbHelp(QTextStream &out, const VerbRow &row)
{
    // The summary's first letter is capitalised and a full stop is added, so "checks a folder"
    // prints as "Checks a folder.".
    out << "usage: kelvano-data " << row.name << ' ' << row.usage << "\n\n"
        << QString::fromUtf8(row.summary).left(1).toUpper() << QString::fromUtf8(row.summary).mid(1)
        << ".\n\n"
        << row.details << '\n';
}

// A progress line on the terminal, redrawn in place; a line break once the verb ends.
struct TerminalProgress
{
    // Holds a reference to the error stream. In main it is declared after that stream, so it is
    // destroyed first and its closing line break still has a stream to go to.
    explicit TerminalProgress(QTextStream &err) : err(err) {}
    ~TerminalProgress()
    {
        if (shown)
            err << '\n' << Qt::flush;
    }
    void operator()(const QString &what, int done, int total)
    {
        // A total of zero counts as finished (100). For example, 3 of 13 gives 300 / 13 = 23
        // percent.
        const int percent = total > 0 ? done * 100 / total : 100;
        // The carriage return redraws the line in place. The escape sequence clears the rest of
        // the line, so a shorter line leaves no old characters behind.
        err << '\r' << what << ' ' << done << '/' << total << " (" << percent << "%)\x1b[K"
            << Qt::flush;
        shown = true;
    }
    QTextStream &err;
    bool shown{false};
};

} // namespace

// Verbs call this when their arguments are wrong. It prints the verb's usage, or nothing after the
// verb name when the verb is unknown, and returns 2, the exit status for wrong arguments.
int usageError(VerbContext &ctx, const char *verb)
{
    const VerbRow *row = findVerb(QString::fromUtf8(verb));
    ctx.err << "kelvano-data " << verb << ": wrong arguments; usage: kelvano-data " << verb << ' '
            << (row ? row->usage : "") << Qt::endl;
    return 2;
}

int main(int argc, char **argv)
{
    // Rendering verbs and the paper engine need a widget application; it runs offscreen unless told
    // otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QStringList args = app.arguments().mid(1);
    const QString first = args.value(0);
    // "help" on its own acts like --help. With a verb after it, it is handled below.
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        (first == QLatin1String("help") && args.size() == 1)) {
        printHelp(out);
        return 0;
    }
    if (first == QLatin1String("--version")) {
        out << "kelvano-data " KELVANO_VERSION "\n";
        return 0;
    }
    if (first == QLatin1String("help")) {
        const VerbRow *row = findVerb(args.value(1));
        // "help" followed by more than one word is an error, even if the first word is a verb.
        if (!row || args.size() != 2) {
            err << "kelvano-data help: no verb '" << args.mid(1).join(QLatin1Char(' '))
                << "'; usage: kelvano-data help VERB (kelvano-data --help lists the verbs)\n";
            return 2;
        }
        printVerbHelp(out, *row);
        return 0;
    }
    const VerbRow *row = findVerb(first);
    if (!row) {
        if (first.isEmpty())
            err << "kelvano-data: no verb; " << usage << '\n';
        else
            err << "kelvano-data: unknown verb '" << first << "'; " << usage << '\n';
        return 2;
    }
    // Drops the verb name so the verb sees only its own arguments.
    args.removeFirst();
    VerbContext ctx{args, out, err};
    TerminalProgress terminal(err);
    // Progress is shown only when stderr is a terminal. This keeps carriage-return redraws out of
    // redirected logs.
    if (isatty(STDERR_FILENO))
        ctx.progress = std::ref(terminal);
    const int rc = row->run(ctx);
    out.flush();
    err.flush();
    return rc;
}
