/*
 * Tests the reading of the pack's tab-separated sources. parseTsv is tested on its own, then
 * readPackSources on a temporary folder. The fixture fills that folder with twelve volume folders
 * of comment-only tables and a one-entry lexicon. Each test overwrites some volume 1 files, then
 * checks either what was read or the errors, which name the file and line.
 */
#include "pack/PackSources.h"
#include "pack/TsvTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void put(const QString &path, const QByteArray &text)
{
    // Parent folders are made first because the volume folders do not exist yet. A failed ASSERT
    // here only leaves this helper, and the calling test goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(ParseTsv, SkipsCommentsAndBlankLinesAndKeepsLineNumbers)
{
    const pack::TsvTable t = pack::parseTsv("# head\r\n\r\na\tb \t\r\n  \nc\n");
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0].line, 3);
    EXPECT_EQ(t.rows[0].fields, (QStringList{"a", "b", ""}));
    EXPECT_EQ(t.rows[1].line, 5);
    EXPECT_EQ(t.rows[1].at(3), QString()); // past the end reads empty
}

class PackSourcesFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int v = 1; v <= 12; ++v) {
            // Volume folders use two-digit numbers, from 01 to 12.
            const QString d = QStringLiteral("volumes/%1/").arg(v, 2, 10, QLatin1Char('0'));
            // Only these four tables are written for every volume. texts.tsv, sentences.tsv and
            // reading-exceptions.tsv are left out, and their absence raises no error.
            for (const char *f : {"units.tsv", "lessons.tsv", "characters.tsv", "words.tsv"})
                put(dir.filePath(d + QString::fromLatin1(f)), "# empty\n");
        }
        put(dir.filePath(QStringLiteral("lexicon.tsv")), "人口\trén kǒu\n");
    }
    QString file(const char *name)
    {
        return dir.filePath(QStringLiteral("volumes/01/") + QString::fromLatin1(name));
    }
    QTemporaryDir dir;
};

TEST_F(PackSourcesFolder, ReadsEveryTable)
{
    // The third field is an optional unit theme; unit 1 has none.
    put(file("units.tsv"), "1\t汉语拼音\n2\t识字（一）\t天地和我\n");
    // Title and author rows come before numbered lines. Pinyin is space-separated with one item
    // per character, punctuation included.
    put(file("texts.tsv"), "# unit\tlesson\tpart\ttext\tpinyin\n"
                           "2\t1\ttitle\t天地人\ttiān dì rén\n"
                           "2\t1\tauthor\t唐·李白\ttáng · lǐ bái\n"
                           "2\t1\t1\t天地人，\ttiān dì rén ，\n"
                           "2\t1\t2\t你我他。\tnǐ wǒ tā 。\n");
    put(dir.filePath(QStringLiteral("reading-exceptions.tsv")), "# character\twhy\n地\tnone\n");
    put(file("lessons.tsv"), "1\t1\ta o e\n2\t1\t1 天地人\n");
    // 长 has two readings and one word. The empty fields around them are dropped, not kept as empty
    // entries.
    put(file("characters.tsv"), "2\t1\t长\t1\tzhǎng\tcháng\t\t长大\t\t\n2\t1\t地\t0\tdì\n");
    put(file("words.tsv"), "2\t1\t人口\trénkǒu\n");
    put(file("sentences.tsv"), "长\t小树长高了。\txiǎo shù zhǎng gāo le 。\n");
    const pack::PackSources s = pack::readPackSources(dir.path());
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(s.volumes.size(), 12);
    const pack::VolumeSource &v = s.volumes[0];
    EXPECT_EQ(v.units.size(), 2);
    EXPECT_EQ(v.units[0].theme, QString());
    EXPECT_EQ(v.units[1].theme, QStringLiteral("天地和我"));
    ASSERT_EQ(v.texts.size(), 1);
    EXPECT_EQ(v.texts[0].title.text, QStringLiteral("天地人"));
    EXPECT_EQ(v.texts[0].author, QStringLiteral("唐·李白"));
    ASSERT_EQ(v.texts[0].lines.size(), 2);
    EXPECT_EQ(v.texts[0].lines[1].pinyin, (QStringList{"nǐ", "wǒ", "tā", "。"}));
    // characters() joins the title with the text lines, so 天地人 appears twice.
    EXPECT_EQ(v.texts[0].characters(), QStringLiteral("天地人天地人，你我他。"));
    EXPECT_EQ(s.readingExceptions, QSet<QString>{QStringLiteral("地")});
    EXPECT_TRUE(s.volumes[1].texts.isEmpty()); // a volume may have no texts.tsv
    EXPECT_EQ(v.lessons[1].title, QStringLiteral("1 天地人"));
    ASSERT_EQ(v.characters.size(), 2);
    EXPECT_TRUE(v.characters[0].must);
    EXPECT_EQ(v.characters[0].readings, (QStringList{"zhǎng", "cháng"}));
    EXPECT_EQ(v.characters[0].words, QStringList{"长大"});
    EXPECT_FALSE(v.characters[1].must);
    EXPECT_TRUE(v.characters[1].words.isEmpty());
    EXPECT_EQ(v.words[0].pinyin, QStringLiteral("rénkǒu"));
    EXPECT_EQ(v.sentences.value(QStringLiteral("长")).pinyin,
              QStringLiteral("xiǎo shù zhǎng gāo le 。"));
    EXPECT_EQ(s.lexicon.value(QStringLiteral("人口")), QStringLiteral("rén kǒu"));
}

