// Lesson lists, volume lists and record lookups on small character data files.
#include "content/Codec.h"
#include "content/UReadXML.h"
#include "support/FixtureBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using FB = FixtureBuilder;

// Writes volume 3's character file with records chosen for edge cases: a second record with the
// same Chinese, a record without PinYin1, records whose bx_shengzi is false or "0", lesson3010
// whose name contains lesson301, and lesson1101 outside the lesson30 names.
class Readers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = m_fb.hanzi(
            3, {FB::word("lesson301", "山", "shān", true, {"山水", "", "高山"}, "山上有树。"),
                FB::word("lesson301", "水", "shuǐ", false), // no bx_shengzi: recognise only
                {"lesson301", {{"Chinese", "山"}, {"PinYin1", "shàn"}}}, // same Chinese again
                {"lesson301", {{"Chinese", "火"}, {"bx_shengzi", "0"}}}, // no PinYin1
                FB::word("lesson302", "田", "tián"),
                FB::word("lesson3010", "禾", "hé"), // holds lesson301 inside its name
                FB::word("lesson1101", "土", "tǔ")});
    }

    QTemporaryDir m_dir;
    FixtureBuilder m_fb{m_dir.path()};
    QString m_file;
};

// Element names are matched by containment, so lesson3010 joins lesson301 while lesson302 and
// lesson1101 do not. The values keep duplicates in document order. mustWords and mustPinyin come
// only from records with bx_shengzi set, so the second 山, 水 and 火 are left out.
TEST_F(Readers, LessonListTakesEveryNameThatContainsThePrefix)
{
    const LessonListResult words =
        lessonList(m_file, QStringLiteral("lesson301"), QStringLiteral("Chinese"));
    ASSERT_TRUE(words.ok) << words.error.toStdString();
    EXPECT_EQ(words.values, (QStringList{"山", "水", "山", "火", "禾"}));
    EXPECT_EQ(words.mustWords, (QStringList{"山", "禾"}));
    EXPECT_EQ(words.mustPinyin, (QStringList{"shān", "hé"}));

    const LessonListResult pinyin =
        lessonList(m_file, QStringLiteral("lesson301"), QStringLiteral("PinYin1"));
    // A record without PinYin1 gives an empty string in its place, so the pinyin list stays
    // aligned with the Chinese list.
    EXPECT_EQ(pinyin.values, (QStringList{"shān", "shuǐ", "shàn", "", "hé"}));

    const LessonListResult all =
        lessonList(m_file, QStringLiteral("lesson"), QStringLiteral("Chinese"));
    // The prefix "lesson" matches all seven records, four of which carry bx_shengzi.
    EXPECT_EQ(all.values.size(), 7);
    EXPECT_EQ(all.mustWords, (QStringList{"山", "田", "禾", "土"}));
}

TEST_F(Readers, VolumeListWalksTheSameWay)
{
    const ListResult list =
        volumeList(m_file, QStringLiteral("lesson30"), QStringLiteral("Chinese"));
    ASSERT_TRUE(list.ok);
    // "lesson30" takes in lesson301, lesson3010 and lesson302 in document order, six values, but
    // not lesson1101.
    EXPECT_EQ(list.values, (QStringList{"山", "水", "山", "火", "田", "禾"}));
}

TEST_F(Readers, RecordLookupFindsTheFirstRecordOfTheEntry)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.load(m_file));
    // Of the two records whose Chinese is 山, the first is found, so PinYin1 is shān, not shàn.
    const QString shan = recordXPath(QStringLiteral("lesson301"), QStringLiteral("山"));
    EXPECT_EQ(recordLookup(doc, shan, QStringLiteral("PinYin1")), QStringLiteral("shān"));
    EXPECT_EQ(recordLookup(doc, shan, QStringLiteral("ZuCi3")), QStringLiteral("高山"));
    EXPECT_EQ(recordLookup(doc, shan, QStringLiteral("ZaoJu")), QStringLiteral("山上有树。"));
    // An empty ZuCi2 is empty, not a space.
    EXPECT_EQ(recordLookup(doc, shan, QStringLiteral("ZuCi2")), QString());
}

// An xpath starting with '@' names a character, turned into the record path of that character in
// lesson301. Any other xpath is used as written.
struct LookupFailure
{
    const char *name;
    const char *xpath;
    const char *attribute;
};

class RecordLookupFailure : public Readers, public ::testing::WithParamInterface<LookupFailure>
{
};

