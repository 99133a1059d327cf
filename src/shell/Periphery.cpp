/*
 * Starts, raises and closes the handwriting pad through Programs, reads and writes its start
 * setting in the settings file, and writes the updater's marker file. Each file path comes from
 * DataPaths.
 */
#include "shell/Periphery.h"

#include "platform/ini/IniFile.h"
#include "shell/PadProtocol.h"
#include "shell/Services.h"

#include <QSaveFile>

namespace {
const QString section = QStringLiteral("SoftBoot");
const QString key = QStringLiteral("Use_HandWrite");
} // namespace

bool startHandPad(Services &services)
{
    // One pad at a time: a running pad comes to the front instead.
    if (services.programs.windowExists(padlink::windowTitle)) {
        // This counts as success: the running pad is only asked to come forward, and no second
        // copy is started.
        services.programs.sendTo(padlink::windowTitle, QStringLiteral("raise"), QString());
        return true;
    }
    const QString path = services.paths.resolve(handPadProgram);
    return !path.isEmpty() && services.programs.open(path);
}

void closeHandPad(Programs &programs)
{
    if (programs.windowExists(padlink::windowTitle))
        programs.postQuit(padlink::windowTitle);
}

QString readHandSetting(const DataPaths &paths)
{
    const QString path = paths.readPath(settingsFile);
    // With no readable settings file the result is "-1", the same value the read default gives for
    // a missing key.
    if (path.isEmpty())
        return QStringLiteral("-1");
    return platform::IniFile(path).read(section, key, QStringLiteral("-1"));
}

bool writeHandSetting(const DataPaths &paths, const QString &value)
{
    const QString path = paths.writePath(settingsFile);
    return !path.isEmpty() && platform::IniFile(path).write(section, key, value);
}

bool writeNewsFile(const DataPaths &paths, const QStringList &lines)
{
    const QString path = paths.writePath(newsFile);
    if (path.isEmpty())
        return false;
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // the old marker in place. Lines end in CRLF.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : lines)
        file.write(line.toUtf8() + "\r\n");
    return file.commit();
}
