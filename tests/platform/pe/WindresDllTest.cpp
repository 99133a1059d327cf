// A resource-only DLL made by the MinGW binutils (through tools/make-resource-dll.sh,
// the script that builds the content pack's book.dll) is read back byte for byte.
#include "platform/pe/PeResources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each movie file the test writes into movies/, with the resource name it is looked up by in the
// DLL and its length in bytes (from 1 byte up to 70000).
struct Movie
{
    const char *fileName;
    const char *resourceName;
    int size;
};

const Movie kMovies[] = {
    {"a050102.swf", "a050102", 4099},
    {"a010101.swf", "a010101", 1},
    {"lose.swf", "lose", 70000},
    {"Z_9.SWF", "Z_9", 512},
};

// Parameterised by the MinGW architecture prefix, so the same DLL build and read-back runs once
// per toolchain.
class WindresDll : public ::testing::TestWithParam<const char *>
{
};

TEST_P(WindresDll, ResourcesOfTypeFlashReadBackByteForByte)
{
    const QString arch = QString::fromUtf8(GetParam());
    // The tool names are the prefix plus a fixed suffix, e.g. "i686-w64-mingw32-windres"; if
    // either tool is missing from PATH the case is skipped rather than failed.
    if (QStandardPaths::findExecutable(arch + QStringLiteral("-w64-mingw32-windres")).isEmpty() ||
        QStandardPaths::findExecutable(arch + QStringLiteral("-w64-mingw32-ld")).isEmpty())
        GTEST_SKIP() << "MinGW binutils for " << GetParam() << " not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // QFile does not create parent directories, so movies/ must exist before the files are opened
    // for writing.
    QDir().mkpath(dir.filePath(QStringLiteral("movies")));
    QList<QByteArray> contents;
    for (const Movie &m : kMovies) {
        QByteArray data(m.size, '\0');
        // The bytes depend on the size, so no two movies share content: for size 1 the single byte
        // is 1, for 4099 the first byte is 4099 % 251 = 83.
        for (int i = 0; i < m.size; ++i)
            data[i] = char((i * 7 + m.size) % 251);
        QFile f(dir.filePath(QStringLiteral("movies/") + QString::fromUtf8(m.fileName)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        // Kept in kMovies order so contents[i] is the expected data for kMovies[i].
        contents.append(data);
    }
    const QString dll = dir.filePath(QStringLiteral("out/book.dll"));
    QProcess make;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MINGW_ARCH"), arch);
    make.setProcessEnvironment(env);
    // KELVANO_SOURCE_DIR must expand to a string literal, since it is joined to the script path at
    // compile time.
    make.start(QStringLiteral("bash"),
               {QStringLiteral(KELVANO_SOURCE_DIR "/tools/make-resource-dll.sh"),
                dir.filePath(QStringLiteral("movies")), dll});
    // Fails if the script does not start or does not finish within 60 seconds.
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

    QString error;
    const auto file = platform::pe::ResourceFile::open(dll, &error);
    ASSERT_TRUE(file) << error.toStdString();
    // Only the x86_64 build is expected to be PE32+; i686 gives plain PE32.
    EXPECT_EQ(file->isPe32Plus(), arch == QStringLiteral("x86_64"));
    // No resources beyond the movies, so nothing extra or duplicated was packed.
    EXPECT_EQ(file->entries().size(), std::size(kMovies));
    for (size_t i = 0; i < std::size(kMovies); ++i) {
        // Looked up under type "Flash" by the file name without its extension, case kept, e.g.
        // "Z_9" for "Z_9.SWF".
        const auto data =
            file->resource(QStringLiteral("Flash"), QString::fromUtf8(kMovies[i].resourceName));
        ASSERT_TRUE(data) << kMovies[i].resourceName;
        EXPECT_EQ(*data, contents[i]) << kMovies[i].resourceName;
    }
}

INSTANTIATE_TEST_SUITE_P(Arch, WindresDll, ::testing::Values("i686", "x86_64"));

} // namespace
