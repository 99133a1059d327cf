// The built-in word-pair tables and the range lookup of the special topics.
#include "topics/U_jinfanci_globle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected antonym and synonym index runs of one volume, both ends included.
struct RangeCase
{
    int volume;
    VolumeRange antonyms, synonyms;
};

// Each run starts where the volume before ends: antonyms of volume 2 start at 94 because volume 1
// holds 94 entries, 0 to 93.
const RangeCase rangeCases[] = {
    {1, {0, 93}, {0, 33}},        {2, {94, 162}, {34, 110}},    {3, {163, 238}, {111, 176}},
    {4, {239, 331}, {177, 269}},  {5, {332, 420}, {270, 367}},  {6, {421, 496}, {368, 451}},
    {7, {497, 603}, {452, 544}},  {8, {604, 699}, {545, 631}},  {9, {700, 796}, {632, 729}},
    {10, {797, 860}, {730, 839}}, {11, {861, 934}, {840, 918}}, {12, {935, 1019}, {919, 996}},
};

} // namespace

TEST(WordPairTables, RangeLookupOfEveryVolumeAndTopic)
{
    for (const RangeCase &c : rangeCases) {
        struct Topic
        {
            QString name;
            VolumeRange expected;
        } topics[] = {
            {topicAntonyms, c.antonyms}, {topicSynonyms, c.synonyms}, {topicPolyphones, {0, 0}}};
        for (const Topic &t : topics) {
            // Starts at {-7, -7} so that a lookup which wrote nothing cannot pass; for polyphones
            // the lookup must write {0, 0}.
            VolumeRange range{-7, -7};
            lookupVolumeRange(t.name, c.volume, range);
            EXPECT_EQ(range, t.expected) << t.name.toStdString() << " volume " << c.volume;
            // Every run holds more than any quiz or game draws from it.
            if (t.name != topicPolyphones)
                EXPECT_GE(range.count(), 34) << t.name.toStdString() << " volume " << c.volume;
        }
        // Any other text leaves the range as it was.
        for (const QString &other :
             {QString(), QStringLiteral("成语"), QStringLiteral(" 反义词")}) {
            // Arbitrary earlier contents that an unknown topic must leave as they are.
            VolumeRange range{5, 9};
            lookupVolumeRange(other, c.volume, range);
            EXPECT_EQ(range, (VolumeRange{5, 9})) << other.toStdString();
        }
    }
    VolumeRange range{5, 9};
    // A volume outside 1 to 12 also leaves the range untouched.
    lookupVolumeRange(topicAntonyms, 13, range);
    EXPECT_EQ(range, (VolumeRange{5, 9})) << "no volume 13";
}

TEST(WordPairTables, TellingRowsSitAtTheirIndices)
{
    struct Case
    {
        // The same rows the source test checks, here read from the compiled tables, with the
        // volume held as text.
        PairTable table;
        int index;
        const char *volume, *first, *second;
    } cases[] = {
        {PairTable::Antonyms, 0, "1", "上", "下"},
        {PairTable::Antonyms, 1, "1", "来", "去"},
        {PairTable::Antonyms, 416, "5", "快乐", "伤心(痛苦)"},
        {PairTable::Antonyms, 935, "12", "空虚", "充实"},
        {PairTable::Antonyms, 1019, "12", "斩钉截铁", "优柔寡断"},
        {PairTable::Synonyms, 0, "1", "复", "又"},
        {PairTable::Synonyms, 33, "1", "笑嘻嘻", "笑眯眯"},
        {PairTable::Synonyms, 108, "2", "高兴", "愉快、快乐"},
        {PairTable::Synonyms, 996, "12", "司空见惯", "屡见不鲜"},
    };
    // These sizes are the sums of the per-volume counts in the source test: 1020 antonyms and 997
    // synonyms.
    EXPECT_EQ(tableSize(PairTable::Antonyms), 1020);
    EXPECT_EQ(tableSize(PairTable::Synonyms), 997);
    for (const Case &c : cases) {
        EXPECT_EQ(volumeField(c.table, c.index), QString::fromUtf8(c.volume)) << c.index;
        EXPECT_EQ(firstWord(c.table, c.index), QString::fromUtf8(c.first)) << c.index;
        EXPECT_EQ(secondWord(c.table, c.index), QString::fromUtf8(c.second)) << c.index;
    }
    // An index past either end of a table gives an empty word instead of failing.
    EXPECT_TRUE(firstWord(PairTable::Antonyms, 1020).isEmpty());
    EXPECT_TRUE(secondWord(PairTable::Synonyms, -1).isEmpty());
    EXPECT_EQ(tableOfTopic(topicAntonyms), PairTable::Antonyms);
    EXPECT_EQ(tableOfTopic(topicSynonyms), PairTable::Synonyms);
    // Polyphones have no pair table, so the lookup gives no value.
    EXPECT_EQ(tableOfTopic(topicPolyphones), std::nullopt);
}

TEST(WordPairTables, EveryEntryHasBothWordsAndTheVolumeOfItsRange)
{
    for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms})
        for (int v = 1; v <= 12; ++v) {
            // Each entry inside a volume's run must carry that volume's number, so the ranges and
            // the volume fields agree entry by entry.
            const VolumeRange r = volumeRange(table, v);
            for (int i = r.first; i <= r.last; ++i) {
                ASSERT_FALSE(firstWord(table, i).isEmpty()) << i;
                ASSERT_FALSE(secondWord(table, i).isEmpty()) << i;
                ASSERT_EQ(volumeField(table, i), QString::number(v)) << i;
            }
        }
}