TEST_F(PackSourcesFolder, ReportsBadRowsWithFileAndLineAndKeepsTheGoodOnes)
{
    // Row 2's "x" is not a number and row 3 has only two fields. Both are reported, and row 4 is
    // still read.
    put(file("lessons.tsv"), "# unit\tlesson\ttitle\n1\tx\tbad number\n1\t2\n1\t3\tgood\n");
    // "天地" is two characters and is rejected. The next row, with 天, is kept.
    put(file("characters.tsv"), "1\t3\t天地\t1\ttiān\n1\t3\t天\t1\ttiān\n");
    // Removing a required table reports that file's path.
    QFile::remove(dir.filePath(QStringLiteral("volumes/07/words.tsv")));
    const pack::PackSources s = pack::readPackSources(dir.path());
    const QString all = s.errors.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("lessons.tsv:2: field 2 is not a number")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("lessons.tsv:3: expected 3 fields, found 2")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("characters.tsv:1: not one character")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("volumes/07/words.tsv"))) << all.toStdString();
    // Exactly four errors: one per bad lessons row, one character row, and the missing file.
    EXPECT_EQ(s.errors.size(), 4);
    EXPECT_EQ(s.volumes[0].lessons.last().title, QStringLiteral("good"));
}

TEST_F(PackSourcesFolder, ReportsTextRowsThatDoNotLineUp)
{
    put(file("texts.tsv"), "2\t1\ttitle\t天地人\ttiān dì\n"
                           "2\t1\t1\t天地人。\ttiān dì rén 。\n"
                           "2\t1\t3\t你我他。\tnǐ wǒ tā 。\n"
                           "2\t2\t1\t\t\n"
                           "2\t3\ttitle\t口耳目\n");
    const pack::PackSources s = pack::readPackSources(dir.path());
    const QString all = s.errors.join(QLatin1Char('\n'));
    for (const char *e :
         {"texts.tsv:1: 3 characters but 2 pinyin items", "texts.tsv:3: line 3 out of order",
          "texts.tsv:4: empty text", "texts.tsv:5: expected 5 fields, found 4"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(e))) << e << "\n" << all.toStdString();
    EXPECT_EQ(s.errors.size(), 4) << all.toStdString();
    ASSERT_EQ(s.volumes[0].texts.size(), 2); // unit 2 lessons 1 and 2
    // The out-of-order line is reported but still kept, so lesson 1 has two lines.
    EXPECT_EQ(s.volumes[0].texts[0].lines.size(), 2);
}

} // namespace
