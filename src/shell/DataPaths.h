#pragma once
// The data folder beside the executable. Paths are written as the data files and
// the program write them (relative, backslashes, "Data" or "DATA"); each part is
// matched without regard to case on a case-sensitive file system.
//
// The program writes three files of its own (settings, best times, update marker).
// This class alone decides where they go: into the data folder while it can take
// them, else (an installed, read-only copy) into the user's folder
// ($XDG_DATA_HOME/kelvano) under the same relative names; once the user has a
// copy of a file, it is the one read and written.
#include <QString>
#include <QStringList>

class DataPaths
{
public:
    // The files the program writes, relative to the root.
    static inline const QString settingsFile = QStringLiteral("Data\\systxt\\MySet.ini");
    static inline const QString bestTimesFile = QStringLiteral("Data\\systxt\\MyGame.ini");
    static inline const QString updateMarkerFile = QStringLiteral("Data\\news.txt");
    static QStringList writtenFiles() { return {settingsFile, bestTimesFile, updateMarkerFile}; }

    // root: the folder that holds "Data" (normally the executable's folder).
    // userRoot: the user's folder for the written files; empty: $XDG_DATA_HOME/kelvano.
    // dataWritable: false for an installed data folder, which is never written
    // (even by a user whose rights would allow it).
    explicit DataPaths(QString root, QString userRoot = QString(), bool dataWritable = true);

    // The data folder of the program in exeDir: "Data" beside the executable when it
    // is there (the original layout, portable use); otherwise the installed data
    // folder (share/kelvano beside the executable's bin folder), read-only; else
    // exeDir, so that the program reports its content missing.
    static DataPaths forProgram(const QString &exeDir);

    const QString &root() const { return m_root; }
    const QString &userRoot() const { return m_userRoot; }
    bool dataWritable() const { return m_dataWritable; }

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

    // Where to read one of the program's own files: the user's copy when there is
    // one, else the data folder's (which may not exist: the reader's defaults hold).
    QString readPath(const QString &relative) const;
    // Where to write it: the user's copy when there is one or when the data folder
    // cannot take the file, else the data folder's. A new user's copy starts as a
    // copy of the data folder's file, so that the values not written now are kept.
    // Empty for a path that would leave the root.
    QString writePath(const QString &relative) const;

private:
    QString userCopy(const QString &relative) const;
    bool dataCanTake(const QString &path) const;

    QString m_root;
    QString m_userRoot;
    bool m_dataWritable{true};
};
