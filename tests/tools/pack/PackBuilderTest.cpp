/*
 * Tests two entry points of the pack builder. writeIfChanged must create missing folders, leave a
 * file with identical content untouched, overwrite changed content, and return false where a plain
 * file blocks the path. buildPack, given an empty sources folder, must return errors and never
 * create its output folder.
 */
#include "pack/PackBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(WriteIfChanged, LeavesAnUnchangedFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/c.txt"));
    ASSERT_TRUE(pack::writeIfChanged(path, "one"));
    const QDateTime first = QFileInfo(path).lastModified();
    // Without the pause, an unneeded rewrite could keep the same modification time and pass
    // unnoticed.
    QThread::msleep(20); // file times need to be able to differ
    ASSERT_TRUE(pack::writeIfChanged(path, "one"));
    EXPECT_EQ(QFileInfo(path).lastModified(), first);
    ASSERT_TRUE(pack::writeIfChanged(path, "two!"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("two!"));
}

TEST(WriteIfChanged, ReportsAPlaceThatCannotBeWritten)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "file" is a regular file, so no folder can be made at "file/inside.txt" and the write must
    // fail.
    EXPECT_FALSE(pack::writeIfChanged(dir.filePath(QStringLiteral("file/inside.txt")), "x"));
}

TEST(BuildPack, SourceErrorsStopTheBuildBeforeAnythingIsWritten)
{
    QTemporaryDir sources, out;
    QString log;
    QTextStream stream(&log);
    const pack::BuildReport r =
        pack::buildPack({sources.path(), out.filePath(QStringLiteral("Data")), {}, 1, {}}, stream);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.errors.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("Data"))));
}

} // namespace
