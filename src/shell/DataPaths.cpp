// Relative data paths with backslashes, matched part by part without regard to case.
#include "shell/DataPaths.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace

DataPaths::DataPaths(QString root) : m_root(std::move(root))
{
    while (m_root.size() > 1 && m_root.endsWith(QLatin1Char('/')))
        m_root.chop(1);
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
