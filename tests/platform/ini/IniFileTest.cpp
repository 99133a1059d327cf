// INI files: lookups like the Windows profile functions, encodings, and writes
// that never leave a half-written file.
#include "platform/ini/IniFile.h"
#include "platform/ini/IniText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using platform::IniFile;
using platform::IniText;

// A file that cannot be opened reads as an empty array, so a missing file compares equal to empty
// bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT returns only from this helper, so a failed open still lets the calling test continue.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Text in code page 936 made by iconv, not by the code under test.
QByteArray gbk(const QString &text)
{
    // Converts with iconv in a separate process, using Qt's default wait timeouts. If iconv is
    // absent, the output read back is empty.
    QProcess p;
    p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                      QStringLiteral("-t"), QStringLiteral("CP936")});
    p.waitForStarted();
    p.write(text.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// CRLF lines, a comment line, two keys differing only in case, a value with a trailing space, a
// quoted value with inner spaces, an empty value and a blank line before the next section. The
// lookup and setValue tests depend on each of these.
const char kSample[] = "; best times\r\n"
                       "[反义词对对碰]\r\n"
                       "book1_1 = 95 \r\n"
                       "Book1_1=12\r\n"
                       "quoted=\"  a b \"\r\n"
                       "empty=\r\n"
                       "\r\n"
                       "[MySet]\r\n"
                       "hand=0\r\n";

struct LookupCase
{
    const char *name;
    const char *section;
    const char *key;
    const char *expected;
};

class IniLookup : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(IniLookup, FindsValuesAsTheProfileFunctionsDo)
{
    const LookupCase &c = GetParam();
    const IniText ini(QString::fromUtf8(kSample));
    const auto v = ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
    EXPECT_EQ(v.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.expected));
}

// "book1_1 = 95 " and "Book1_1=12" both match book1_1 regardless of case. The first wins, trimmed
// to "95".
INSTANTIATE_TEST_SUITE_P(
    Keys, IniLookup,
    ::testing::Values(LookupCase{"FirstOfDuplicates", "反义词对对碰", "book1_1", "95"},
                      LookupCase{"SectionWithoutCase", "myset", "HAND", "0"},
                      LookupCase{"QuotesRemoved", "反义词对对碰", "quoted", "  a b "},
                      LookupCase{"EmptyValue", "反义词对对碰", "empty", ""},
                      LookupCase{"KeyOfOtherSection", "MySet", "book1_1", "<none>"},
                      LookupCase{"MissingSection", "近义词对对碰", "book1_1", "<none>"},
                      LookupCase{"CommentIsNoKey", "反义词对对碰", "; best times", "<none>"}),
    [](const auto &info) { return std::string(info.param.name); });

// BOOK1_1 rewrites the first matching line in place with the new spelling. book2_3 goes after the
// section's last key, before the blank line. An unknown section is added at the end. The CR LF
// inside the value becomes two spaces, so the value stays on one line.
TEST(IniText, SetValueReplacesAppendsOrAddsTheSection)
{
    IniText ini(QString::fromUtf8(kSample));
    ini.setValue(QStringLiteral("反义词对对碰"), QStringLiteral("BOOK1_1"), QStringLiteral("80"));
    ini.setValue(QStringLiteral("反义词对对碰"), QStringLiteral("book2_3"), QStringLiteral("70"));
    ini.setValue(QStringLiteral("近义词对对碰"), QStringLiteral("book1_1"),
                 QStringLiteral("line\r\nbreak"));
    EXPECT_EQ(ini.text(QStringLiteral("\n")),
              QStringLiteral("; best times\n[反义词对对碰]\nBOOK1_1=80\nBook1_1=12\n"
                             "quoted=\"  a b \"\nempty=\nbook2_3=70\n\n[MySet]\n"
                             "hand=0\n[近义词对对碰]\nbook1_1=line  break\n"));
}

