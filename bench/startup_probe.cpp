// Whole-process start-up to the first painted main window, for timing from outside
// (e.g. farm-bench or hyperfine):
//
//   startup_probe empty              an empty Qt main window
//   startup_probe text               the same window showing one line of Chinese text
//                                    (the fixed cost of any window that draws text)
//   startup_probe kelvano [ROOT]     the program as it starts, on the data folder in ROOT
//   startup_probe ready [ROOT]       the same, until the rest of its start-up (the
//                                    windows and modes made after the first paint) is done
//
// Both end the process as soon as their main window has been painted once, without
// tearing anything down: what is timed is the start-up, not the exit.
#include "app/Program.h"
#include "shell/U_Main.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <unistd.h>

namespace {
class ExitOnPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    ExitOnPaint exitOnPaint;
    const bool ready = args.value(1) == QStringLiteral("ready");
    if (args.value(1) != QStringLiteral("kelvano") && !ready) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QMainWindow window;
        window.resize(1081, 728);
        if (args.value(1) == QStringLiteral("text"))
            window.setCentralWidget(new QLabel(QStringLiteral("小学语文 一年级上册"), &window));
        window.installEventFilter(&exitOnPaint);
        window.show();
        return app.exec();
    }
    setUpApplication();
    ProgramServices services(args.value(2, QCoreApplication::applicationDirPath()));
    Program program(services.services);
    services.dialogs.setParent(&program.main());
    if (ready)
        QObject::connect(&program, &Program::startupDone, [] {
            std::fflush(nullptr);
            _exit(0);
        });
    else
        program.main().installEventFilter(&exitOnPaint);
    program.main().show();
    return app.exec();
}
