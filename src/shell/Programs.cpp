#include "shell/Programs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QUrl>

namespace {
// Programs started by this run, by file name; used to find "the window" of a
// program we started when the platform has no window lookup.
QHash<QString, QPointer<QProcess>> &started()
{
    static QHash<QString, QPointer<QProcess>> table;
    return table;
}
} // namespace

bool DesktopPrograms::open(const QString &absolutePath)
{
    QFileInfo info(absolutePath);
    if (!info.exists() || !info.isFile())
        return false;
    if (info.isExecutable() && !absolutePath.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
        auto *process = new QProcess;
        process->setProgram(absolutePath);
        process->setWorkingDirectory(info.absolutePath());
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->start();
        if (!process->waitForStarted(2000)) {
            process->deleteLater();
            return false;
        }
        started().insert(info.fileName().toLower(), process);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

bool DesktopPrograms::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool DesktopPrograms::windowExists(const QString &title)
{
    Q_UNUSED(title);
    for (const auto &p : std::as_const(started()))
        if (p && p->state() == QProcess::Running)
            return true;
    return false;
}

void DesktopPrograms::postQuit(const QString &title)
{
    Q_UNUSED(title);
    for (const auto &p : std::as_const(started()))
        if (p && p->state() == QProcess::Running)
            p->terminate();
}
