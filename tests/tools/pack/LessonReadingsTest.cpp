// Lesson readings: passages laid on MP3 frame boundaries, byte ranges that tile
// the file, and a reading made again only when its text changes.
#include "pack/LessonReadings.h"
#include "platform/swfwriter/Mp3Frames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pack;

namespace {

TEST(LayoutPassages, EachPassageStartsOnAFrameAfterAPause)
{
    const struct
    {
        QList<qint64> lengths;
        QList<qint64> starts;
        qint64 total;
    } cases[] = {
        // Pause: 0.5 s = 11025 samples, rounded up to 20 frames of 576.
        {{1000, 576, 0}, {0, 1152 + 11520, 1152 + 11520 + 576 + 11520}, 24768 + 11520},
        {{576}, {0}, 576 + 11520},
        {{}, {}, 0},
    };
    // Traced for the first case: 1000 samples round up to 2 frames (1152). The next passage starts
    // at 1152 + 11520 = 12672, and the third at 12672 + 576 + 11520 = 24768. Even the zero-length
    // last passage is followed by a pause, so the total is 24768 + 11520.
    for (const auto &c : cases) {
        const PcmLayout l = layoutPassages(c.lengths, 22050);
        EXPECT_EQ(l.starts, c.starts);
        EXPECT_EQ(l.total, c.total);
    }
}

// One lesson, 030101, with each string as the third member of a passage and the other members
// empty.
LessonPlan plan(const QStringList &speech)
{
    LessonPlan p;
    p.code = QStringLiteral("030101");
    for (const QString &s : speech)
        p.passages.append({{}, {}, s});
    return p;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives empty bytes, so scanMp3 finds no frames and the checks
    // below fail.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LessonReadings, PassagesTileTheFileOnFrameBoundaries)
{
    QTemporaryDir dir;
    const QList<LessonPlan> plans{plan({QStringLiteral("chun1 tian1"),
                                        QStringLiteral("chun1 tian1 lai2 le5 , xiao3 cao3 lv4 le5"),
                                        QString(), QStringLiteral("hua1 er2 kai1 le5")})};
    const ReadingResult r = makeLessonReadings(plans, dir.filePath(QStringLiteral("lessonread")),
                                               dir.filePath("idx"), 2);
    ASSERT_TRUE(r.failures.isEmpty()) << r.failures.join('\n').toStdString();
    EXPECT_EQ(r.made, 1);
    const LessonReading reading = r.readings.value(QStringLiteral("030101"));
    const QByteArray mp3 = readAll(dir.filePath(QStringLiteral("lessonread/030101.mp3")));
    const auto info = platform::swfwriter::scanMp3(mp3);
    ASSERT_EQ(reading.passages.size(), 4);
    QList<qint64> frameStarts;
    for (const auto &f : info.frames)
        frameStarts << f.offset;
    EXPECT_EQ(info.dataEnd, mp3.size()) << "whole frames only";
    for (int i = 0; i < 4; ++i) {
        const PassageSpan &s = reading.passages[i];
        EXPECT_TRUE(frameStarts.contains(s.start)) << i;
        EXPECT_LT(s.start, s.end) << i;
        EXPECT_LT(s.from, s.to) << i;
        if (i > 0) {
            // Each span starts where the previous one ended. With the first at 0 and the last at
            // the file size, the spans tile the file.
            EXPECT_EQ(s.start, reading.passages[i - 1].end) << i;
            // Here from and to are in seconds, and the 0.5 s pause has to show as a gap of more
            // than 0.4 s.
            EXPECT_GT(s.from, reading.passages[i - 1].to + 0.4) << "a pause before " << i;
        }
    }
    EXPECT_EQ(reading.passages.first().start, 0);
    EXPECT_EQ(reading.passages.last().end, mp3.size());
    EXPECT_GT(reading.passages[1].to - reading.passages[1].from, 1.0) << "a line takes time";
    EXPECT_NEAR(reading.seconds, info.sampleCount / 22050.0, 0.1);
}

TEST(LessonReadings, AReadingIsMadeAgainOnlyWhenItsTextChanges)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("lessonread")), idx = dir.filePath("idx");
    QList<LessonPlan> plans{plan({QStringLiteral("ni3 hao3")})};
    ASSERT_EQ(makeLessonReadings(plans, out, idx, 1).made, 1);
    // With the text unchanged, the second run keeps the reading and still returns its spans.
    const ReadingResult again = makeLessonReadings(plans, out, idx, 1);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.kept, 1);
    EXPECT_EQ(again.readings.value(QStringLiteral("030101")).passages.size(), 1);
    // Adding a passage changes the lesson's text, so the reading is made again.
    plans[0].passages.append({{}, {}, QStringLiteral("zai4 jian4")});
    const ReadingResult changed = makeLessonReadings(plans, out, idx, 1);
    EXPECT_EQ(changed.made, 1);
    EXPECT_EQ(changed.readings.value(QStringLiteral("030101")).passages.size(), 2);
    // A reading whose index is lost is made again, not trusted blind.
    QFile::remove(idx + QStringLiteral("/030101.json"));
    EXPECT_EQ(makeLessonReadings(plans, out, idx, 1).made, 1);
}

} // namespace