// Each kind of failure gives the single space: no matching record, a missing attribute, an
// expression that does not parse, one that yields a number or an attribute node, or an empty one.
TEST_P(RecordLookupFailure, GivesOneSpace)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.load(m_file));
    const LookupFailure &c = GetParam();
    QString xpath = QString::fromUtf8(c.xpath);
    if (xpath.startsWith('@'))
        xpath = recordXPath(QStringLiteral("lesson301"), xpath.mid(1));
    EXPECT_EQ(recordLookup(doc, xpath, QString::fromUtf8(c.attribute)), QStringLiteral(" "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordLookupFailure,
    ::testing::Values(LookupFailure{"EntryNotInLesson", "@田", "PinYin1"},
                      LookupFailure{"MissingAttribute", "@水", "ZuCi1"},
                      LookupFailure{"BadExpression", "lesson301[@Chinese=", "PinYin1"},
                      LookupFailure{"NumberNotNodes", "1 + 1", "PinYin1"},
                      LookupFailure{"AttributeSelected", "lesson301/@Chinese", "Chinese"},
                      LookupFailure{"EmptyExpression", "", "Chinese"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordLookup, UnloadedDocumentGivesOneSpace)
{
    // A default-constructed document has never loaded anything.
    EXPECT_EQ(recordLookup(XmlDocument(), QStringLiteral("*"), QStringLiteral("Chinese")),
              QStringLiteral(" "));
}

TEST(RecordLookup, ExpressionIsRelativeToTheDocumentElement)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    XmlDocument doc;
    ASSERT_TRUE(doc.load(
        fb.hanzi(1, {FB::word("lesson101", "天", "tiān"), FB::word("lesson102", "地", "dì")})));
    EXPECT_EQ(recordLookup(doc, QStringLiteral("lesson102"), QStringLiteral("Chinese")),
              QStringLiteral("地"));
    // *[2]/@x selects nothing because no record has an x attribute. The union still finds
    // lesson102.
    EXPECT_EQ(recordLookup(doc, QStringLiteral("*[2]/@x | lesson102"), QStringLiteral("PinYin1")),
              QStringLiteral("dì"));
    // The path is taken from the document element, so naming hanzi again selects nothing.
    EXPECT_EQ(recordLookup(doc, QStringLiteral("hanzi/lesson101"), QStringLiteral("Chinese")),
              QStringLiteral(" "));
}

TEST(RecordLookup, LongEntryWithLineBreaksInItsValueIsFound)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    // 60 bytes is more than the 57 of one full encoded line, so the stored value breaks into two
    // lines with CR LF. Reading the list and looking up the record must both still find the word.
    const QString longWord = QStringLiteral("春").repeated(30); // 60 bytes: two Base64 lines
    XmlDocument doc;
    ASSERT_TRUE(doc.load(fb.hanzi(1, {FB::word("lesson101", longWord, "chūn")})));
    ASSERT_TRUE(codec::encodeValue(longWord).contains(QStringLiteral("\r\n")));
    EXPECT_EQ(lessonListOf(doc, QStringLiteral("lesson101"), QStringLiteral("Chinese")).values,
              QStringList{longWord});
    EXPECT_EQ(recordLookup(doc, recordXPath(QStringLiteral("lesson101"), longWord),
                           QStringLiteral("PinYin1")),
              QStringLiteral("chūn"));
}

// A case for a file the readers cannot use. message is a fragment expected inside the error.
struct BadFile
{
    const char *name;
    QByteArray bytes; // null: no file at all
    const char *message;
};

class ReadersOnBadFile : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(ReadersOnBadFile, FailWithTheParserMessage)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    const BadFile &c = GetParam();
    // QByteArray() is null and writes no file. QByteArray("") is empty but not null, so the Empty
    // case writes a file of zero bytes.
    const QString path =
        c.bytes.isNull() ? fb.path("Data/xml/hanzi1.xml") : fb.file("Data/xml/hanzi1.xml", c.bytes);
    const LessonListResult lesson =
        lessonList(path, QStringLiteral("lesson"), QStringLiteral("Chinese"));
    EXPECT_FALSE(lesson.ok);
    EXPECT_TRUE(lesson.values.isEmpty());
    // The error carries both the parser's message and the file path.
    EXPECT_TRUE(lesson.error.contains(QString::fromUtf8(c.message))) << lesson.error.toStdString();
    EXPECT_TRUE(lesson.error.contains(path));
    const ListResult volume = volumeList(path, QStringLiteral("lesson"), QStringLiteral("Chinese"));
    EXPECT_FALSE(volume.ok);
    // Both readers report a bad file with the same error text.
    EXPECT_EQ(volume.error, lesson.error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadersOnBadFile,
    ::testing::Values(BadFile{"Missing", QByteArray(), "not found"},
                      BadFile{"Empty", QByteArray(""), "No document element"},
                      BadFile{"Unclosed", "<hanzi>\n  <lesson101 Chinese=\"5bGx\">\n", "line 2"},
                      BadFile{"BadAttribute", "<hanzi><lesson101 Chinese=5bGx/></hanzi>",
                              "line 1, column"}),
    [](const auto &info) { return std::string(info.param.name); });

// A failed load leaves the document that was already loaded in place, and lookups still answer
// from it, while the error is still filled in.
TEST(XmlDocument, FailedLoadKeepsWhatItHeld)
{
    QTemporaryDir dir;
    FixtureBuilder fb(dir.path());
    XmlDocument doc;
    ASSERT_TRUE(doc.load(fb.hanzi(1, {FB::word("lesson101", "天", "tiān")})));
    QString error;
    EXPECT_FALSE(doc.load(fb.file("Data/xml/hanzi2.xml", "<hanzi>"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_EQ(recordLookup(doc, QStringLiteral("lesson101"), QStringLiteral("Chinese")),
              QStringLiteral("天"));
}

} // namespace
