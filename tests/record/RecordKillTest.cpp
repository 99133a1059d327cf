// Killing the program in the middle of its writes loses at most the answer being
// written: a writer process is killed with SIGKILL while it records, several times
// over one file; after each kill the record opens as it is, passes SQLite's
// integrity check and holds every answer the writer reported committed.
#include "RecordFixture.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace recordtest;

namespace {

// Runs the writer from first until it has reported `answers` commits, then kills
// it. Returns the numbers it reported.
QList<int> writeAndKill(const QString &path, int first, int answers)
{
    QProcess writer;
    writer.setProgram(QStringLiteral(KELVANO_RECORD_WRITER));
    writer.setArguments({path, QString::number(first)});
    writer.start();
    if (!writer.waitForStarted(10000))
        return {};
    QList<int> reported;
    QByteArray pending;
    const auto take = [&] {
        pending += writer.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            reported << pending.left(end).toInt();
            pending.remove(0, end + 1);
        }
    };
    while (reported.size() < answers && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(10000);
        take();
    }
    writer.kill(); // SIGKILL
    writer.waitForFinished(10000);
    take();
    return reported;
}

TEST(KilledWriter, LosesAtMostTheAnswerBeingWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));
    QSet<int> committed;
    int next = 0;
    for (int answers : {40, 300, 7, 150}) {
        const QList<int> reported = writeAndKill(path, next, answers);
        ASSERT_GE(reported.size(), answers) << "the writer stopped by itself";
        committed.unite(QSet<int>(reported.cbegin(), reported.cend()));
        const int last = reported.last();
        next = last + 2; // past the one that may have been committed unreported

        RecordStore store(path);
        ASSERT_EQ(store.opened(), RecordStore::Opened::Existing) << store.message().toStdString();
        EXPECT_EQ(sql(path, {QStringLiteral("PRAGMA integrity_check")}),
                  QStringList{QStringLiteral("ok")});
        const QStringList kept = sql(path, {QStringLiteral("SELECT millis FROM answers")});
        QSet<int> inRecord;
        for (const QString &n : kept)
            inRecord.insert(n.toInt());
        for (int n : committed)
            ASSERT_TRUE(inRecord.contains(n)) << "answer " << n << " was reported committed";
        // Nothing but the committed ones and at most one being written at the kill.
        EXPECT_LE(inRecord.size(), committed.size() + 4);
        for (int n : inRecord)
            EXPECT_TRUE(committed.contains(n) || n == last + 1) << n;
        // The cards moved on with their answers: one review per answer of each item.
        int reviews = 0;
        for (const RecordedCard &c : store.cards())
            reviews += c.card.memory.reviews;
        EXPECT_EQ(reviews, inRecord.size());
    }
}

} // namespace
