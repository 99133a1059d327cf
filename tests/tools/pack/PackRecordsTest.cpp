/*
 * Tests the record layer: volume names, the catalog tree built from the fixture, and character
 * records. The records are written with writeCharacterFile and read back through the program's
 * lessonList and recordLookup, so writer and reader are checked together.
 */
#include "pack/PackRecords.h"
#include "PackFixture.h"
#include "content/UReadXML.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VolumeName, NamesTheTwelveVolumes)
{
    const struct
    {
        int volume;
        const char *name;
    } cases[] = {{1, "一年级上册"},  {2, "一年级下册"}, {5, "三年级上册"},
                 {12, "六年级下册"}, {0, ""},           {13, ""}};
    // Volumes outside 1 to 12 have no name.
    for (const auto &c : cases)
        EXPECT_EQ(pack::volumeName(c.volume), QString::fromUtf8(c.name)) << c.volume;
}

TEST(CatalogTree, HoldsVolumesUnitsAndLessonsInOrder)
{
    const QList<CatalogNode> roots = pack::catalogTree(packtest::smallPack());
    ASSERT_EQ(roots.size(), 1);
    // The single root holds all twelve volumes, including the empty ones.
    ASSERT_EQ(roots[0].children.size(), 12);
    const CatalogNode &v1 = roots[0].children[0];
    EXPECT_EQ(v1.text, QStringLiteral("一年级上册"));
    // Volume 1's units are the pinyin unit and unit 2.
    ASSERT_EQ(v1.children.size(), 2);
    EXPECT_EQ(v1.children[0].text, QStringLiteral("汉语拼音"));
    ASSERT_EQ(v1.children[1].children.size(), 3);
    EXPECT_EQ(v1.children[1].children[1].text, QStringLiteral("2 人口手"));
    EXPECT_EQ(v1.children[1].children[1].imageIndex, pack::IconLesson);
    // Lessons are leaves of the tree.
    EXPECT_TRUE(v1.children[1].children[1].children.isEmpty());
    EXPECT_EQ(roots[0].children[11].text, QStringLiteral("六年级下册"));
}

// The records go through the program's own writer and reader: lesson lists,
// must-master lists and empty values come back as the pack meant them.
TEST(CharacterRecords, ReadBackByTheProgramsLessonList)
{
    pack::PackSources s = packtest::smallPack();
    pack::VolumeSource &v = s.volumes[0];
    v.characters[8].readings = {QStringLiteral("rén")};
    v.characters[8].words = {QStringLiteral("大人"), QStringLiteral("人口")};
    v.sentences.insert(QStringLiteral("人"), {QStringLiteral("教室里有很多人。"), {}});
    v.words.append({2, 2, QStringLiteral("人口"), QStringLiteral("rénkǒu")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hanzi1.xml"));
    ASSERT_TRUE(writeCharacterFile(path, pack::characterRecords(v)));

    const LessonListResult words =
        lessonList(path, QStringLiteral("lesson202"), QStringLiteral("Chinese"));
    ASSERT_TRUE(words.ok) << words.error.toStdString();
    // lesson202 is unit 2 lesson 2. It lists the lesson's eight characters in order, then its
    // lesson word 人口.
    EXPECT_EQ(words.values, (QStringList{"人", "口", "手", "日", "月", "水", "火", "山", "人口"}));
    // characters 0, 2, 4 ... are must-master; the lesson word is not
    EXPECT_EQ(words.mustWords, (QStringList{"人", "手", "月", "火"}));
    const LessonListResult pinyin =
        lessonList(path, QStringLiteral("lesson202"), QStringLiteral("PinYin1"));
    // 人's reading was set to rén above, and the lesson word's pinyin rénkǒu comes last.
    EXPECT_EQ(pinyin.values.first(), QStringLiteral("rén"));
    EXPECT_EQ(pinyin.values.last(), QStringLiteral("rénkǒu"));

    XmlDocument doc;
    ASSERT_TRUE(doc.load(path));
    const QString xpath = recordXPath(QStringLiteral("lesson202"), QStringLiteral("人"));
    // 人's words are 大人 then 人口, so the second word field holds 人口 and the third is empty. A single
    // reading leaves PinYin2 empty.
    EXPECT_EQ(recordLookup(doc, xpath, QStringLiteral("ZuCi2")), QStringLiteral("人口"));
    EXPECT_EQ(recordLookup(doc, xpath, QStringLiteral("ZuCi3")), QString());
    EXPECT_EQ(recordLookup(doc, xpath, QStringLiteral("PinYin2")), QString());
    // The sentence was stored with empty pinyin but its text still comes back.
    EXPECT_EQ(recordLookup(doc, xpath, QStringLiteral("ZaoJu")),
              QStringLiteral("教室里有很多人。"));
    // the pinyin unit has no records
    EXPECT_TRUE(
        lessonList(path, QStringLiteral("lesson101"), QStringLiteral("Chinese")).values.isEmpty());
}

} // namespace
