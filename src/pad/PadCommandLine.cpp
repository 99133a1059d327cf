#include "pad/PadCommandLine.h"

#ifndef KELVANO_VERSION
#define KELVANO_VERSION "0"
#endif

namespace pad {

PadCommandLine parsePadCommandLine(const QStringList &args)
{
    PadCommandLine line;
    const auto refuse = [&line](const QString &what) {
        line.action = PadCommandLine::Action::Error;
        line.error = QStringLiteral("kelvano-pad: %1; %2").arg(what, padUsageLine());
        return line;
    };
    for (const QString &arg : args) {
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return {PadCommandLine::Action::Help, {}, {}};
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            return {PadCommandLine::Action::Version, {}, {}};
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--recognize")) {
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return refuse(QStringLiteral("--recognize needs a file name"));
            line.action = PadCommandLine::Action::Recognize;
            line.file = args[++i];
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return refuse(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            return refuse(QStringLiteral("unexpected argument '%1'").arg(arg));
        }
    }
    return line;
}

QString padUsageLine()
{
    return QStringLiteral("usage: kelvano-pad [--help] [--version] [--recognize FILE]");
}

QString padHelpText()
{
    return padUsageLine() + QStringLiteral(R"(

The handwriting pad of Kelvano: the window "手写输入", where a character written with
the mouse or a pen is recognised and a chosen candidate is typed into the blank
that has the focus in Kelvano.

Options:
  -h, --help          show this help and end
  -v, --version       show the version and end
  --recognize FILE    read one written character (JSON: a list of strokes, each a
                      list of [x, y] points in a 1000 x 1000 box, y downwards, in
                      writing order), print the candidates, best first, one a line
Qt's own options (-platform NAME, ...) are taken as well.

Installed in the data folder as Data/hand/HandWrite; it reads the pack's
characters and stroke medians from that data folder.
)");
}

QString padVersionText()
{
    return QStringLiteral("kelvano-pad " KELVANO_VERSION "\n");
}

} // namespace pad
