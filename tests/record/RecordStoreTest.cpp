// The record kept and read back: answers by mode, cards and the mistake book, the
// due list in order, the most often wrong, practice days and minutes, profiles.
#include "RecordFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace recordtest;

namespace {

// Each test gets its own empty temporary directory and a path inside it with no file yet, so no
// test sees another's record.
class Record : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before its body runs, so no test writes a record when
        // the directory could not be made.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("record.sqlite"));
    }
    // A week of a child who confuses 已 and 己 and misses 鸟 once.
    void recordWeek(RecordStore &store)
    {
        // Six answers over four days in three modes. The later tests' numbers come from this
        // table: tyrz 3, kzry 2 and mkcy 1; four distinct items; 已 and 鸟 each have a wrong answer.
        // 岛 has no millis, so it gets answer()'s default of -1.
        const RecordedAnswer answers[] = {
            answer(QStringLiteral("已"), false, QStringLiteral("2026-11-02T09:00:00"),
                   QStringLiteral("tyrz"), 4000),
            answer(QStringLiteral("己"), true, QStringLiteral("2026-11-02T09:01:00"),
                   QStringLiteral("tyrz"), 3000),
            answer(QStringLiteral("已"), false, QStringLiteral("2026-11-03T18:00:00"),
                   QStringLiteral("kzry"), 6000),
            answer(QStringLiteral("鸟"), false, QStringLiteral("2026-11-03T18:02:00"),
                   QStringLiteral("kzry"), 2000),
            answer(QStringLiteral("已"), true, QStringLiteral("2026-11-04T08:00:00"),
                   QStringLiteral("tyrz"), 5000),
            answer(QStringLiteral("岛"), true, QStringLiteral("2026-11-05T08:00:00"),
                   QStringLiteral("mkcy")),
        };
        // An ASSERT inside a helper returns only from the helper; the calling test records the
        // failure and goes on.
        for (const RecordedAnswer &a : answers)
            ASSERT_TRUE(store.record(a)) << a.item.toStdString();
    }
    QTemporaryDir dir;
    QString path;
};

// The checks after the first few go through a separate SQLite connection, so the application id,
// the schema_version row and the journal mode must be on disk, not only held by the store.
TEST_F(Record, ANewRecordHasItsSchemaAndTheDefaultProfile)
{
    RecordStore store(path);
    EXPECT_EQ(store.opened(), RecordStore::Opened::Existing);
    EXPECT_TRUE(store.message().isEmpty());
    EXPECT_EQ(store.profiles(), QStringList{RecordStore::defaultProfile});
    EXPECT_EQ(store.currentProfile(), RecordStore::defaultProfile);
    EXPECT_TRUE(store.answersByMode().isEmpty());
    EXPECT_EQ(sql(path, {QStringLiteral("PRAGMA application_id")}),
              QStringList{QString::number(RecordStore::applicationId)});
    EXPECT_EQ(sql(path, {QStringLiteral("SELECT version FROM schema_version")}),
              QStringList{QString::number(RecordStore::schemaVersion)});
    // WAL mode persists in the database file, so a second connection reading "wal" shows the store
    // switched the file itself.
    EXPECT_EQ(sql(path, {QStringLiteral("PRAGMA journal_mode")}),
              QStringList{QStringLiteral("wal")});
}

// The first store is destroyed at the end of the inner block, before the second opens, so
// everything below is read back from the file.
TEST_F(Record, KeepsEveryAnswerAndReadsItBackAfterReopening)
{
    {
        RecordStore store(path);
        recordWeek(store);
    }
    RecordStore store(path);
    ASSERT_EQ(store.opened(), RecordStore::Opened::Existing);
    const QMap<QString, int> byMode = store.answersByMode();
    EXPECT_EQ(byMode.value(QStringLiteral("tyrz")), 3);
    EXPECT_EQ(byMode.value(QStringLiteral("kzry")), 2);
    EXPECT_EQ(byMode.value(QStringLiteral("mkcy")), 1);
    // QMap::value gives 0 for a missing key, so only this size check would catch a fourth mode.
    EXPECT_EQ(byMode.size(), 3);

    QStringList items, inBook;
    for (const RecordedCard &c : store.cards()) {
        items << c.item;
        if (c.card.book.inBook)
            inBook << c.item;
    }
    // One card per distinct item: 已, 己, 鸟, 岛.
    EXPECT_EQ(items.size(), 4);
    inBook.sort();
    EXPECT_EQ(inBook, (QStringList{QStringLiteral("已"), QStringLiteral("鸟")}));

    // Only items with a wrong answer are listed, most wrong first. 已 has 2 and 鸟 has 1. 已's
    // lastWrong is its 11-03 wrong answer, not its later right one on 11-04.
    const QList<WrongCount> wrong = store.mostOftenWrong();
    ASSERT_EQ(wrong.size(), 2);
    EXPECT_EQ(wrong[0].item, QStringLiteral("已"));
    EXPECT_EQ(wrong[0].wrong, 2);
    EXPECT_EQ(wrong[0].lastWrong,
              QDateTime::fromString(QStringLiteral("2026-11-03T18:00:00"), Qt::ISODate));
    EXPECT_EQ(wrong[1].item, QStringLiteral("鸟"));
    // The argument caps the list at that many entries.
    EXPECT_EQ(store.mostOftenWrong(1).size(), 1);
}

