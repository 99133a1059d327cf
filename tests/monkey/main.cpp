// The monkey: the whole program, as it starts for a user, driven offscreen by a
// seeded stream of random real events (Monkey.h). A failure (a crash, a sanitizer
// report, an action slower than the limit, a stuck state) prints the seed, the
// line that replays it and the last 50 actions.
//
//   monkey [--data sample|DATA_FOLDER] [--seed N] [--actions N] [--slow-ms N]
//          [--walk session]
//
// --data: "sample" (the default) is the small data folder the tests share;
// otherwise the data folder "Data" or the folder that holds it (the demo pack).
// --walk session: the written walk of a long session (Walk.h) comes first.
// The environment variables KELVANO_MONKEY_SEED and KELVANO_MONKEY_ACTIONS take
// the place of --seed and --actions, so that a test's run replays another seed;
// KELVANO_MONKEY_TRACE=1 prints every action as it runs.
// Exit status 77 (skipped) when the data folder given does not exist.
#include "ActionLog.h"
#include "Monkey.h"
#include "MonkeyServices.h"
#include "Walk.h"

#include "app/Program.h"
#include "shell/U_Main.h"
#include "support/FixtureBuilder.h"
#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHashSeed>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Options
{
    QString data{QStringLiteral("sample")};
    unsigned seed{1};
    long actions{1000};
    qint64 slowMs{1000};
    QString walk; // "session": the walk of Walk.h first
};

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &name = args.at(i), &value = args.at(i + 1);
        if (name == QStringLiteral("--data"))
            o.data = value;
        else if (name == QStringLiteral("--seed"))
            o.seed = value.toUInt();
        else if (name == QStringLiteral("--actions"))
            o.actions = value.toLong();
        else if (name == QStringLiteral("--walk"))
            o.walk = value;
        else if (name == QStringLiteral("--slow-ms"))
            o.slowMs = value.toLongLong();
    }
    if (qEnvironmentVariableIsSet("KELVANO_MONKEY_SEED"))
        o.seed = qEnvironmentVariable("KELVANO_MONKEY_SEED").toUInt();
    if (qEnvironmentVariableIsSet("KELVANO_MONKEY_ACTIONS"))
        o.actions = qEnvironmentVariable("KELVANO_MONKEY_ACTIONS").toLong();
    return o;
}

// The folder that holds "Data"; empty when there is none.
QString dataRoot(const QString &data, const QString &scratch)
{
    if (data == QStringLiteral("sample")) {
        FixtureBuilder fixture(scratch + QStringLiteral("/sample"));
        writeSampleData(fixture);
        return fixture.root();
    }
    const QFileInfo given(data);
    const QString root = given.fileName().compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0
                             ? given.absolutePath()
                             : given.absoluteFilePath();
    return QFileInfo::exists(root + QStringLiteral("/Data/xml/unit.xml")) ? root : QString();
}

} // namespace

// The offscreen platform's notes on what it cannot do, and QTest's on points
// outside a window's frame, say nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")) ||
        message.contains(QStringLiteral("occurs outside target window")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    // The same hashes in every run, so that a seed replays.
    QHashSeed::setDeterministicGlobalSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    const Options options = parse(QCoreApplication::arguments());
    QTemporaryDir scratch;
    const QString root = dataRoot(options.data, scratch.path());
    if (root.isEmpty()) {
        std::printf("SKIPPED: no data folder at %s\n", qPrintable(options.data));
        return 77;
    }
    QString replay = QCoreApplication::applicationFilePath() + QStringLiteral(" --data ") +
                     options.data +
                     QStringLiteral(" --seed %1 --actions %2 --slow-ms %3")
                         .arg(options.seed)
                         .arg(options.actions)
                         .arg(options.slowMs);
    if (!options.walk.isEmpty())
        replay += QStringLiteral(" --walk ") + options.walk;
    monkey::ActionLog::setReplay(replay);
    monkey::ActionLog::setTrace(qEnvironmentVariableIsSet("KELVANO_MONKEY_TRACE"));
    monkey::ActionLog::installCrashReports(60);

    // The monkey first: from now on no timer fires from the clock.
    monkey::Monkey monkey(options.seed, options.actions, options.slowMs);
    monkey::MonkeyServices services(root, scratch.path() + QStringLiteral("/user"), options.seed,
                                    [&monkey](int n) { return monkey.draw(n); });
    auto program = std::make_unique<Program>(services.services);
    program->main().resize(1081, 728);
    program->main().show();
    for (int i = 0; i < 100 && !program->startupFinished(); ++i)
        QCoreApplication::processEvents();
    program->finishStartup(); // nothing when the first paint did it

    if (options.walk == QStringLiteral("session"))
        monkey.setWalk(monkey::sessionWalk(),
                       [&services](bool yes) { services.dialogs.forced.append(yes); });
    monkey.start(program->main());
    const int status = app.exec();
    program.reset();
    const monkey::Figures &f = monkey.figures();
    QStringList seen(f.seen.begin(), f.seen.end());
    seen.sort();
    std::printf("monkey: seed %u on %s: %ld actions, %d boxes answered, slowest %lld ms (%s), "
                "at most %d actions one inside another\n"
                "monkey: windows reached: %s\n",
                options.seed, qPrintable(options.data), f.actions, services.dialogs.boxes,
                f.slowestMs, qPrintable(f.slowest), f.deepest,
                qPrintable(seen.join(QLatin1Char(' '))));
    return status;
}
