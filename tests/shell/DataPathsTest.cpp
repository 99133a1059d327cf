// Data paths: backslashes, either spelling of Data, case-insensitive parts, and
// names that try to leave their folder.
#include "shell/DataPaths.h"
#include "support/FixtureBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DataPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fb.file("Data/xml/unit.xml");
        m_fb.file("Data/xml/人教版3.xml");
        m_fb.file("Data/Sound/Shān.mp3");
        m_fb.file("Data/ceshi/book1/期末检测.xml");
        m_fb.file("secret.txt");
    }
    // The absolute path the code is expected to return: the root, a '/', then the spelling on
    // disk.
    QString at(const QString &relative) const { return m_dir.path() + '/' + relative; }

    QTemporaryDir m_dir;
    FixtureBuilder m_fb{m_dir.path()};
    DataPaths m_paths{m_dir.path()};
};

// The exists field says whether existing() must return the same path as resolve() or an empty
// string.
struct ResolveCase
{
    const char *name;
    const char *relative;
    const char *expected; // relative to the root; "" for an empty result
    bool exists;
};

class Resolve : public DataPathsTest, public ::testing::WithParamInterface<ResolveCase>
{
};

// resolve maps each part to its spelling on disk when a case-insensitive match exists and keeps
// the rest as written. For example, "DATA\\sound\\shān.mp3" becomes root/Data/Sound/Shān.mp3, and
// the missing "DATA\\systxt\\MySet.ini" becomes root/Data/systxt/MySet.ini. existing returns that
// path only when the file is present.
TEST_P(Resolve, MatchesEachPartWithoutCase)
{
    const ResolveCase &c = GetParam();
    // An empty expected string stands for an empty result, which the cases give for a ".." part,
    // an absolute path, a leading backslash or a drive letter.
    const QString expected = *c.expected ? at(QString::fromUtf8(c.expected)) : QString();
    EXPECT_EQ(m_paths.resolve(QString::fromUtf8(c.relative)), expected);
    EXPECT_EQ(m_paths.existing(QString::fromUtf8(c.relative)), c.exists ? expected : QString());
}

// The lambda names each instance after its case, so a failure reads as
// Paths/Resolve.MatchesEachPartWithoutCase/DotDot.
INSTANTIATE_TEST_SUITE_P(
    Paths, Resolve,
    ::testing::Values(
        ResolveCase{"Backslashes", "Data\\xml\\unit.xml", "Data/xml/unit.xml", true},
        ResolveCase{"UpperData", "DATA\\XML\\UNIT.XML", "Data/xml/unit.xml", true},
        ResolveCase{"ChineseName", "data\\XML\\人教版3.xml", "Data/xml/人教版3.xml", true},
        ResolveCase{"PinyinName", "DATA\\sound\\shān.mp3", "Data/Sound/Shān.mp3", true},
        ResolveCase{"Slashes", "Data/ceshi/BOOK1/期末检测.XML", "Data/ceshi/book1/期末检测.xml",
                    true},
        ResolveCase{"MissingKeptAsWritten", "DATA\\systxt\\MySet.ini", "Data/systxt/MySet.ini",
                    false},
        ResolveCase{"DotParts", ".\\Data\\.\\xml\\unit.xml", "Data/xml/unit.xml", true},
        ResolveCase{"DoubleBackslash", "Data\\\\xml\\unit.xml", "Data/xml/unit.xml", true},
        ResolveCase{"DotDot", "Data\\..\\secret.txt", "", false},
        ResolveCase{"Absolute", "/etc/passwd", "", false},
        ResolveCase{"AbsoluteBackslash", "\\etc\\passwd", "", false},
        ResolveCase{"DriveLetter", "C:\\Windows\\win.ini", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

struct NameCase
{
    const char *name;
    const char *folder;
    const char *file;
    const char *expected; // relative to the root; "" for an empty result
};

class InFolder : public DataPathsTest, public ::testing::WithParamInterface<NameCase>
{
};

// inFolder resolves the file name under the folder. It returns empty when the name is empty,
// blank, absolute or drive-prefixed, or has any ".." part, even one that would land back inside
// the folder, as in ParentInside.
TEST_P(InFolder, KeepsNamesInsideTheirFolder)
{
    const NameCase &c = GetParam();
    const QString expected = *c.expected ? at(QString::fromUtf8(c.expected)) : QString();
    EXPECT_EQ(m_paths.inFolder(QString::fromUtf8(c.folder), QString::fromUtf8(c.file)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, InFolder,
    ::testing::Values(NameCase{"Plain", "DATA\\sound", "SHĀN.mp3", "Data/Sound/Shān.mp3"},
                      NameCase{"Subfolder", "Data\\ceshi", "book1\\期末检测.xml",
                               "Data/ceshi/book1/期末检测.xml"},
                      NameCase{"ParentPart", "Data\\sound", "..\\..\\secret.txt", ""},
                      NameCase{"ParentInside", "Data\\sound", "a\\..\\Shān.mp3", ""},
                      NameCase{"AbsoluteName", "Data\\TestPicture", "/etc/passwd", ""},
                      NameCase{"DriveName", "Data\\TestPicture", "c:pic.png", ""},
                      NameCase{"EmptyName", "Data\\sound", "", ""},
                      NameCase{"BlankName", "Data\\sound", "  ", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The separator is appended only when the root lacks one, so "/" stays "/".
TEST(DataPaths, RootWithSeparator)
{
    EXPECT_EQ(DataPaths(QStringLiteral("/opt/kelvano")).rootWithSeparator(),
              QStringLiteral("/opt/kelvano/"));
    EXPECT_EQ(DataPaths(QStringLiteral("/opt/kelvano/")).rootWithSeparator(),
              QStringLiteral("/opt/kelvano/"));
    EXPECT_EQ(DataPaths(QStringLiteral("/")).rootWithSeparator(), QStringLiteral("/"));
}

} // namespace
