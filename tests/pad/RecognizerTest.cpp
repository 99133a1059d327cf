// The pad's recognisers: the strokes file, resampling, the median matcher, the
// merged ranking, zinnia with Debian's model, and "kelvano-pad --recognize".
#include "pad/MedianMatcher.h"
#include "pack/PadInstall.h"
#include "pad/PadRecognizer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace pad;

// A two-point stroke from (x0, y0) to (x1, y1), in the same 1000 box the matcher uses.
Stroke line(double x0, double y0, double x1, double y1)
{
    return Stroke{QPointF(x0, y0), QPointF(x1, y1)};
}

// Hand-made medians of a few simple characters, in the 1000 box.
MedianMatcher simpleCharacters()
{
    // Each add takes a character and its medians in writing order. 口 has three strokes, and its
    // second turns at the top-right corner.
    MedianMatcher m;
    m.add(QStringLiteral("一"), {line(150, 500, 850, 500)});
    m.add(QStringLiteral("二"), {line(250, 330, 750, 330), line(150, 700, 850, 700)});
    m.add(QStringLiteral("三"),
          {line(250, 250, 750, 250), line(300, 500, 700, 500), line(150, 780, 850, 780)});
    m.add(QStringLiteral("十"), {line(150, 450, 850, 450), line(500, 120, 500, 900)});
    m.add(QStringLiteral("人"), {Stroke{QPointF(500, 150), QPointF(430, 550), QPointF(180, 880)},
                                 Stroke{QPointF(480, 450), QPointF(650, 700), QPointF(850, 880)}});
    m.add(QStringLiteral("八"), {Stroke{QPointF(400, 250), QPointF(330, 600), QPointF(180, 820)},
                                 Stroke{QPointF(600, 250), QPointF(700, 600), QPointF(850, 820)}});
    m.add(QStringLiteral("口"), {line(250, 250, 250, 800),
                                 Stroke{QPointF(250, 250), QPointF(750, 250), QPointF(750, 800)},
                                 line(250, 780, 750, 780)});
    return m;
}

TEST(StrokesJson, ReadsStrokesAndRefusesWhatIsNotOne)
{
    QString error;
    // Input is a JSON array of strokes, each a list of [x, y] pairs; a stroke with no points is
    // left out of the result.
    const Strokes s = readStrokesJson("[[[1,2],[3,4.5]],[],[[10,20]]]", &error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(s.size(), 2); // the empty stroke is dropped
    EXPECT_EQ(s[0][1], QPointF(3, 4.5));
    // Writing rounds coordinates to whole numbers, so (3, 4.5) comes back as (3, 5), while the
    // one-point stroke survives unchanged.
    EXPECT_EQ(readStrokesJson(writeStrokesJson(s)),
              Strokes({line(1, 2, 3, 5), Stroke{QPointF(10, 20)}}));
    // Each bad input must give no strokes and a reason. The inputs are empty text, an object, a
    // flat array, points with one, a string or three values, and an unclosed array.
    for (const char *bad :
         {"", "{}", "[1,2]", "[[[1]]]", "[[[1,\"a\"]]]", "[[[1,2,3]]]", "[[[1,2]]"}) {
        QString why;
        EXPECT_TRUE(readStrokesJson(bad, &why).isEmpty()) << bad;
        EXPECT_FALSE(why.isEmpty()) << bad;
    }
}

TEST(Resample, EvenlySpacedPointsKeepEndsAndLength)
{
    const Stroke bent{QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)};
    // Seven points on a path 150 long are spaced 150 / 6 = 25 apart.
    const Stroke r = resample(bent, 7);
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r.front(), QPointF(0, 0));
    EXPECT_EQ(r.back(), QPointF(100, 50));
    EXPECT_NEAR(r[4].x(), 100, 1e-9); // 4 × 25 along the path: the corner
    // The length stays 150 because the corner itself is one of the samples, so no corner is cut.
    EXPECT_NEAR(strokeLength(r), 150, 1e-6);
    // A single point is repeated to the asked count, and an empty stroke stays empty.
    EXPECT_EQ(resample(Stroke{QPointF(5, 5)}, 3), Stroke(3, QPointF(5, 5)));
    EXPECT_TRUE(resample({}, 3).isEmpty());
}

