// The catalog file: the tree, the error at an element without icon numbers,
// and the lesson code and element prefix.
#include "content/CatalogReader.h"
#include "content/Codec.h"
#include "support/FixtureBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using FB = FixtureBuilder;

// The fixture gives a single root above both volumes; the imageIndex and selectedIndex values
// checked are the ones FixtureBuilder writes for a lesson and for a unit.
TEST(CatalogReader, ReadsTheTreeInDocumentOrder)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    const QString path =
        fb.catalog({FB::volume("一年级上册", {FB::unit("汉语拼音", {"a o e", "i u ü"}),
                                              FB::unit("识字（一）", {"天地人"})}),
                    FB::volume("一年级下册", {FB::unit("识字1", {"春夏秋冬"})})});
    const CatalogResult result = readCatalog(path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.roots.size(), 1);
    const CatalogNode &top = result.roots[0];
    ASSERT_EQ(top.children.size(), 2);
    const CatalogNode &v1 = top.children[0];
    EXPECT_EQ(v1.text, QStringLiteral("一年级上册"));
    ASSERT_EQ(v1.children.size(), 2);
    EXPECT_EQ(v1.children[0].children[1].text, QStringLiteral("i u ü"));
    EXPECT_EQ(v1.children[0].children[1].imageIndex, 2);
    EXPECT_EQ(v1.children[1].selectedIndex, 1);
    EXPECT_EQ(top.children[1].children[0].children[0].text, QStringLiteral("春夏秋冬"));
}

// A null xml means no file is written at all, which is the missing-file case.
struct CatalogCase
{
    const char *name;
    QByteArray xml;
    bool ok;
    QStringList captions; // pre-order captions of what was read
    const char *error;    // part of the message
};

// Flattens in pre-order, each node's text before its children's. For example, the nested tree
// gives T, 一年级上册, 识字.
QStringList captions(const QList<CatalogNode> &nodes)
{
    QStringList out;
    for (const CatalogNode &n : nodes)
        out << n.text << captions(n.children);
    return out;
}

class CatalogFile : public ::testing::TestWithParam<CatalogCase>
{
};

// Nodes read before a faulty element stay in roots, so a failed read still returns the part before
// the fault.
TEST_P(CatalogFile, ReadsUpToTheFirstFault)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    const CatalogCase &c = GetParam();
    // For a null xml only the path is built and no file exists there, so the reader must report it
    // as not found.
    const QString path =
        c.xml.isNull() ? fb.path("Data/xml/unit.xml") : fb.file("Data/xml/unit.xml", c.xml);
    const CatalogResult result = readCatalog(path);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(captions(result.roots), c.captions);
    // An empty expected error is contained in any message, so the cases that succeed are checked
    // by ok and by the captions alone.
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
}

