/*
 * Turns kelvano-pad's arguments into one action with its file and character, and holds the help,
 * usage and version texts. A first pass lets --help or --version anywhere win over every other
 * argument. A second pass reads the options that take values and refuses anything else.
 * checkReport runs drawn strokes through CharacterCheck and writes the judgements out as indented
 * JSON.
 */
#include "pad/PadCommandLine.h"

#include "pad/StrokeCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#ifndef KELVANO_VERSION
// Used only when the build does not define KELVANO_VERSION, so the version text always has a
// value.
#define KELVANO_VERSION "0"
#endif

namespace pad {

PadCommandLine parsePadCommandLine(const QStringList &args)
{
    PadCommandLine line;
    // Clearing line first stops an earlier option's file or character from reaching the error. The
    // message reads "kelvano-pad: <what>; <usage>".
    const auto refuse = [&line](const QString &what) {
        line = {};
        line.action = PadCommandLine::Action::Error;
        line.error = QStringLiteral("kelvano-pad: %1; %2").arg(what, padUsageLine());
        return line;
    };
    // Scanned before anything else, so "--check x --version" prints the version. Within one
    // argument, help is tested first.
    for (const QString &arg : args) {
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return {PadCommandLine::Action::Help, {}, {}, {}};
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            return {PadCommandLine::Action::Version, {}, {}, {}};
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // A later --recognize or --check overwrites the action and file. After "--check 字 a
        // --recognize b", the action is Recognize on b and the character 字 stays set.
        if (arg == QLatin1String("--recognize")) {
            // The next argument is taken as the file name whatever it looks like, even one
            // starting with '-'. Only a missing or empty one is refused.
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return refuse(QStringLiteral("--recognize needs a file name"));
            line.action = PadCommandLine::Action::Recognize;
            line.file = args[++i];
        } else if (arg == QLatin1String("--check")) {
            if (i + 2 >= args.size() || args[i + 2].isEmpty())
                return refuse(QStringLiteral("--check needs a character and a file name"));
            // Counting UCS-4 code points lets a character outside the BMP, stored as a surrogate
            // pair, count as one. An empty argument or two characters are refused.
            if (args[i + 1].toUcs4().size() != 1)
                return refuse(
                    QStringLiteral("--check takes one character, not '%1'").arg(args[i + 1]));
            line.action = PadCommandLine::Action::Check;
            line.character = args[++i];
            line.file = args[++i];
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return refuse(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            return refuse(QStringLiteral("unexpected argument '%1'").arg(arg));
        }
    }
    // With no arguments the action stays Run.
    return line;
}

QString padUsageLine()
{
    return QStringLiteral(
        "usage: kelvano-pad [--help] [--version] [--recognize FILE] [--check CHAR FILE]");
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
  --check CHAR FILE   check the strokes of FILE (as for --recognize) one after
                      another as the strokes of the character CHAR, and print
                      JSON: for each stroke drawn its verdict ("right", "wrong
                      order", "backwards", "unlike", "too small", "extra"),
                      whether it matched, the stroke expected and the stroke it
                      resembled (numbered from 1, null for none); the strokes
                      right at the first try, the misses per stroke and the
                      character's verdict ("right", "mistakes", "unfinished")
Qt's own options (-platform NAME, ...) are taken as well.

Installed in the data folder as Data/hand/HandWrite; it reads the pack's
characters and stroke medians from that data folder.
)");
}

QString padVersionText()
{
    // The macro joins the literal at compile time.
    return QStringLiteral("kelvano-pad " KELVANO_VERSION "\n");
}

QByteArray checkReport(const QString &character, const Strokes &medians, const Strokes &drawn)
{
    // A negative index, meaning none, becomes JSON null. Others count from 1, e.g. index 0 is
    // stroke 1.
    const auto number = [](int index) { return index < 0 ? QJsonValue() : QJsonValue(index + 1); };
    CharacterCheck check(medians);
    QJsonArray strokes;
    // Strokes go to the same CharacterCheck one at a time in drawing order, so each judgement is
    // made after the strokes before it.
    for (const Stroke &stroke : drawn) {
        const StrokeJudgement j = check.add(stroke);
        strokes.append(QJsonObject{{QStringLiteral("verdict"), verdictName(j.verdict)},
                                   {QStringLiteral("matched"), j.matched()},
                                   {QStringLiteral("expected"), number(j.expected)},
                                   {QStringLiteral("resembled"), number(j.resembled)}});
    }
    QJsonArray mistakes;
    for (int m : check.mistakes())
        mistakes.append(m);
    const QJsonObject report{{QStringLiteral("character"), character},
                             {QStringLiteral("stroke_count"), check.strokeCount()},
                             {QStringLiteral("strokes"), strokes},
                             {QStringLiteral("right_first_time"), check.rightFirstTime()},
                             {QStringLiteral("mistakes"), mistakes},
                             {QStringLiteral("extra"), check.extraStrokes()},
                             {QStringLiteral("verdict"), verdictName(check.verdict())}};
    // Indented output puts each key on its own line for anyone reading the report.
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

} // namespace pad
