/*
 * Checks the recording jobs planned from pack sources and the fixed set of interface sounds.
 * byName turns a job list into a map from output base name to speech text and flags any name that
 * occurs twice. packWithSounds extends the shared small pack so that each kind of recording has
 * one example. The expectations cover which sources are recorded in which volumes.
 */
#include "pack/SoundPlan.h"
#include "PackFixture.h"

#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

namespace {

// completeBaseName strips only the last suffix, so "shān hěn gāo.mp3" keys as "shān hěn gāo". A
// repeated key fails an expectation, which enforces one job per file name.
QHash<QString, QString> byName(const QList<pack::SoundJob> &jobs)
{
    QHash<QString, QString> out;
    for (const pack::SoundJob &j : jobs) {
        EXPECT_FALSE(out.contains(QFileInfo(j.output).completeBaseName()))
            << j.output.toStdString();
        out.insert(QFileInfo(j.output).completeBaseName(), j.speech);
    }
    return out;
}

// Builds on packtest::smallPack. It sets character readings and words in volume 1, adds a sentence
// for 山, and adds a lesson word. Volume 5 gets 水 with a compound word and a sentence; the test
// expects the compound word and sentence not to be recorded.
pack::PackSources packWithSounds()
{
    pack::PackSources s = packtest::smallPack();
    s.lexicon.insert(QStringLiteral("人口"), QStringLiteral("rén kǒu"));
    s.lexicon.insert(QStringLiteral("山水"), QStringLiteral("shān shuǐ"));
    auto &v1 = s.volumes[0];
    v1.characters[8].readings = {QStringLiteral("rén")};
    v1.characters[8].words = {QStringLiteral("人口")};
    v1.characters[15].readings = {QStringLiteral("shān")};
    v1.sentences.insert(QStringLiteral("山"),
                        {QStringLiteral("山很高。"), QStringLiteral("shān hěn gāo 。")});
    // The lesson word's pinyin "rénkǒu" must name the same file as the compound word 人口, whose
    // lexicon reading is "rén kǒu". byName would flag a second job under that name.
    v1.words.append({2, 2, QStringLiteral("人口"), QStringLiteral("rénkǒu")});
    // volume 5: characters only; its compound words and sentences are not recorded
    auto &v5 = s.volumes[4];
    v5.characters.append(
        {1, 1, QStringLiteral("水"), true, {QStringLiteral("shuǐ")}, {QStringLiteral("山水")}});
    v5.sentences.insert(QStringLiteral("水"),
                        {QStringLiteral("水很清。"), QStringLiteral("shuǐ hěn qīng 。")});
    return s;
}

TEST(RecordingJobs, OneRecordingPerNameSpokenFromPinyin)
{
    const QHash<QString, QString> jobs =
        byName(pack::recordingJobs(packWithSounds(), QStringLiteral("/d/sound")));
    const struct
    {
        const char *name;
        // Looked up with QHash::value, so a missing name yields an empty QString and matches an
        // empty speech.
        const char *speech; // empty: no such recording
    } cases[] = {
        {"yī", "yi1"},                       // shared by many characters, made once
        {"rén", "ren2"},                     // a character's reading
        {"rénkǒu", "ren2 kou3"},             // a lesson word and a compound word share a name
        {"shān hěn gāo", "shan1 hen3 gao1"}, // a sentence of volumes 1 to 4
        {"shuǐ", "shui3"},                   // characters of every volume
        {"shānshuǐ", ""},                    // compound words of volume 5 are not recorded
        {"shuǐ hěn qīng", ""},               // nor its sentences
    };
    for (const auto &c : cases)
        EXPECT_EQ(jobs.value(QString::fromUtf8(c.name)), QString::fromUtf8(c.speech)) << c.name;
    // The listed names that have a speech, plus "shān" from character 15, make six. Any other job
    // would push the count past six.
    EXPECT_EQ(jobs.size(), 6);
}

// A character with two readings must give two jobs, each converted on its own: zhǎng to zhang3 and
// cháng to chang2.
TEST(RecordingJobs, EveryReadingOfAPolyphonicCharacterIsRecorded)
{
    pack::PackSources s = packtest::smallPack();
    s.volumes[0].characters[0].readings = {QStringLiteral("zhǎng"), QStringLiteral("cháng")};
    const QHash<QString, QString> jobs = byName(pack::recordingJobs(s, QStringLiteral("/d/sound")));
    EXPECT_EQ(jobs.value(QStringLiteral("zhǎng")), QStringLiteral("zhang3"));
    EXPECT_EQ(jobs.value(QStringLiteral("cháng")), QStringLiteral("chang2"));
}

// Every interface job sits under the given folder and carries exactly one of a speech text or WAV
// bytes.
TEST(InterfaceSoundJobs, CoverEveryHintVerdictAndEffect)
{
    const QList<pack::SoundJob> list = pack::interfaceSoundJobs(QStringLiteral("/d/sndsoft"));
    QStringList names;
    for (const pack::SoundJob &j : list) {
        names << QFileInfo(j.output).fileName();
        EXPECT_TRUE(j.output.startsWith(QStringLiteral("/d/sndsoft/")));
        EXPECT_NE(j.speech.isEmpty(), j.wav.isEmpty())
            << j.output.toStdString(); // one or the other
    }
    // Seven fixed names, test1 to test9, and the eleven toolbar hints make 27 expected files.
    QStringList expected = {"begin.mp3",  "think.mp3",    "replay.mp3", "tingxie.mp3",
                            "click1.mp3", "zhenbang.mp3", "bg.mp3"};
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("test%1.mp3").arg(i);
    for (const QString &hint : pack::toolbarHints())
        expected << hint + QStringLiteral(".mp3");
    EXPECT_EQ(pack::toolbarHints().size(), 11);
    for (const QString &e : expected)
        EXPECT_TRUE(names.contains(e)) << e.toStdString();
    // Each expected name is present and the counts are equal, so no extra file is planned.
    EXPECT_EQ(names.size(), expected.size());
}

} // namespace