TEST(MedianMatcher, FindsSimpleCharactersWrittenSmallerAndAskew)
{
    const MedianMatcher m = simpleCharacters();
    struct Case
    {
        const char *expected;
        Strokes written;
    } cases[] = {
        {"一", {line(300, 420, 640, 440)}},
        {"十", {line(320, 400, 700, 410), line(520, 200, 500, 700)}},
        {"二", {line(330, 300, 600, 310), line(280, 520, 700, 515)}},
        {"人",
         {Stroke{QPointF(520, 250), QPointF(470, 480), QPointF(300, 700)},
          Stroke{QPointF(500, 420), QPointF(600, 580), QPointF(720, 700)}}},
        // The box's top and right, and its bottom, written without lifting the pen.
        {"口",
         {line(250, 250, 250, 800), Stroke{QPointF(250, 250), QPointF(750, 250), QPointF(750, 800),
                                           QPointF(250, 780), QPointF(750, 780)}}},
    };
    for (const Case &c : cases) {
        // Each case is written smaller, shifted or tilted, and the expected character must come
        // first among the top three.
        const Candidates found = m.classify(c.written, 3);
        ASSERT_FALSE(found.isEmpty()) << c.expected;
        EXPECT_EQ(found.front().character, QString::fromUtf8(c.expected));
    }
    // Empty writing yields no candidates, not a guess.
    EXPECT_TRUE(m.classify({}, 5).isEmpty());
}

TEST(MedianMatcher, TableRoundTripsAndSkipsBrokenLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("medians.tsv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The table mixes two good lines with two broken ones: one has a bad point list, the other has
    // no tab. Loading keeps only the good lines and still succeeds.
    f.write(MedianMatcher::tableLine(QStringLiteral("十"),
                                     {line(150, 450, 850, 450), line(500, 120, 500, 900)}));
    f.write("坏\t1 2 3\n");
    f.write("no tab here\n");
    f.write(MedianMatcher::tableLine(QStringLiteral("一"), {line(150, 500, 850, 500)}));
    f.close();
    MedianMatcher m;
    ASSERT_TRUE(m.loadTable(path));
    EXPECT_EQ(m.size(), 2);
    EXPECT_TRUE(m.contains(QStringLiteral("十")));
    EXPECT_FALSE(m.contains(QStringLiteral("坏")));
    // A character's own medians are at distance zero from its table entry, which shows the line
    // was read back intact.
    EXPECT_NEAR(
        m.distance({line(150, 450, 850, 450), line(500, 120, 500, 900)}, QStringLiteral("十")), 0,
        1e-9);
    EXPECT_FALSE(MedianMatcher().loadTable(dir.filePath(QStringLiteral("missing.tsv"))));
}

TEST(MedianMatcher, HanziWriterMediansTurnUpright)
{
    // hanzi-writer-data: 1024 box, y upwards from 900.
    const Strokes s = MedianMatcher::fromHanziWriter(
        QJsonArray{QJsonArray{QJsonArray{0, 900}, QJsonArray{1024, -124}}});
    // The conversion scales 1024 to 1000 and flips y about 900. So (0, 900) becomes (0, 0), and
    // (1024, −124) becomes (1000, (900 + 124) × 1000 / 1024) = (1000, 1000).
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0][0], QPointF(0, 0));
    EXPECT_EQ(s[0][1], QPointF(1000, 1000));
}

TEST(MergeRankings, BothListsCountAndThePackAndVolumeComeFirst)
{
    const Candidates zinnia{{"未", 0.9}, {"末", 0.8}, {"木", 0.7}};
    const Candidates medians{{"木", -0.1}, {"末", -0.2}};
    // Without a pack: 木 and 末 are on both lists.
    Candidates merged = mergeRankings(zinnia, medians, {}, {}, 10);
    // The result is the union of both lists: 未, 末 and 木. 木 wins by being first for the matcher and
    // also known to zinnia.
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0].character, QStringLiteral("木"));
    // 未 is not a pack character: the pack's 末 and 木 go before it.
    merged = mergeRankings(zinnia, {}, {QStringLiteral("末"), QStringLiteral("木")}, {}, 10);
    EXPECT_EQ(merged[0].character, QStringLiteral("末"));
    EXPECT_EQ(merged[2].character, QStringLiteral("未"));
    // The volume being studied lifts its character over the other pack ones.
    merged = mergeRankings(zinnia, {}, {QStringLiteral("末"), QStringLiteral("木")},
                           {QStringLiteral("木")}, 2);
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged[0].character, QStringLiteral("木"));
}

