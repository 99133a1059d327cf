// The files the program writes (settings, best times, update marker): into the data
// folder while it can take them, else into the user's folder, read back from there
// after a restart; where the program's data folder is found.
#include "platform/ini/IniFile.h"
#include "shell/DataPaths.h"
#include "shell/Periphery.h"
#include "support/FixtureBuilder.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::IniFile;

const QString writeMode = QStringLiteral("Use_HandWrite");

// Every folder and file under path made read-only (or writable again).
void setWritable(const QString &path, bool writable)
{
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList entries{path};
    while (it.hasNext())
        entries << it.next();
    for (const QString &entry : entries) {
        QFile::Permissions p = QFile::permissions(entry);
        const QFile::Permissions write =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(entry,
                              writable ? p | QFile::WriteOwner | QFile::WriteUser : p & ~write);
    }
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WrittenFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data folder as shipped: settings with the pad undecided, no best times yet.
        m_fb.file("Data/systxt/MySet.ini",
                  "[SoftBoot]\r\nUse_HandWrite=-1\r\n[Skin]\r\nName=1\r\n");
        m_fb.file("Data/xml/unit.xml");
        m_shipped = bytes(m_fb.path("Data/systxt/MySet.ini"));
    }
    void TearDown() override { setWritable(m_data.path(), true); }

    // A run of the program on the data folder (a new object: a restart).
    DataPaths run(bool dataWritable = true) const
    {
        return DataPaths(m_data.path(), m_user.path(), dataWritable);
    }
    QString read(const DataPaths &paths, const QString &file, const QString &section,
                 const QString &key) const
    {
        return IniFile(paths.readPath(file)).read(section, key, QStringLiteral("missing"));
    }
    bool write(const DataPaths &paths, const QString &file, const QString &section,
               const QString &key, const QString &value) const
    {
        return IniFile(paths.writePath(file)).write(section, key, value);
    }
    // What the program writes in one run: the pad setting and the marker through the
    // program's own writers, two best times as the matching game writes them.
    void writeOneRun(const DataPaths &paths) const
    {
        ASSERT_TRUE(writeHandSetting(paths, QStringLiteral("1")));
        ASSERT_TRUE(write(paths, DataPaths::bestTimesFile, QStringLiteral("ddp"),
                          QStringLiteral("time3"), QStringLiteral("42")));
        ASSERT_TRUE(write(paths, DataPaths::bestTimesFile, QStringLiteral("ddp"),
                          QStringLiteral("time5"), QStringLiteral("57")));
        ASSERT_TRUE(writeNewsFile(paths, {QStringLiteral("update")}));
    }
    void expectKept(const DataPaths &paths) const
    {
        EXPECT_EQ(readHandSetting(paths), QStringLiteral("1"));
        // The shipped value that was not written is still there.
        EXPECT_EQ(
            read(paths, DataPaths::settingsFile, QStringLiteral("Skin"), QStringLiteral("Name")),
            QStringLiteral("1"));
        EXPECT_EQ(
            read(paths, DataPaths::bestTimesFile, QStringLiteral("ddp"), QStringLiteral("time3")),
            QStringLiteral("42"));
        EXPECT_EQ(
            read(paths, DataPaths::bestTimesFile, QStringLiteral("ddp"), QStringLiteral("time5")),
            QStringLiteral("57"));
        EXPECT_EQ(bytes(paths.readPath(DataPaths::updateMarkerFile)), QByteArray("update\r\n"));
    }
    QString userFile(const char *relative) const
    {
        return m_user.path() + QLatin1Char('/') + QLatin1String(relative);
    }

    QTemporaryDir m_data;
    QTemporaryDir m_user;
    FixtureBuilder m_fb{m_data.path()};
    QByteArray m_shipped;
};

TEST_F(WrittenFiles, WritableDataFolderKeepsThemInPlace)
{
    writeOneRun(run());
    expectKept(run());
    EXPECT_TRUE(QFile::exists(m_fb.path("Data/systxt/MyGame.ini")));
    EXPECT_TRUE(QFile::exists(m_fb.path("Data/news.txt")));
    EXPECT_TRUE(QDir(m_user.path()).isEmpty());
}

TEST_F(WrittenFiles, ReadOnlyDataFolderKeepsEveryValueAcrossARestart)
{
    setWritable(m_data.path(), false);
    writeOneRun(run());
    expectKept(run());
    // Nothing of the data folder changed; the user's copies carry the same names.
    EXPECT_EQ(bytes(m_fb.path("Data/systxt/MySet.ini")), m_shipped);
    EXPECT_FALSE(QFile::exists(m_fb.path("Data/systxt/MyGame.ini")));
    EXPECT_FALSE(QFile::exists(m_fb.path("Data/news.txt")));
    EXPECT_TRUE(QFile::exists(userFile("Data/systxt/MySet.ini")));
    EXPECT_TRUE(QFile::exists(userFile("Data/systxt/MyGame.ini")));
    EXPECT_TRUE(QFile::exists(userFile("Data/news.txt")));
}

