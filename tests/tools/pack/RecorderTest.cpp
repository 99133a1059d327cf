/*
 * Runs pack::makeSounds on real files in a temporary directory. Each job gives an output path and
 * either a speech text or ready WAV bytes. The tests then read back what was written, along with
 * the made, kept and failures counts.
 */
#include "pack/Recorder.h"
#include "pack/ToneSynth.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns at most n leading bytes, or an empty array when the file cannot be opened, so a missing
// file fails looksLikeMp3 instead of throwing.
QByteArray head(const QString &path, int n)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// Accepts an ID3 tag at the start, or an MPEG frame sync: byte 0 is 0xFF and the top three bits of
// byte 1 are set.
bool looksLikeMp3(const QByteArray &h)
{
    return h.startsWith("ID3") ||
           (h.size() >= 2 && quint8(h[0]) == 0xFF && (quint8(h[1]) & 0xE0) == 0xE0);
}

// Three jobs: speech only, WAV only (clickWav), and a path that already exists. Two are made and
// one is kept, so made is 2 and kept is 1.
TEST(MakeSounds, SpeaksAndEncodesAndKeepsWhatExists)
{
    QTemporaryDir dir;
    const QString spoken = dir.filePath(QStringLiteral("hǎo.mp3"));
    const QString tune = dir.filePath(QStringLiteral("click.mp3"));
    const QString kept = dir.filePath(QStringLiteral("kept.mp3"));
    // The file is written before makeSounds runs, so the third job finds it already present.
    QFile k(kept);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("old");
    k.close();
    const pack::RecordResult r = pack::makeSounds({{spoken, QStringLiteral("hao3"), {}},
                                                   {tune, {}, pack::clickWav()},
                                                   {kept, QStringLiteral("ni3"), {}}},
                                                  2);
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.made, 2);
    EXPECT_EQ(r.kept, 1);
    EXPECT_TRUE(looksLikeMp3(head(spoken, 4)));
    EXPECT_TRUE(looksLikeMp3(head(tune, 4)));
    // head asks for 10 bytes, but the file holds only the 3 written above, so an exact match means
    // it was not rewritten.
    EXPECT_EQ(head(kept, 10), QByteArray("old")); // an existing file is not made again
}

TEST(MakeSounds, AFailedJobLeavesNoFileBehind)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.mp3"));
    // not a WAV: the encoder refuses it
    const pack::RecordResult r = pack::makeSounds({{bad, {}, QByteArray("not a sound")}}, 1);
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_EQ(r.made, 0);
    EXPECT_TRUE(
        QDir(dir.path()).entryList(QDir::Files).isEmpty()); // neither bad.mp3 nor bad.mp3.part
}

// The speech closes a quote and appends a touch command. If a shell ever ran it, the marker file
// would appear.
TEST(MakeSounds, TextsReachTheSynthesiserAsArgumentsOnly)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("quote.mp3"));
    const QString marker = dir.filePath(QStringLiteral("marker"));
    // shell syntax inside a text must be spoken (or refused), never run
    const pack::RecordResult r =
        pack::makeSounds({{out, QStringLiteral("ni3\"; touch '%1'; echo \"").arg(marker), {}}}, 1);
    EXPECT_FALSE(QFile::exists(marker));
    // Either outcome is accepted, but the job must be counted exactly once.
    EXPECT_EQ(r.made + r.failures.size(), 1);
}

} // namespace
