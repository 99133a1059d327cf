// Kelvano: the program. Builds the services and the windows and runs.
#include "app/CommandLine.h"
#include "app/Program.h"
#include "shell/U_Main.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

QStringList rawArguments(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Help and version, or a refusal; -1 for a run.
int answer(const CommandLine &line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(helpText().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(versionText().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", line.error.toUtf8().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

// Saves the main window once the start-up is done (and the first lesson shown), then ends.
void takeScreenshot(Program &program, DataPaths &paths, const QString &file)
{
    QObject::connect(&program, &Program::startupDone, &program, [&program, &paths, file] {
        QTimer::singleShot(500, &program, [&program, &paths, file] {
            const bool saved = program.main().grab().save(file, "PNG");
            std::fprintf(saved ? stdout : stderr, "kelvano: data folder %s; %s %s\n",
                         paths.resolve(QStringLiteral("Data")).toUtf8().constData(),
                         saved ? "screenshot saved to" : "could not save",
                         file.toUtf8().constData());
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Help and version need no display: answered before the application object
    // (whose own options are not taken out yet, so nothing else is judged here).
    if (const CommandLine early = parseCommandLine(rawArguments(argc, argv));
        early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version)
        return answer(early);
    QApplication app(argc, argv);
    const CommandLine line = parseCommandLine(app.arguments().mid(1));
    if (const int status = answer(line); status >= 0)
        return status;
    setUpApplication();
    ProgramServices services(QCoreApplication::applicationDirPath());
    Program program(services.services);
    services.dialogs.setParent(&program.main());
    if (line.screenshot.isEmpty()) {
        QObject::connect(
            &program, &Program::startupDone, &program,
            [&services] { services.showRecordMessage(); }, Qt::QueuedConnection);
        program.main().showMaximized();
    } else {
        takeScreenshot(program, services.paths, line.screenshot);
        program.main().resize(1081, 728);
        program.main().show();
    }
    return app.exec();
}
