#pragma once
// The data folder beside the executable. Paths are written as the data files and
// the program write them (relative, backslashes, "Data" or "DATA"); each part is
// matched without regard to case on a case-sensitive file system.
#include <QString>

class DataPaths
{
public:
    // root: the folder that holds "Data" (normally the executable's folder).
    explicit DataPaths(QString root);

    const QString &root() const { return m_root; }

    // Absolute path of a relative path such as "Data\\xml\\unit.xml" or
    // "DATA\\sound\\mā.mp3". Existing parts are matched case-insensitively; parts
    // that do not exist are kept as written (so the result can name a file to
    // create). Never leaves the root: an absolute path or a ".." part gives an
    // empty string.
    QString resolve(const QString &relative) const;

    // Like resolve, but empty when the file does not exist.
    QString existing(const QString &relative) const;

    // Join a folder (relative, as for resolve) and a name read from a data file.
    // The name may not leave its folder: an absolute name or a ".." part gives an
    // empty string, as a missing file would.
    QString inFolder(const QString &folder, const QString &name) const;

    // The executable's folder with a trailing separator, as the program shows it.
    QString rootWithSeparator() const;

private:
    QString m_root;
};