// The generator that compiles the sources stops the build on a bad source,
// naming the file and line, and writes nothing then.
TEST(WordPairGenerator, BadSourcesStopTheBuildWithFileAndLine)
{
    QTemporaryDir dir;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    // Good sources: the real counts, one made-up pair per row.
    const int antonymCounts[] = {94, 69, 76, 93, 89, 76, 107, 96, 97, 64, 74, 85};
    const int synonymCounts[] = {34, 77, 66, 93, 98, 84, 93, 87, 98, 110, 79, 78};
    // Builds a good source from the counts, with the same pair on every row, so only the line
    // layout and the counts matter to the generator.
    const auto source = [](const int *counts) {
        QByteArray text;
        for (int v = 1; v <= 12; ++v)
            for (int i = 0; i < counts[v - 1]; ++i)
                text += QByteArray::number(v) + "\t大\t小\n";
        return text;
    };
    const QByteArray antonyms = source(antonymCounts);
    const QByteArray synonyms = source(synonymCounts);
    // The synonyms file is written once and is always good, so every expected error comes from
    // ant.tsv.
    const QString goodSynonyms = write(QStringLiteral("syn.tsv"), synonyms);
    struct Case
    {
        const char *name;
        QByteArray antonyms;
        const char *message; // empty: the generator succeeds
    } cases[] = {
        {"good", antonyms, ""},
        {"two fields", QByteArray(antonyms).replace("1\t大\t小\n1\t", "1\t大小\n1\t"),
         "ant.tsv:1: error: 2 fields"},
        {"empty word", "1\t\t小\n" + antonyms.mid(antonyms.indexOf('\n') + 1),
         "ant.tsv:1: error: empty first word"},
        {"volume 13", antonyms + "13\t大\t小\n", "ant.tsv:1021: error: bad volume '13'"},
        {"out of order", antonyms + "1\t大\t小\n", "ant.tsv:1021: error: volume 1 after volume 12"},
        {"count", antonyms.left(antonyms.lastIndexOf("12\t")),
         "error: volume 12 has 84 entries; the program's ranges need 85"},
        {"CR LF", QByteArray(antonyms).replace("\n", "\r\n"),
         "ant.tsv:1: error: line ends in CR LF"},
    };
    for (const Case &c : cases) {
        const QString out = dir.filePath(QStringLiteral("tables.cpp"));
        // Removing the output first means the exists checks below see only this run's result.
        QFile::remove(out);
        QProcess gen;
        gen.start(QStringLiteral(KELVANO_WORDPAIRS_GEN),
                  {write(QStringLiteral("ant.tsv"), c.antonyms), goodSynonyms, out});
        ASSERT_TRUE(gen.waitForFinished(30000)) << c.name;
        const QString errors = QString::fromUtf8(gen.readAllStandardError());
        // An empty message marks the one case the generator must accept.
        if (*c.message == 0) {
            EXPECT_EQ(gen.exitCode(), 0) << c.name << errors.toStdString();
            EXPECT_TRUE(QFile::exists(out)) << c.name;
        } else {
            // For a bad source the generator must exit with 1, name the problem on stderr and
            // leave no output file.
            EXPECT_EQ(gen.exitCode(), 1) << c.name;
            EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message)))
                << c.name << ": " << errors.toStdString();
            EXPECT_FALSE(QFile::exists(out)) << c.name;
        }
    }
}

// kelvano-data pairs prints what the program's compiled tables hold.
TEST(WordPairTool, PairsPrintsTheRangeAndItsPairsAsJson)
{
    struct Case
    {
        QStringList args;
        int exitCode;
        int first, last, count;
        const char *lastPair; // "first/second" of the last pair, or empty
    } cases[] = {
        {{QStringLiteral("反义词"), QStringLiteral("12")}, 0, 935, 1019, 85, "斩钉截铁/优柔寡断"},
        {{QStringLiteral("近义词"), QStringLiteral("1")}, 0, 0, 33, 34, "笑嘻嘻/笑眯眯"},
        {{QStringLiteral("多音字"), QStringLiteral("3")}, 0, 0, 0, 0, ""},
        {{QStringLiteral("成语"), QStringLiteral("3")}, 1, 0, 0, 0, ""},
        {{QStringLiteral("反义词"), QStringLiteral("13")}, 2, 0, 0, 0, ""},
        {{QStringLiteral("反义词")}, 2, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        QProcess tool;
        tool.start(QStringLiteral(KELVANO_DATA_TOOL),
                   QStringList{QStringLiteral("pairs")} + c.args);
        ASSERT_TRUE(tool.waitForFinished(30000));
        const QString label = c.args.join(QLatin1Char(' '));
        EXPECT_EQ(tool.exitCode(), c.exitCode) << label.toStdString();
        if (c.exitCode != 0)
            continue;
        // toInt(-1) makes a missing "first" or "last" key fail the check instead of reading as 0.
        const QJsonObject json = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
        EXPECT_EQ(json.value(QStringLiteral("first")).toInt(-1), c.first);
        EXPECT_EQ(json.value(QStringLiteral("last")).toInt(-1), c.last);
        const QJsonArray pairs = json.value(QStringLiteral("pairs")).toArray();
        EXPECT_EQ(pairs.size(), c.count) << label.toStdString();
        if (*c.lastPair) {
            // Each pair is a two-element array holding the first and second word.
            const QJsonArray last = pairs.last().toArray();
            EXPECT_EQ(last.at(0).toString() + QLatin1Char('/') + last.at(1).toString(),
                      QString::fromUtf8(c.lastPair));
        }
    }
}
