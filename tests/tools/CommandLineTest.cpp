// The command lines of kelvano and kelvano-data, run as programs: help, version,
// and one-line refusals with exit status 2.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A status of −1 stands for a run that timed out or did not exit normally.
struct Outcome
{
    int status{-1};
    QString out;
    QString err;
};

Outcome run(const char *program, const QStringList &args)
{
    QProcess p;
    // Qt warns on standard error where the runtime folder is not set.
    static const QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // KELVANO_BINARY_DIR is a macro supplied at compile time, and the programs are looked up in
    // its bin folder.
    p.setProgram(QStringLiteral(KELVANO_BINARY_DIR "/bin/") + QLatin1String(program));
    p.setArguments(args);
    p.start();
    // A timed-out run yields the default Outcome, with status −1 and both texts empty.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

struct Case
{
    const char *name;
    const char *program;
    QStringList args;
    int status;
    // An empty expectation passes every output, because every text contains "".
    const char *out; // expected in standard output ("" for none)
    const char *err; // expected in standard error, which is then one line ("" for nothing)
};

class CommandLine : public ::testing::TestWithParam<Case>
{
};

// The status check prints standard error on failure, since that is where a refusal explains
// itself.
TEST_P(CommandLine, AnswersOrRefusesInOneLine)
{
    const Case &c = GetParam();
    const Outcome r = run(c.program, c.args);
    EXPECT_EQ(r.status, c.status) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.out))) << r.out.toStdString();
    if (*c.err) {
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        // Exactly one newline means the refusal is a single line ending in its newline.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        // A refusal prints nothing on standard output.
        EXPECT_TRUE(r.out.isEmpty());
    } else {
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

// Each instance is named by Case::name, so names must be unique and must be valid test-name
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLine,
    ::testing::Values(
        Case{"Help", "kelvano", {"--help"}, 0, "usage: kelvano [--help]", ""},
        Case{"HelpAmongQtOptions", "kelvano", {"-platform", "offscreen", "-h"}, 0, "Options:", ""},
        Case{"Version", "kelvano", {"--version"}, 0, "kelvano " KELVANO_VERSION "\n", ""},
        Case{"UnknownOption",
             "kelvano",
             {"-platform", "offscreen", "--fullscreen"},
             2,
             "",
             "kelvano: unknown option '--fullscreen'; usage: kelvano [--help]"},
        Case{"Argument", "kelvano", {"lesson1"}, 2, "", "unexpected argument 'lesson1'; usage:"},
        Case{"ScreenshotWithoutFile", "kelvano", {"--screenshot"}, 2, "", "needs a file name"},
        Case{"ToolHelp", "kelvano-data", {"--help"}, 0, "  check ", ""},
        Case{"ToolVersion", "kelvano-data", {"--version"}, 0, "kelvano-data " KELVANO_VERSION, ""},
        Case{"VerbHelp",
             "kelvano-data",
             {"help", "check"},
             0,
             "usage: kelvano-data check DATA_FOLDER | FILE.xml\n\nList what the program would miss",
             ""},
        Case{
            "NoVerb", "kelvano-data", {}, 2, "", "kelvano-data: no verb; usage: kelvano-data VERB"},
        Case{"UnknownVerb",
             "kelvano-data",
             {"frobnicate", "x"},
             2,
             "",
             "unknown verb 'frobnicate'; usage: kelvano-data VERB ARGS..."},
        Case{"HelpOfUnknownVerb",
             "kelvano-data",
             {"help", "frobnicate"},
             2,
             "",
             "no verb 'frobnicate'; usage: kelvano-data help VERB"},
        Case{"TooFewArguments",
             "kelvano-data",
             {"check"},
             2,
             "",
             "kelvano-data check: wrong arguments; usage: kelvano-data check DATA_FOLDER"},
        Case{"TooManyArguments",
             "kelvano-data",
             {"decode", "a", "b"},
             2,
             "",
             "usage: kelvano-data decode TEXT"},
        Case{"BadOption",
             "kelvano-data",
             {"swf-render", "a.swf", "--frames", "2"},
             2,
             "",
             "usage: kelvano-data swf-render FILE --frames N --out PNG"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every verb the help lists has its own help, and nothing in the list is left
// without a description.
TEST(CommandLine, EveryListedVerbIsDescribed)
{
    const Outcome list = run("kelvano-data", {QStringLiteral("--help")});
    ASSERT_EQ(list.status, 0);
    // This keeps the text after "Verbs:\n" up to the first blank line.
    const QString verbs =
        list.out.section(QStringLiteral("Verbs:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    // A row is two spaces, the verb, at least one space, then a description that starts with a
    // non-space character.
    static const QRegularExpression row(QStringLiteral("^  (\\S+) +(\\S.*)$"),
                                        QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = row.globalMatch(verbs); it.hasNext();)
        names << it.next().captured(1);
    // These six verbs must appear in the list; any other listed verb is checked below as well.
    for (const char *expected : {"build", "check", "fixture", "decode", "encode", "svg-render"})
        EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected;
    for (const QString &name : names) {
        const Outcome help = run("kelvano-data", {QStringLiteral("help"), name});
        EXPECT_EQ(help.status, 0) << name.toStdString();
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: kelvano-data ") + name))
            << help.out.toStdString();
        // usage, summary and at least one line of details
        EXPECT_GE(help.out.count(QLatin1Char('\n')), 5) << help.out.toStdString();
    }
}

TEST(CommandLine, ProgressOnlyOnATerminal)
{
    // Standard error is a pipe here: the check prints its result and no progress line.
    const Outcome r =
        run("kelvano-data", {QStringLiteral("check"), QStringLiteral("/nonexistent")});
    // Status 1 reports a result, as for a missing folder, unlike status 2, which the refusals
    // above use.
    EXPECT_EQ(r.status, 1);
    // The check passes only if standard error holds no carriage return.
    EXPECT_FALSE(r.err.contains(QLatin1Char('\r')));
    EXPECT_TRUE(r.out.contains(QStringLiteral("no such folder")));
}

} // namespace
