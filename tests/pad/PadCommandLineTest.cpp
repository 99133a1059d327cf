// kelvano-pad's command line: help and version print and end without a window,
// anything unknown is refused with one line and exit status 2.
#include "pad/PadCommandLine.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using pad::PadCommandLine;
using Action = PadCommandLine::Action;

TEST(PadCommandLine, ParsesLikeTheProgram)
{
    struct Case
    {
        QStringList args;
        Action action;
        QString file;
        QString character{};
    } cases[] = {
        {{}, Action::Run, {}},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"-v"}, Action::Version, {}},
        {{"--bogus", "--help"}, Action::Help, {}},
        {{"--recognize", "a.json"}, Action::Recognize, "a.json"},
        {{"--recognize"}, Action::Error, {}},
        {{"--recognize", ""}, Action::Error, {}},
        {{"--bogus"}, Action::Error, {}},
        {{"file.json"}, Action::Error, {}},
        {{"--check", "木", "a.json"}, Action::Check, "a.json", "木"},
        {{"--check", "𠀀", "a.json"}, Action::Check, "a.json", "𠀀"}, // beyond the BMP
        {{"--check", "木"}, Action::Error, {}},
        {{"--check"}, Action::Error, {}},
        {{"--check", "木", ""}, Action::Error, {}},
        {{"--check", "", "a.json"}, Action::Error, {}},
        {{"--check", "木林", "a.json"}, Action::Error, {}},
        {{"--check", "木", "a.json", "b.json"}, Action::Error, {}},
    };
    for (const auto &c : cases) {
        const PadCommandLine line = pad::parsePadCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.file, c.file) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.character, c.character) << c.args.join(' ').toStdString();
        if (c.action == Action::Error) {
            EXPECT_TRUE(line.error.startsWith(QStringLiteral("kelvano-pad: ")));
            EXPECT_TRUE(line.error.endsWith(pad::padUsageLine()));
            EXPECT_FALSE(line.error.contains('\n'));
        }
    }
}

TEST(PadCommandLine, TheProgramAnswersWithoutAWindow)
{
    const QString program = QStringLiteral(KELVANO_BINARY_DIR "/bin/kelvano-pad");
    struct Case
    {
        QString arg;
        int status;
        QByteArray out; // the start of the standard output
        QByteArray err; // the start of the error output
        int errLines;
    } cases[] = {
        {"--help", 0, "usage: kelvano-pad [--help]", "", 0},
        {"--version", 0, "kelvano-pad ", "", 0},
        {"--bogus", 2, "", "kelvano-pad: unknown option '--bogus'; usage: kelvano-pad", 1},
        {"--check", 2, "", "kelvano-pad: --check needs a character and a file name; usage:", 1},
    };
    for (const auto &c : cases) {
        QProcess run;
        run.start(program, {c.arg});
        // The window would stay open: the run ends on its own or the case fails.
        ASSERT_TRUE(run.waitForFinished(10000)) << c.arg.toStdString();
        const QByteArray out = run.readAllStandardOutput();
        const QByteArray err = run.readAllStandardError();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), c.status) << c.arg.toStdString();
        EXPECT_TRUE(out.startsWith(c.out)) << c.arg.toStdString() << ": " << out.toStdString();
        EXPECT_EQ(out.isEmpty(), c.out.isEmpty()) << c.arg.toStdString();
        // Qt may add warnings of its own (no runtime folder); the program says one line.
        int own = 0;
        for (const QByteArray &l : err.split('\n'))
            if (l.startsWith("kelvano-pad")) {
                ++own;
                EXPECT_TRUE(l.startsWith(c.err)) << l.toStdString();
            }
        EXPECT_EQ(own, c.errLines) << err.toStdString();
    }
}

} // namespace
