#include "app/Program.h"

#include "app/CommandLine.h"
#include "drills/InstallDrills.h"
#include "exams/InstallExams.h"
#include "learning/InstallLearning.h"
#include "shell/Fonts.h"
#include "shell/ProgramStyle.h"
#include "shell/U_Main.h"
#include "topics/Topics.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QTimer>

#include <utility>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kelvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvano"));
    QApplication::setApplicationVersion(versionText().section(QLatin1Char(' '), 1).trimmed());
    // The desktop entry: the window belongs to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvano.Kelvano"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelvano.svg")));
    QApplication::setStyle(new ProgramStyle);
    // Text falls back on CJK faces that carry no hints; auto-hinting them costs the
    // start-up dearly and shows no difference (the program's own faces do the same).
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    useMainlandFaces();
}

ProgramServices::ProgramServices(const QString &exeDir)
    : paths(DataPaths::forProgram(exeDir)),
      record(RecordStore::openFor(paths)), services{dialogs, audio, movies, programs,
                                                    random,  paths, *record}
{
}

void ProgramServices::showRecordMessage()
{
    if (!record->message().isEmpty())
        dialogs.information(QStringLiteral("学习记录"), record->message());
}

Program::Program(Services &services) : m_windows(services, false)
{
    main().installEventFilter(this);
    QTimer::singleShot(1000, this, &Program::finishStartup);
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == &main()) {
        main().removeEventFilter(this);
        // Queued: the paint goes to the screen first.
        QMetaObject::invokeMethod(this, &Program::finishStartup, Qt::QueuedConnection);
    }
    return false;
}

void Program::finishStartup()
{
    if (std::exchange(m_finished, true))
        return;
    main().removeEventFilter(this);
    m_windows.createSecondaryWindows();
    installLearning(main());
    installDrills(main());
    installTopics(main());
    installExams(main());
    emit startupDone();
}