TEST_F(WrittenFiles, ReadOnlyFileInAWritableFolderIsLeftAlone)
{
    QFile::setPermissions(m_fb.path("Data/systxt/MySet.ini"), QFile::ReadOwner | QFile::ReadOther);
    writeOneRun(run());
    expectKept(run());
    EXPECT_EQ(bytes(m_fb.path("Data/systxt/MySet.ini")), m_shipped);
    EXPECT_TRUE(QFile::exists(userFile("Data/systxt/MySet.ini")));
    // The others still go where they always went.
    EXPECT_TRUE(QFile::exists(m_fb.path("Data/systxt/MyGame.ini")));
}

TEST_F(WrittenFiles, InstalledDataFolderIsNeverWritten)
{
    // Writable on the disk (as for root), but installed: the user's folder takes the writes.
    writeOneRun(run(false));
    expectKept(run(false));
    EXPECT_EQ(bytes(m_fb.path("Data/systxt/MySet.ini")), m_shipped);
    EXPECT_TRUE(QFile::exists(userFile("Data/systxt/MyGame.ini")));
}

TEST_F(WrittenFiles, TheUsersCopyWinsOnceItExists)
{
    writeOneRun(run(false));
    // The same user later runs a copy whose data folder is writable: the values of the
    // user's copy are read, and new values go there too, not into the data folder.
    expectKept(run());
    ASSERT_TRUE(write(run(), DataPaths::bestTimesFile, QStringLiteral("ddp"),
                      QStringLiteral("time3"), QStringLiteral("39")));
    EXPECT_EQ(
        read(run(false), DataPaths::bestTimesFile, QStringLiteral("ddp"), QStringLiteral("time3")),
        QStringLiteral("39"));
    EXPECT_FALSE(QFile::exists(m_fb.path("Data/systxt/MyGame.ini")));
}

TEST_F(WrittenFiles, NoUserCopyReadsTheDataFolder)
{
    const DataPaths paths = run(false);
    EXPECT_EQ(paths.readPath(QStringLiteral("DATA\\SYSTXT\\myset.ini")),
              m_fb.path("Data/systxt/MySet.ini"));
    EXPECT_EQ(read(paths, DataPaths::settingsFile, QStringLiteral("SoftBoot"), writeMode),
              QStringLiteral("-1"));
    EXPECT_EQ(read(paths, DataPaths::bestTimesFile, QStringLiteral("ddp"), QStringLiteral("time3")),
              QStringLiteral("missing"));
}

TEST_F(WrittenFiles, PathsThatLeaveTheirFolderAreRefused)
{
    for (const bool writable : {true, false}) {
        EXPECT_TRUE(run(writable).writePath(QStringLiteral("Data\\..\\..\\x.ini")).isEmpty());
        EXPECT_TRUE(run(writable).readPath(QStringLiteral("/etc/passwd")).isEmpty());
    }
}

TEST(DataFolder, FoundBesideTheProgramElseInstalled)
{
    QTemporaryDir tmp;
    FixtureBuilder fb(tmp.path());
    fb.file("portable/DATA/xml/unit.xml");
    fb.file("usr/bin/.keep");
    fb.file("usr/share/kelvano/Data/xml/unit.xml");
    fb.file("nowhere/bin/.keep");

    const DataPaths portable = DataPaths::forProgram(fb.path("portable"));
    EXPECT_EQ(portable.root(), fb.path("portable"));
    EXPECT_TRUE(portable.dataWritable());

    const DataPaths installed = DataPaths::forProgram(fb.path("usr/bin"));
    EXPECT_EQ(installed.root(), fb.path("usr/share/kelvano"));
    EXPECT_FALSE(installed.dataWritable());
    EXPECT_EQ(installed.existing(QStringLiteral("Data\\xml\\unit.xml")),
              fb.path("usr/share/kelvano/Data/xml/unit.xml"));
    EXPECT_TRUE(installed.userRoot().endsWith(QStringLiteral("/kelvano")));

    // Neither: the program's own folder, where it finds its content missing.
    EXPECT_EQ(DataPaths::forProgram(fb.path("nowhere/bin")).root(), fb.path("nowhere/bin"));
}

} // namespace