// Each test gets its own temporary folder. The ini lies two folders down, so a write has to create
// Data/systxt.
class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/Data/systxt/MyGame.ini"); }
    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, MissingFileReadsTheDefaultAndWriteCreatesTheFolder)
{
    IniFile ini(path());
    EXPECT_EQ(ini.read(QStringLiteral("MySet"), QStringLiteral("hand"), QStringLiteral("-1")),
              QStringLiteral("-1"));
    ASSERT_TRUE(ini.write(QStringLiteral("近义词对对碰"), QStringLiteral("book3_2"),
                          QStringLiteral("123")));
    EXPECT_EQ(
        IniFile(path()).read(QStringLiteral("近义词对对碰"), QStringLiteral("book3_2"), QString()),
        QStringLiteral("123"));
    EXPECT_EQ(readAll(path()), QStringLiteral("[近义词对对碰]\r\nbook3_2=123\r\n").toUtf8());
    // Only MyGame.ini is left in the folder, so the write leaves no temporary or backup file
    // beside it.
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
              QStringList{"MyGame.ini"});
}

TEST_F(IniFileTest, GbkFileIsReadAndWrittenBackInItsCodePage)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // The file is made by iconv in code page 936 with LF endings. After a write, the bytes must
    // equal iconv's output for the new text, still with LF.
    writeAll(path(), gbk(QStringLiteral("[反义词对对碰]\nbook1_1=95\n")));
    IniFile ini(path());
    EXPECT_EQ(ini.read(QStringLiteral("反义词对对碰"), QStringLiteral("book1_1"), QString()),
              QStringLiteral("95"));
    ASSERT_TRUE(
        ini.write(QStringLiteral("反义词对对碰"), QStringLiteral("book1_2"), QStringLiteral("60")));
    EXPECT_EQ(readAll(path()), gbk(QStringLiteral("[反义词对对碰]\nbook1_1=95\nbook1_2=60\n")));
}

TEST_F(IniFileTest, Utf8WithByteOrderMarkKeepsItsMark)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // UTF-8 starting with the byte order mark EF BB BF. The rewrite must keep both the mark and
    // the CRLF endings.
    writeAll(path(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("[MySet]\r\nhand=1\r\n").toUtf8());
    IniFile ini(path());
    EXPECT_EQ(ini.read(QStringLiteral("MySet"), QStringLiteral("hand"), QString()),
              QStringLiteral("1"));
    ASSERT_TRUE(ini.write(QStringLiteral("MySet"), QStringLiteral("hand"), QStringLiteral("0")));
    EXPECT_EQ(readAll(path()), QByteArray("\xEF\xBB\xBF[MySet]\r\nhand=0\r\n"));
}

TEST_F(IniFileTest, FolderThatCannotBeMadeFailsTheWrite)
{
    // A plain file named Data stands where a folder is needed, so creating Data/systxt fails and
    // the write must return false.
    writeAll(m_dir.path() + QStringLiteral("/Data"), "a file where the folder should be");
    EXPECT_FALSE(IniFile(path()).write(QStringLiteral("MySet"), QStringLiteral("hand"),
                                       QStringLiteral("0")));
}

TEST_F(IniFileTest, UnreadableFileIsNotOverwritten)
{
    // A folder at the ini's path cannot be read as a file. The write must refuse, and the folder
    // must still be there afterwards.
    QDir().mkpath(path()); // a folder in the file's place
    EXPECT_FALSE(IniFile(path()).write(QStringLiteral("MySet"), QStringLiteral("hand"),
                                       QStringLiteral("0")));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// A full disk: the file-size limit makes the write fail part way; the previous
// file must stay whole and no temporary file may be left beside it.
TEST_F(IniFileTest, FailedWriteLeavesThePreviousFileWhole)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.write(QStringLiteral("MySet"), QStringLiteral("hand"), QStringLiteral("1")));
    const QByteArray before = readAll(path());

    // Lowers this process's RLIMIT_FSIZE to 64 bytes, so a longer write fails. SIGXFSZ, whose
    // default action ends the process, is ignored meanwhile. Both are restored before any check,
    // so a failed EXPECT cannot leave the limit low for later tests.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    // The existing file, "[MySet]\r\nhand=1\r\n", is 17 bytes. With 200 x's, only the new content
    // passes 64 bytes.
    const bool written =
        ini.write(QStringLiteral("MySet"), QStringLiteral("long"), QString(200, QChar('x')));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(path()), before);
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
              QStringList{"MyGame.ini"});
    // The same object still answers reads after the failed write, giving the hand value written
    // before.
    EXPECT_EQ(ini.read(QStringLiteral("MySet"), QStringLiteral("hand"), QString()),
              QStringLiteral("1"));
}

} // namespace