// An unclosed element fails with the line of the fault and keeps nothing. A missing text gives an
// empty caption. Comments and character data are skipped. After the first bad icon number, neither
// later siblings nor later elements such as <after> are read.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogFile,
    ::testing::Values(
        CatalogCase{"Missing", QByteArray(), false, {}, "not found"},
        CatalogCase{"Broken",
                    "<unit><a text=\"x\" ImageIndex=\"0\" SelectedIndex=\"0\"></unit>",
                    false,
                    {},
                    "line 1"},
        CatalogCase{"NoText",
                    "<unit><a ImageIndex=\" 1 \" SelectedIndex=\"-1\"><b ImageIndex=\"2\" "
                    "SelectedIndex=\"2\" text=\"课\"/></a></unit>",
                    true,
                    {"", "课"},
                    ""},
        CatalogCase{
            "CommentsAndTextSkipped",
            "<unit><!-- c --><a text=\"册\" ImageIndex=\"0\" SelectedIndex=\"1\">x</a></unit>",
            true,
            {"册"},
            ""},
        CatalogCase{"IndexNotNumeric",
                    "<unit><top text=\"T\" ImageIndex=\"0\" SelectedIndex=\"1\">"
                    "<v text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"1\">"
                    "<u1 text=\"识字\" ImageIndex=\"0\" SelectedIndex=\"1\"/>"
                    "<u2 text=\"课文\" ImageIndex=\"zero\" SelectedIndex=\"1\"/>"
                    "<u3 text=\"later\" ImageIndex=\"0\" SelectedIndex=\"1\"/></v></top>"
                    "<after text=\"A\" ImageIndex=\"0\" SelectedIndex=\"1\"/></unit>",
                    false,
                    {"T", "一年级上册", "识字"},
                    "<u2> \"课文\" has no numeric ImageIndex"},
        // An icon number is a decimal integer, blanks around it and a sign allowed;
        // anything else (empty, a fraction, hexadecimal) ends the filling there.
        CatalogCase{"IndexWithPlusSign",
                    "<unit><a text=\"x\" ImageIndex=\"+2\" SelectedIndex=\" 0\"/></unit>",
                    true,
                    {"x"},
                    ""},
        CatalogCase{"IndexEmpty",
                    "<unit><a text=\"x\" ImageIndex=\"0\" SelectedIndex=\"0\"/>"
                    "<b text=\"y\" ImageIndex=\"\" SelectedIndex=\"0\"/></unit>",
                    false,
                    {"x"},
                    "<b> \"y\" has no numeric ImageIndex"},
        CatalogCase{"IndexFraction",
                    "<unit><a text=\"x\" ImageIndex=\"1.5\" SelectedIndex=\"0\"/></unit>",
                    false,
                    {},
                    "<a> \"x\" has no numeric ImageIndex"},
        CatalogCase{"IndexHexadecimal",
                    "<unit><a text=\"x\" ImageIndex=\"0\" SelectedIndex=\"0x1\"/></unit>",
                    false,
                    {},
                    "<a> \"x\" has no numeric SelectedIndex"},
        CatalogCase{"SelectedIndexMissing",
                    "<unit><a text=\"x\" ImageIndex=\"0\" SelectedIndex=\"0\"/><b "
                    "ImageIndex=\"1\"/></unit>",
                    false,
                    {"x"},
                    "<b> has no numeric SelectedIndex"}),
    [](const auto &info) { return std::string(info.param.name); });

// 100000 nested elements are refused with a depth message, while the outer element read before the
// limit is still kept as the one root.
TEST(CatalogReader, RefusesNestingBeyondAnyCatalog)
{
    const int depth = 100000;
    const QByteArray xml =
        "<unit>" +
        QByteArray("<n text=\"x\" ImageIndex=\"0\" SelectedIndex=\"0\">").repeated(depth) +
        QByteArray("</n>").repeated(depth) + "</unit>";
    // Reads from memory, so no temporary file is needed.
    const CatalogResult result = readCatalogBytes(xml);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("levels deep"))) << result.error.toStdString();
    ASSERT_EQ(result.roots.size(), 1);
}

// The prolog declares GB2312 and the bytes are encoded with codec::toGbk; the caption must come
// back as the same Chinese text.
TEST(CatalogReader, ReadsACatalogWrittenInGb2312)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<unit>"
                       "<a text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"1\"/></unit>");
    const CatalogResult result = readCatalog(fb.file("Data/xml/unit.xml", codec::toGbk(xml)));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(captions(result.roots), QStringList{"一年级上册"});
}

struct CodeCase
{
    int volume, unit, lesson;
    const char *code;
    const char *prefix;
};

class LessonNames : public ::testing::TestWithParam<CodeCase>
{
};

// The code is the volume, unit and lesson, each padded to two digits. The prefix is "lesson", then
// the unit, then the lesson padded to two digits.
TEST_P(LessonNames, CodeAndPrefix)
{
    const CodeCase &c = GetParam();
    EXPECT_EQ(lessonCode(c.volume, c.unit, c.lesson), QString::fromLatin1(c.code));
    EXPECT_EQ(lessonPrefix(c.unit, c.lesson), QString::fromLatin1(c.prefix));
}

// Wider numbers are kept whole. Unit 10, lesson 1 gives "011001" and "lesson1001"; lesson 100
// gives "0102100" and "lesson2100".
INSTANTIATE_TEST_SUITE_P(Cases, LessonNames,
                         ::testing::Values(CodeCase{3, 3, 2, "030302", "lesson302"},
                                           CodeCase{5, 1, 2, "050102", "lesson102"},
                                           CodeCase{12, 8, 12, "120812", "lesson812"},
                                           CodeCase{1, 10, 1, "011001", "lesson1001"},
                                           CodeCase{1, 2, 100, "0102100", "lesson2100"}));

} // namespace