TEST(MergeRankings, ThePadTrustsTheMedianMatcherOverZinniaOnADisagreement)
{
    // Each recogniser puts the other's first candidate second.
    const Candidates zinnia{{"未", 0.9}, {"末", 0.8}};
    const Candidates medians{{"末", -0.1}, {"未", -0.2}};
    // With the default weights zinnia's first wins the disagreement, and with padMergeWeights the
    // matcher's first wins.
    EXPECT_EQ(mergeRankings(zinnia, medians, {}, {}, 2)[0].character, QStringLiteral("未"));
    EXPECT_EQ(mergeRankings(zinnia, medians, {}, {}, 2, padMergeWeights)[0].character,
              QStringLiteral("末"));
    // But zinnia's first, low on the matcher's list, still beats the matcher's
    // first that zinnia does not know.
    const Candidates far{{"木", -0.1}, {"本", -0.2}, {"末", -0.3}, {"未", -0.4}};
    // 未 is only fourth on the matcher's list but first for zinnia, so it still leads. 木 comes
    // second, ahead of 末, which both lists hold low.
    const Candidates merged = mergeRankings(zinnia, far, {}, {}, 2, padMergeWeights);
    EXPECT_EQ(merged[0].character, QStringLiteral("未"));
    EXPECT_EQ(merged[1].character, QStringLiteral("木"));
}

TEST(Zinnia, DebiansModelReadsPlainCharacters)
{
    ZinniaRecognizer z;
    // The default constructor opens the installed model; on failure error() says why.
    ASSERT_TRUE(z.isOpen()) << z.error().toStdString() << " (scripts/setup.sh installs the model)";
    const Candidates ten = z.classify({line(200, 450, 800, 450), line(500, 150, 500, 880)}, 5);
    QStringList top;
    for (const Candidate &c : ten)
        top << c.character;
    EXPECT_TRUE(top.contains(QStringLiteral("十"))) << top.join(' ').toStdString();
    // A model path that cannot be opened gives no candidates, not a failure.
    EXPECT_TRUE(ZinniaRecognizer(QStringLiteral("/nonexistent.model"))
                    .classify({line(0, 0, 9, 9)}, 5)
                    .isEmpty());
}

TEST(PadInstall, SourceCharactersAndMediansOfThePack)
{
    const QString content = QStringLiteral(KELVANO_SOURCE_DIR "/content");
    const PackCharacters pack = sourceCharacters(content);
    // The pack's source gives twelve entries, and the one at 1 is not empty.
    ASSERT_EQ(pack.size(), 12);
    EXPECT_FALSE(pack.value(1).isEmpty());
    const Strokes ren = hanziWriterMedians(content, QStringLiteral("人"));
    ASSERT_EQ(ren.size(), 2) << "content/node_modules is made by scripts/setup.sh";
    // A character without hanzi-writer data yields no medians.
    EXPECT_TRUE(hanziWriterMedians(content, QStringLiteral("x")).isEmpty());
}

TEST(RecognizeCommand, PrintsRankedCandidatesOneALine)
{
    const QString program = QStringLiteral(KELVANO_BINARY_DIR "/bin/kelvano-pad");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shi.json"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[[[200,450],[500,452],[800,450]],[[500,150],[502,500],[500,880]]]");
    f.close();
    QProcess run;
    run.start(program, {QStringLiteral("--recognize"), file});
    // The generous wait covers the program loading its recognisers before it answers.
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LE(lines.size(), 10);
    // Output is one candidate a line, at most ten, with 十 among the first five.
    EXPECT_TRUE(lines.mid(0, 5).contains(QStringLiteral("十"))) << lines.join(' ').toStdString();

    QProcess bad;
    f.open(QIODevice::WriteOnly);
    f.write("[[[1,2]");
    f.close();
    bad.start(program, {QStringLiteral("--recognize"), file});
    ASSERT_TRUE(bad.waitForFinished(30000));
    // A truncated strokes file ends with status 1 and prints no candidates.
    EXPECT_EQ(bad.exitCode(), 1);
    EXPECT_TRUE(bad.readAllStandardOutput().isEmpty());
}

} // namespace
