/*
 * Decides which program a data-folder path stands for and starts it detached. It opens documents
 * and addresses through the desktop's handlers. It answers window questions through the pad link
 * it owns, which knows only connected pads, by their title.
 */
#include "shell/Programs.h"

#include "shell/PadLink.h"
#include "shell/PadProtocol.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

bool isWindowsProgram(const QString &path)
{
    return path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

bool runsHere(const QFileInfo &info)
{
#ifdef Q_OS_WIN
    return info.isFile() && info.isExecutable();
#else
    // Off Windows an .exe file is never run, even when it carries the execute bit.
    return info.isFile() && info.isExecutable() && !isWindowsProgram(info.fileName());
#endif
}

} // namespace

QString runnableProgram(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    if (runsHere(info))
        return info.absoluteFilePath();
    if (!isWindowsProgram(absolutePath))
        return QString();
    // The suffix was just checked, so dropping four characters leaves the bare name:
    // "HandWrite.exe" is matched against executables named "handwrite" in any letter case.
    const QString native = info.fileName().chopped(4);
    const QDir folder = info.absoluteDir();
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Executable))
        if (entry.fileName().compare(native, Qt::CaseInsensitive) == 0 && runsHere(entry))
            return entry.absoluteFilePath();
    return QString();
}

DesktopPrograms::DesktopPrograms(const QString &serverName)
    : m_pad(std::make_unique<PadLink>(serverName.isEmpty() ? padlink::serverName() : serverName))
{
}

DesktopPrograms::~DesktopPrograms() = default;

bool DesktopPrograms::open(const QString &absolutePath)
{
    const QString program = runnableProgram(absolutePath);
    // The program starts in its own folder, so relative paths it opens resolve beside it.
    if (!program.isEmpty())
        return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    // A document (a web page, a picture): its default program; a Windows program
    // that cannot run here is not handed to anything.
    const QFileInfo info(absolutePath);
    // Executables that did not qualify above are refused here too, so they are never handed to a
    // document handler.
    if (!info.isFile() || isWindowsProgram(absolutePath) || info.isExecutable())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool DesktopPrograms::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool DesktopPrograms::windowExists(const QString &title)
{
    // Any title without a connected pad gives false, whatever windows are actually on screen.
    return m_pad->connected(title);
}

void DesktopPrograms::postQuit(const QString &title)
{
    m_pad->send(title, QStringLiteral("quit"));
}

void DesktopPrograms::sendTo(const QString &title, const QString &verb, const QString &argument)
{
    m_pad->send(title, verb, argument);
}