TEST_F(Record, DueListHoldsTheBookDueByThatDayMostOverdueFirst)
{
    RecordStore store(path);
    recordWeek(store);
    // 鸟 was first met wrong on 11-03: due the next day. 已 was right on 11-04, so
    // due after it. 己 and 岛 were never wrong: never in the book.
    const QList<RecordedCard> onFourth = store.dueList(QDate(2026, 11, 4));
    // A card due on the asked day is included, so the bound is inclusive.
    ASSERT_EQ(onFourth.size(), 1);
    EXPECT_EQ(onFourth[0].item, QStringLiteral("鸟"));
    EXPECT_EQ(onFourth[0].dueDay, QDate(2026, 11, 4));
    // On 11-03 鸟 has just been answered wrong and is due the next day, so nothing is due yet.
    EXPECT_TRUE(store.dueList(QDate(2026, 11, 3)).isEmpty());
    // With a day far ahead, both book cards are due, earliest due first. 鸟 is due 11-04; 已 comes
    // later because its 11-04 answer was right.
    const QList<RecordedCard> later = store.dueList(QDate(2026, 12, 31));
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(later[0].item, QStringLiteral("鸟"));
    EXPECT_EQ(later[1].item, QStringLiteral("已"));
    EXPECT_GT(later[1].dueDay, QDate(2026, 11, 4));
}

TEST_F(Record, PracticeDaysCountAnswersAndMinutesTaken)
{
    RecordStore store(path);
    recordWeek(store);
    struct Row
    {
        QDate day;
        int answers;
        double minutes;
    };
    // Minutes are the day's millis summed over 60000. For 11-02, 4000 + 3000 = 7000 gives 0.1167.
    // 岛's answer on 11-05 has millis -1: it counts as an answer but adds no minutes.
    const Row expected[] = {{QDate(2026, 11, 2), 2, 7000 / 60000.0},
                            {QDate(2026, 11, 3), 2, 8000 / 60000.0},
                            {QDate(2026, 11, 4), 1, 5000 / 60000.0},
                            {QDate(2026, 11, 5), 1, 0.0}};
    // Days without answers are left out, so the 30-day range yields only four rows.
    const QList<PracticeDay> days = store.practiceDays(QDate(2026, 11, 1), QDate(2026, 11, 30));
    ASSERT_EQ(days.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(days[i].day, expected[i].day) << i;
        EXPECT_EQ(days[i].answers, expected[i].answers) << i;
        EXPECT_NEAR(days[i].minutes, expected[i].minutes, 1e-9) << i;
    }
    // The range is inclusive at both ends and leaves the other days out.
    EXPECT_EQ(store.practiceDays(QDate(2026, 11, 3), QDate(2026, 11, 4)).size(), 2);
}

TEST_F(Record, ProfilesKeepTheirOwnAnswers)
{
    RecordStore store(path);
    recordWeek(store);
    ASSERT_TRUE(store.useProfile(QStringLiteral("小明")));
    EXPECT_TRUE(store.answersByMode().isEmpty());
    EXPECT_TRUE(store.cards().isEmpty());
    ASSERT_TRUE(
        store.record(answer(QStringLiteral("鸟"), true, QStringLiteral("2026-11-06T10:00:00"))));
    EXPECT_EQ(store.answersByMode().value(QStringLiteral("tyrz")), 1);
    // 小明's only answer was right, so his 鸟 never enters the book. The default profile's wrong 鸟
    // does not show here.
    EXPECT_TRUE(store.dueList(QDate(2027, 1, 1)).isEmpty()); // his 鸟 was right
    EXPECT_EQ(store.profiles(), (QStringList{RecordStore::defaultProfile, QStringLiteral("小明")}));
    ASSERT_TRUE(store.useProfile(RecordStore::defaultProfile));
    EXPECT_EQ(store.answersByMode().value(QStringLiteral("tyrz")), 3);
    // A name of only spaces is refused, and the current profile stays unchanged.
    EXPECT_FALSE(store.useProfile(QStringLiteral("  ")));
    EXPECT_EQ(store.currentProfile(), RecordStore::defaultProfile);
}

TEST_F(Record, RefusesAnswersWithoutItemOrMode)
{
    RecordStore store(path);
    RecordedAnswer noItem = answer(QString(), true, QStringLiteral("2026-11-02T09:00:00"));
    RecordedAnswer noMode =
        answer(QStringLiteral("鸟"), true, QStringLiteral("2026-11-02T09:00:00"));
    // answer() always fills mode, so the empty mode has to be made by clearing it afterwards.
    noMode.mode.clear();
    EXPECT_FALSE(store.record(noItem));
    EXPECT_FALSE(store.record(noMode));
    EXPECT_TRUE(store.answersByMode().isEmpty());
}

TEST_F(Record, AnAnswerWithoutVolumeKeepsTheCardsLessonAndStrokesAreKept)
{
    RecordStore store(path);
    RecordedAnswer first =
        answer(QStringLiteral("鸟"), false, QStringLiteral("2026-11-02T09:00:00"));
    // The second answer leaves volume, lesson and strokeMistakes at RecordedAnswer's defaults. The
    // card must keep volume 3 and lesson301 from the first answer.
    first.volume = 3;
    first.lesson = QStringLiteral("lesson301");
    first.strokeMistakes = {0, 2, 1};
    ASSERT_TRUE(store.record(first));
    ASSERT_TRUE(
        store.record(answer(QStringLiteral("鸟"), true, QStringLiteral("2026-11-03T09:00:00"))));
    const QList<RecordedCard> cards = store.cards();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].volume, 3);
    EXPECT_EQ(cards[0].lesson, QStringLiteral("lesson301"));
    EXPECT_EQ(cards[0].card.memory.reviews, 2);
    // Strokes are kept per answer row, not per card. The first row holds "0,2,1" and the second
    // holds empty text; ORDER BY id keeps recording order.
    EXPECT_EQ(sql(path, {QStringLiteral("SELECT strokes FROM answers ORDER BY id")}),
              (QStringList{QStringLiteral("0,2,1"), QString()}));
}

} // namespace
