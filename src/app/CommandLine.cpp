/*
 * Turns the argument list into one action: help or version when either flag stands anywhere,
 * otherwise a run with an optional screenshot file, or an error whose message ends in the usage
 * line. Because help and version are checked first, the same parse gives the same answer for them
 * before and after Qt has taken out its own options. The help text begins with the usage line, and
 * the version text carries the build's version.
 */
#include "app/CommandLine.h"

#ifndef KELVANO_VERSION
// Used when the build defines no version, so versionText gives "kelvano 0".
#define KELVANO_VERSION "0"
#endif

CommandLine parseCommandLine(const QStringList &args)
{
    CommandLine line;
    // Marks the result as an error with the message "kelvano: <what>; <usage>" and returns it, so
    // each refusal leaves the parser in one statement.
    const auto refuse = [&line](const QString &what) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("kelvano: %1; %2").arg(what, usageLine());
        return line;
    };
    // Help and version win wherever they stand, so that they work before Qt has
    // taken out its own options.
    for (const QString &arg : args) {
        // Checked before any option is judged, so "--screenshot -h" gives Help and not a
        // screenshot named "-h".
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return CommandLine{CommandLine::Action::Help, {}, {}};
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            return CommandLine{CommandLine::Action::Version, {}, {}};
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--screenshot")) {
            // The file name is the next argument, and i moves past it so it is not judged as an
            // argument of its own; a name starting with "-" is taken as it stands.
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return refuse(QStringLiteral("--screenshot needs a file name"));
            line.screenshot = args[++i];
        } else if (arg.startsWith(QLatin1String("--screenshot="))) {
            // 13 is the length of "--screenshot=", so "--screenshot=out.png" gives "out.png".
            line.screenshot = arg.mid(13);
            if (line.screenshot.isEmpty())
                return refuse(QStringLiteral("--screenshot needs a file name"));
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return refuse(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            return refuse(QStringLiteral("unexpected argument '%1'").arg(arg));
        }
    }
    // When --screenshot is given twice, the last file name wins.
    return line;
}

QString usageLine()
{
    return QStringLiteral("usage: kelvano [--help] [--version] [--screenshot FILE]");
}

QString helpText()
{
    return usageLine() + QStringLiteral(R"(

Kelvano 小学语文: lessons, new characters, drills, dictation, tests and word games
for the Chinese-language course of primary school, grades 1 to 6.

Options:
  -h, --help          show this help and end
  -v, --version       show the version and end
  --screenshot FILE   start, save a PNG picture of the main window once it is
                      ready, and end (status 0 when the picture was saved)
Qt's own options (-platform NAME, -style NAME, ...) are taken as well.

Content: the folder "Data" beside the program when there is one, otherwise the
installed data folder (share/kelvano/Data). The settings, the best times of the
matching game and the update marker are written into the data folder when it
can take them, otherwise into $XDG_DATA_HOME/kelvano (~/.local/share/kelvano).
)");
}

QString versionText()
{
    return QStringLiteral("kelvano " KELVANO_VERSION "\n");
}
