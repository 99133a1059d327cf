// The child's record: recording one answer through RecordStore against the same
// transaction done directly with SQLite's C API (same file settings: WAL,
// synchronous NORMAL), the due list over 3,000 cards and 100,000 answers against
// the same query through the C API, and opening such a record (with its quick
// check). Medians of five repetitions, printed as ratios of this run.
#include "RatioReporter.h"
#include "record/RecordStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <random>

namespace {

// Items repeat every cardCount indices, so a record never holds more than cardCount distinct
// items.
constexpr int cardCount = 3000;
constexpr int answerCount = 100000;
// A fixed day rather than the current one, so answer days, due days and the due list are the same
// on every run.
const QDate today(2026, 12, 1);

// A one-character item at a code point offset by i mod cardCount; i = 3001 gives the same item as
// i = 1.
QString itemOf(int i)
{
    return QString(QChar(0x4E00 + i % cardCount));
}

QTemporaryDir &scratch()
{
    // One directory for the whole process: made on first use, removed when the program exits.
    static QTemporaryDir dir;
    return dir;
}

// A record made by RecordStore (its schema and default profile), filled directly:
// a year of answers over cardCount cards, a third of them in the mistake book.
QString bigRecord()
{
    // Built once, on the first call; later calls return the same path, so every benchmark using it
    // shares one file.
    static const QString path = [] {
        const QString p = scratch().filePath(QStringLiteral("big.sqlite"));
        {
            // Constructing and destroying a RecordStore creates the schema and default profile;
            // the inner scope closes it before the C API opens the file.
            RecordStore make(p);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(p.toUtf8().constData(), &db);
        // All inserts run in one transaction, so the fill commits once at the end instead of once
        // per row.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *a = nullptr, *c = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO answers (profile, at, day, mode, item, correct, millis) "
                           "VALUES (1, ?, ?, 'tyrz', ?, ?, 4000)",
                           -1, &a, nullptr);
        sqlite3_prepare_v2(
            db,
            "INSERT OR REPLACE INTO cards (profile, item, state, stability, difficulty, "
            "last_day, due_day, reviews, lapses, in_book, right_in_row, counted_day) "
            "VALUES (1, ?, 2, ?, 5.0, ?, ?, 10, 1, ?, 0, 0)",
            -1, &c, nullptr);
        // A constant seed, so the record's contents are the same on every run.
        std::mt19937 random(7);
        const qint64 first = today.addDays(-365).toJulianDay();
        for (int i = 0; i < answerCount; ++i) {
            const QByteArray item = itemOf(int(random() % cardCount)).toUtf8();
            // Answers are spread evenly over the year by integer division: i = 50,000 gives day
            // first + 182.
            const qint64 day = first + i * 365 / answerCount;
            sqlite3_bind_int64(a, 1, QDate::fromJulianDay(day).startOfDay().toMSecsSinceEpoch());
            sqlite3_bind_int64(a, 2, day);
            sqlite3_bind_text(a, 3, item.constData(), item.size(), SQLITE_TRANSIENT);
            // About three answers in four are marked correct.
            sqlite3_bind_int(a, 4, random() % 4 != 0);
            sqlite3_step(a);
            sqlite3_reset(a);
        }
        for (int i = 0; i < cardCount; ++i) {
            const QByteArray item = itemOf(i).toUtf8();
            // Due days fall from 60 days before the fixed day to 59 after it; a draw of 10 gives a
            // due day 50 days before it, and last_day is 5 days earlier.
            const qint64 due = today.toJulianDay() - 60 + qint64(random() % 120);
            sqlite3_bind_text(c, 1, item.constData(), item.size(), SQLITE_TRANSIENT);
            sqlite3_bind_double(c, 2, 1.0 + random() % 100);
            sqlite3_bind_int64(c, 3, due - 5);
            sqlite3_bind_int64(c, 4, due);
            // Every third card, 1,000 of the 3,000, is in the mistake book; the due list here
            // reads only book cards due by the given day.
            sqlite3_bind_int(c, 5, i % 3 == 0);
            sqlite3_step(c);
            sqlite3_reset(c);
        }
        sqlite3_finalize(a);
        sqlite3_finalize(c);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return p;
    }();
    return path;
}

void BM_RecordAnswer(benchmark::State &state)
{
    // One file per thread, deleted first, so each run starts from an empty record.
    const QString path =
        scratch().filePath(QStringLiteral("store-%1.sqlite").arg(state.thread_index()));
    QFile::remove(path);
    RecordStore store(path);
    RecordedAnswer answer;
    answer.mode = QStringLiteral("tyrz");
    answer.volume = 3;
    answer.lesson = QStringLiteral("lesson301");
    answer.millis = 3200;
    int i = 0;
    for (auto _ : state) {
        // Items cycle every cardCount iterations, so later answers update existing cards; each
        // answer is 7 seconds after the previous one.
        answer.item = itemOf(i);
        answer.right = i % 4 != 0;
        answer.at = QDateTime(today, QTime(9, 0)).addSecs(i * 7);
        ++i;
        if (!store.record(answer))
            state.SkipWithError("not recorded");
    }
}

// The same transaction with the C API: read the card, insert the answer, write the card.
void BM_RecordAnswerDirect(benchmark::State &state)
{
    const QString path = scratch().filePath(QStringLiteral("direct.sqlite"));
    QFile::remove(path);
    {
        // RecordStore creates the file, so the direct version writes into the same schema.
        RecordStore make(path);
    }
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // These settings apply to this connection only and are set before any statement is prepared.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *select = nullptr, *insert = nullptr, *upsert = nullptr, *begin = nullptr,
                 *commit = nullptr;
    // BEGIN and COMMIT are prepared once, so they are not parsed again on each iteration.
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(
        db,
        "SELECT state, stability, difficulty, last_day, due_day, reviews, lapses, in_book, "
        "right_in_row, counted_day, volume, lesson FROM cards WHERE profile = ? AND item = ?",
        -1, &select, nullptr);
    sqlite3_prepare_v2(
        db,
        "INSERT INTO answers (profile, at, day, mode, item, volume, lesson, correct, millis, "
        "strokes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        -1, &insert, nullptr);
    sqlite3_prepare_v2(
        db,
        "INSERT OR REPLACE INTO cards (profile, item, volume, lesson, state, stability, "
        "difficulty, last_day, due_day, reviews, lapses, in_book, right_in_row, counted_day) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        -1, &upsert, nullptr);
    int i = 0;
    for (auto _ : state) {
        const QByteArray item = itemOf(i).toUtf8();
        const qint64 at = QDateTime(today, QTime(9, 0)).addSecs(i * 7).toMSecsSinceEpoch();
        ++i;
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_int(select, 1, 1);
        // SQLITE_STATIC means SQLite does not copy the text; item stays alive through every step
        // that reads it in this iteration.
        sqlite3_bind_text(select, 2, item.constData(), item.size(), SQLITE_STATIC);
        // Only stability is read back from the row; if the card does not exist yet, 2.3 is used.
        double stability = 2.3;
        if (sqlite3_step(select) == SQLITE_ROW)
            stability = sqlite3_column_double(select, 1);
        sqlite3_reset(select);
        const char *mode = "tyrz", *lesson = "lesson301";
        sqlite3_bind_int(insert, 1, 1);
        sqlite3_bind_int64(insert, 2, at);
        sqlite3_bind_int64(insert, 3, today.toJulianDay());
        sqlite3_bind_text(insert, 4, mode, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 5, item.constData(), item.size(), SQLITE_STATIC);
        sqlite3_bind_int(insert, 6, 3);
        sqlite3_bind_text(insert, 7, lesson, -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 8, i % 4 != 0);
        sqlite3_bind_int(insert, 9, 3200);
        sqlite3_bind_null(insert, 10);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_bind_int(upsert, 1, 1);
        sqlite3_bind_text(upsert, 2, item.constData(), item.size(), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, 3);
        sqlite3_bind_text(upsert, 4, lesson, -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 5, 2);
        // The new stability is 1.5 times the old: 2.3 becomes 3.45.
        sqlite3_bind_double(upsert, 6, stability * 1.5);
        sqlite3_bind_double(upsert, 7, 5.0);
        sqlite3_bind_int64(upsert, 8, today.toJulianDay());
        sqlite3_bind_int64(upsert, 9, today.toJulianDay() + 3);
        // Columns 10 to 14 (reviews, lapses, in_book, right_in_row, counted_day) are all written
        // as 0.
        for (int col = 10; col <= 14; ++col)
            sqlite3_bind_int(upsert, col, 0);
        // Only the card write's result is checked; the select and the answer insert are not.
        if (sqlite3_step(upsert) != SQLITE_DONE)
            state.SkipWithError("not written");
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    // Every statement is finalized before the connection is closed.
    for (sqlite3_stmt *s : {select, insert, upsert, begin, commit})
        sqlite3_finalize(s);
    sqlite3_close(db);
}

void BM_DueList(benchmark::State &state)
{
    // The store is opened once, outside the timed loop, so only dueList is timed; the counter
    // reports the size of the last list.
    RecordStore store(bigRecord());
    qsizetype due = 0;
    for (auto _ : state) {
        due = store.dueList(today).size();
        benchmark::DoNotOptimize(due);
    }
    state.counters["due"] = double(due);
}

void BM_DueListDirect(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(bigRecord().toUtf8().constData(), &db);
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT item, volume, lesson, state, stability, difficulty, last_day, due_day, reviews, "
        "lapses, in_book, right_in_row, counted_day FROM cards WHERE profile = ? AND in_book = 1 "
        "AND due_day <= ? ORDER BY due_day, stability, item",
        -1, &q, nullptr);
    int due = 0;
    // Each iteration binds again and steps through every row; two columns are read per row, so row
    // fetching is not skipped.
    for (auto _ : state) {
        sqlite3_bind_int(q, 1, 1);
        sqlite3_bind_int64(q, 2, today.toJulianDay());
        due = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(q, 0));
            benchmark::DoNotOptimize(sqlite3_column_double(q, 4));
            ++due;
        }
        sqlite3_reset(q);
    }
    state.counters["due"] = due;
    sqlite3_finalize(q);
    sqlite3_close(db);
}

void BM_OpenBigRecord(benchmark::State &state)
{
    const QString path = bigRecord();
    for (auto _ : state) {
        RecordStore store(path);
        // Opening is timed as a whole, quick check included; the file already exists from
        // bigRecord, so any other result skips the benchmark.
        if (store.opened() != RecordStore::Opened::Existing)
            state.SkipWithError("not opened");
    }
}

// With aggregates only, the reporter receives names such as BM_RecordAnswer/repeats:5_median,
// which main looks up.
BENCHMARK(BM_RecordAnswer)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAnswerDirect)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DueList)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DueListDirect)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenBigRecord)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Made before the benchmarks run, as RecordStore runs under a Qt application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each ratio compares medians of the same run; BM_OpenBigRecord has no direct counterpart, so
    // no ratio is printed for it.
    reporter.printRatio("BM_RecordAnswer/repeats:5_median",
                        "BM_RecordAnswerDirect/repeats:5_median");
    reporter.printRatio("BM_DueList/repeats:5_median", "BM_DueListDirect/repeats:5_median");
    return 0;
}
