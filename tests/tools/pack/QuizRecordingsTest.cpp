// The word-pair quiz plays sound/<question word>.mp3 when a question word is
// clicked: the demo pack records every question word of every volume, spoken
// from a reading of one syllable a character that two sources agree on.
#include "pack/PackSources.h"
#include "pack/SoundPlan.h"
#include "topics/U_jinfanci_globle.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <gtest/gtest.h>

using namespace pack;

namespace {

TEST(QuizRecordings, EveryQuestionWordOfEveryVolumeIsRecorded)
{
    const PackSources sources = readPackSources(QStringLiteral(KELVANO_SOURCE_DIR "/content"));
    ASSERT_TRUE(sources.errors.isEmpty()) << sources.errors.join('\n').toStdString();
    const QString dir = QStringLiteral("/pack/sound");
    QHash<QString, QString> spoken;
    for (const SoundJob &job : recordingJobs(sources, dir))
        spoken.insert(job.output, job.speech);
    int words = 0;
    for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms})
        for (int v = 1; v <= 12; ++v) {
            const VolumeRange r = volumeRange(table, v);
            for (int i = r.first; i <= r.last; ++i) {
                const QString word = firstWord(table, i);
                // The name the quiz asks for, in the folder it asks in.
                const QString file = QDir(dir).filePath((word + QStringLiteral(".mp3")).trimmed());
                ++words;
                ASSERT_TRUE(spoken.contains(file)) << "volume " << v << ": " << word.toStdString();
                EXPECT_EQ(spoken.value(file).split(' ', Qt::SkipEmptyParts).size(), word.size())
                    << word.toStdString() << ": " << spoken.value(file).toStdString();
            }
        }
    EXPECT_EQ(words, tableSize(PairTable::Antonyms) + tableSize(PairTable::Synonyms));
}

// readings.tsv is what the two sources (pinyin-pro and the dictionary of
// @pinyin-pro/data) give, with the recorded decisions where they differ.
TEST(QuizRecordings, TheReadingsAreUpToDateWithTheirSources)
{
    QProcess check;
    check.start(QStringLiteral("python3"),
                {QStringLiteral(KELVANO_SOURCE_DIR "/content/tools/pairreadings.py"),
                 QStringLiteral("--check")});
    ASSERT_TRUE(check.waitForFinished(120000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
}

} // namespace
