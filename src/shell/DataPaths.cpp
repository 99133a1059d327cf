// Relative data paths with backslashes, matched part by part without regard to case.
#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The installed data folder relative to the installed executable's folder.
#ifndef KELVANO_INSTALLED_DATA
#define KELVANO_INSTALLED_DATA "../share/kelvano"
#endif

namespace {

// The parts of a relative path, or false when it would leave its folder (an
// absolute path, a drive letter, a ".." part).
bool relativeParts(const QString &path, QStringList *parts)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.startsWith(QLatin1Char('/')) || (p.size() >= 2 && p.at(1) == QLatin1Char(':')))
        return false;
    parts->clear();
    for (const QString &part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        if (part != QLatin1String("."))
            parts->append(part);
    }
    return true;
}

// The entry of folder named part, compared without case; part itself when the
// folder holds none (or holds it as written).
QString matchPart(const QString &folder, const QString &part, bool *found)
{
    if (QFileInfo::exists(folder + QLatin1Char('/') + part)) {
        *found = true;
        return part;
    }
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
            *found = true;
            return entry;
        }
    }
    *found = false;
    return part;
}

// Writable for this user, and marked writable: a folder or file whose mode gives no
// one the right to write is read-only for the program even when run by root.
bool writable(const QFileInfo &info)
{
    return info.isWritable() &&
           (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

DataPaths::DataPaths(QString root, QString userRoot, bool dataWritable)
    : m_root(withoutTrailingSlash(std::move(root))), m_userRoot(std::move(userRoot)),
      m_dataWritable(dataWritable)
{
    if (m_userRoot.isEmpty())
        m_userRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/kelvano");
    m_userRoot = withoutTrailingSlash(m_userRoot);
}

DataPaths DataPaths::forProgram(const QString &exeDir)
{
    const auto holdsData = [](const QString &root) {
        return QFileInfo(DataPaths(root).existing(QStringLiteral("Data"))).isDir();
    };
    if (holdsData(exeDir))
        return DataPaths(exeDir);
    const QString installed =
        QDir::cleanPath(exeDir + QLatin1Char('/') + QStringLiteral(KELVANO_INSTALLED_DATA));
    if (holdsData(installed))
        return DataPaths(installed, QString(), false);
    return DataPaths(exeDir);
}

QString DataPaths::resolve(const QString &relative) const
{
    QStringList parts;
    if (!relativeParts(relative, &parts))
        return QString();
    QString path = m_root.isEmpty() ? QStringLiteral(".") : m_root;
    bool searching = true;
    for (const QString &part : parts) {
        QString name = part;
        if (searching)
            name = matchPart(path, part, &searching);
        path += QLatin1Char('/') + name;
    }
    return path;
}

QString DataPaths::existing(const QString &relative) const
{
    const QString path = resolve(relative);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

QString DataPaths::inFolder(const QString &folder, const QString &name) const
{
    QStringList parts;
    if (name.trimmed().isEmpty() || !relativeParts(name, &parts) || parts.isEmpty())
        return QString();
    return resolve(folder + QLatin1Char('/') + name);
}

QString DataPaths::rootWithSeparator() const
{
    return m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
}

QString DataPaths::userCopy(const QString &relative) const
{
    return DataPaths(m_userRoot).resolve(relative);
}

bool DataPaths::dataCanTake(const QString &path) const
{
    if (!m_dataWritable || path.isEmpty())
        return false;
    QFileInfo file(path);
    if (file.exists() && !writable(file))
        return false;
    // The file is replaced through a new file in its folder (or the first folder
    // that exists, where the missing ones are made).
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    return folder.isDir() && writable(folder);
}

QString DataPaths::readPath(const QString &relative) const
{
    const QString user = userCopy(relative);
    if (!user.isEmpty() && QFileInfo(user).isFile())
        return user;
    return resolve(relative);
}

QString DataPaths::writePath(const QString &relative) const
{
    const QString data = resolve(relative);
    const QString user = userCopy(relative);
    if (data.isEmpty() || user.isEmpty())
        return QString();
    if (QFileInfo::exists(user))
        return user;
    if (dataCanTake(data))
        return data;
    if (QFileInfo(data).isFile()) {
        QDir().mkpath(QFileInfo(user).absolutePath());
        QFile::copy(data, user);
        // A copy keeps the read-only mode of the installed file.
        QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    }
    return user;
}
