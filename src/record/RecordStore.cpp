// Opening the record: inspection, keeping a bad file aside, the schema and its
// migrations, profiles, and recording one answer in its own transaction.
#include "record/RecordStore.h"

#include "shell/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The statements that bring a record from version i to version i + 1.
const QStringList migrations[] = {
    {
        QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE profiles (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
                       "created INTEGER NOT NULL)"),
        // at: milliseconds since 1970 (UTC); day: the child's local date (Julian day).
        QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, "
                       "profile INTEGER NOT NULL REFERENCES profiles(id), at INTEGER NOT NULL, "
                       "day INTEGER NOT NULL, mode TEXT NOT NULL, item TEXT NOT NULL, "
                       "volume INTEGER NOT NULL DEFAULT 0, lesson TEXT NOT NULL DEFAULT '', "
                       "correct INTEGER NOT NULL, millis INTEGER, strokes TEXT)"),
        QStringLiteral("CREATE INDEX answers_by_day ON answers (profile, day)"),
        QStringLiteral("CREATE INDEX answers_by_item ON answers (profile, item)"),
        QStringLiteral("CREATE TABLE cards (profile INTEGER NOT NULL REFERENCES profiles(id), "
                       "item TEXT NOT NULL, volume INTEGER NOT NULL DEFAULT 0, "
                       "lesson TEXT NOT NULL DEFAULT '', state INTEGER NOT NULL, "
                       "stability REAL NOT NULL, difficulty REAL NOT NULL, "
                       "last_day INTEGER NOT NULL, due_day INTEGER NOT NULL, "
                       "reviews INTEGER NOT NULL, lapses INTEGER NOT NULL, "
                       "in_book INTEGER NOT NULL, right_in_row INTEGER NOT NULL, "
                       "counted_day INTEGER NOT NULL, PRIMARY KEY (profile, item)) WITHOUT ROWID"),
        QStringLiteral("CREATE INDEX cards_due ON cards (profile, in_book, due_day)"),
    },
};
// One list of statements per version step: raising schemaVersion without adding a list fails to
// compile.
static_assert(std::size(migrations) == RecordStore::schemaVersion);

// SQLite's result codes of a file that is not a database or is damaged.
bool isDamage(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    // Any other failure, such as a busy or locked file, is not damage, so inspect leaves that file
    // alone.
    return code == QLatin1String("26") || code == QLatin1String("11");
}

QString strokesText(const QList<int> &strokes)
{
    QStringList parts;
    for (int n : strokes)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

// An empty text, never SQL's NULL (a null QString binds as NULL).
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

int nextConnection()
{
    // Qt keys connections by name across the whole process, so each store takes a name with a new
    // number.
    static int counter = 0;
    return ++counter;
}

} // namespace

RecordStore::RecordStore(const QString &path, const Fsrs &fsrs)
    : m_fsrs(fsrs), m_path(path),
      m_connection(QStringLiteral("kelvano-record-%1").arg(nextConnection())),
      m_db(std::make_unique<QSqlDatabase>())
{
    // An empty path goes to memory with no message, since startInMemory only writes one for a
    // non-empty reason.
    if (path.isEmpty()) {
        startInMemory(QString());
        return;
    }
    const QFileInfo file(path);
    // The folder is made first; if that or opening fails the run keeps its record in memory and
    // the message names the path.
    if (!QDir().mkpath(file.absolutePath()) || !openConnection(path)) {
        startInMemory(path);
        return;
    }
    QString problem;
    bool newer = false;
    // A false result with neither flag set means the file cannot be read now: it is left alone and
    // the run goes to memory.
    if (!inspect(&problem, &newer)) {
        if (newer) {
            // A newer record is closed and nothing else runs, so neither the schema nor the file
            // changes and canRecord stays false.
            closeConnection();
            m_opened = Opened::Refused;
            m_message = QStringLiteral("学习记录是新版本的程序写的，这个版本读不了它。\r"
                                       "记录文件没有任何改动：%1\r"
                                       "请安装新版本的程序，再用学习记录。")
                            .arg(QDir::toNativeSeparators(path));
            return;
        }
        if (problem.isEmpty() || !keepAside(problem)) {
            startInMemory(path);
            return;
        }
    }
    // A file that exists but cannot be written is not migrated; the run records in memory instead.
    if (file.exists() && !QFileInfo(path).isWritable()) {
        startInMemory(path);
        return;
    }
    // The order matters: the statements prepare reads from need the tables migrate makes, and
    // useProfile needs both.
    if (!migrate() || !prepare() || !useProfile(defaultProfile))
        startInMemory(path);
}

RecordStore::~RecordStore()
{
    closeConnection();
}

bool RecordStore::canRecord() const
{
    return m_opened != Opened::Refused && m_db->isOpen();
}

std::unique_ptr<RecordStore> RecordStore::openFor(const DataPaths &paths)
{
    return std::make_unique<RecordStore>(paths.writePath(recordFile));
}

bool RecordStore::openConnection(const QString &path)
{
    *m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db->setDatabaseName(path);
    // SQLite waits up to 2000 ms for a lock held by another connection before a statement fails.
    m_db->setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    return m_db->open();
}

void RecordStore::closeConnection()
{
    // The prepared queries belong to the connection, so they go first, and the held handle is
    // emptied before removeDatabase so no copy of the connection is left in use.
    m_insertAnswer.reset();
    m_selectCard.reset();
    m_upsertCard.reset();
    m_dueList.reset();
    if (m_db->isValid()) {
        m_db->close();
        *m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// True when the file can be used as it is (ours, or empty). Otherwise *newer tells
// a record of a newer version, *problem a damaged or foreign file; neither: a file
// that cannot be read now (locked, no rights), which is left alone.
bool RecordStore::inspect(QString *problem, bool *newer)
{
    QSqlQuery q(*m_db);
    // Only this first read tells a damaged file from one that cannot be read now, by the error
    // code; later failures all count as damage.
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
        if (isDamage(q.lastError()))
            *problem = QStringLiteral("damaged");
        return false;
    }
    const int app = q.value(0).toInt();
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() ||
        q.value(0).toString() != QLatin1String("ok")) {
        *problem = QStringLiteral("damaged");
        return false;
    }
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        *problem = QStringLiteral("damaged");
        return false;
    }
    const int tables = q.value(0).toInt();
    // A file with id 0 but tables in it, such as some other SQLite database, falls through to
    // foreign.
    if (app == 0 && tables == 0)
        return true; // a new, empty file
    if (app != applicationId) {
        *problem = QStringLiteral("foreign");
        return false;
    }
    if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) {
        *problem = QStringLiteral("damaged");
        return false;
    }
    // An older or equal version is accepted here; migrate brings an older one up.
    if (q.value(0).toInt() > schemaVersion) {
        *newer = true;
        return false;
    }
    return true;
}

bool RecordStore::keepAside(const QString &problem)
{
    closeConnection();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // The aside name is the path plus the problem and the local time; if that name is taken, -2,
    // -3 and so on are appended until a free one is found.
    QString aside = m_path + QStringLiteral(".%1-%2").arg(problem, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".%1-%2-%3").arg(problem, stamp).arg(n);
    // If the file cannot be moved, false sends the constructor to an in-memory record and the file
    // stays where it was.
    if (!QFile::rename(m_path, aside))
        return false;
    // A write-ahead log belongs to its file: it goes with it.
    QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    // The shared-memory file is deleted, not moved, so the new record starts without it.
    QFile::remove(m_path + QStringLiteral("-shm"));
    m_keptAside = aside;
    m_opened = Opened::KeptAside;
    const QString what = problem == QLatin1String("foreign")
                             ? QStringLiteral("学习记录文件不是本程序的记录。\r")
                             : QStringLiteral("学习记录文件坏了，读不出来。\r");
    m_message = what + QStringLiteral("原来的文件另存为：%1\r已经新建了一份学习记录。")
                           .arg(QDir::toNativeSeparators(aside));
    // The path is now free, so opening it starts an empty file that goes on to migrate; a failed
    // reopen also ends in memory.
    return openConnection(m_path);
}

void RecordStore::startInMemory(const QString &why)
{
    closeConnection();
    m_opened = Opened::InMemory;
    if (!why.isEmpty())
        m_message = QStringLiteral("学习记录保存不到这里：%1\r这次的学习记录只保留到程序关闭。")
                        .arg(QDir::toNativeSeparators(why));
    if (openConnection(QStringLiteral(":memory:")))
        migrate() && prepare() && useProfile(defaultProfile);
}

bool RecordStore::migrate()
{
    QSqlQuery q(*m_db);
    // WAL: a reader never waits for the writer, a commit is one append to the log;
    // NORMAL keeps every commit when the program dies (not when the power fails).
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // synchronous and foreign_keys hold only for this connection, so they are set on every open.
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // A new file has no schema_version table; the failed read leaves version 0, so every step
    // runs.
    int version = 0;
    if (q.exec(QStringLiteral("SELECT version FROM schema_version")) && q.next())
        version = q.value(0).toInt();
    if (version >= schemaVersion)
        return true;
    // All steps and the new version commit together or not at all: with schemaVersion 1, a
    // version-0 file runs the statements of migrations[0] and ends at 1.
    if (!m_db->transaction())
        return false;
    for (int v = version; v < schemaVersion; ++v) {
        for (const QString &statement : migrations[v]) {
            if (!q.exec(statement)) {
                m_db->rollback();
                return false;
            }
        }
    }
    const bool ok =
        q.exec(QStringLiteral("DELETE FROM schema_version")) &&
        q.exec(QStringLiteral("INSERT INTO schema_version VALUES (%1)").arg(schemaVersion)) &&
        q.exec(QStringLiteral("PRAGMA application_id=%1").arg(applicationId));
    return finishTransaction(ok, q.lastError().text());
}

bool RecordStore::prepare()
{
    // Four statements are prepared once per connection and reused by record, loadCard and dueList;
    // the && chain stops at the first that fails, leaving the rest unprepared.
    m_insertAnswer = std::make_unique<QSqlQuery>(*m_db);
    m_selectCard = std::make_unique<QSqlQuery>(*m_db);
    m_upsertCard = std::make_unique<QSqlQuery>(*m_db);
    m_dueList = std::make_unique<QSqlQuery>(*m_db);
    m_dueList->setForwardOnly(true);
    return m_dueList->prepare(dueListQuery()) &&
           m_insertAnswer->prepare(QStringLiteral(
               "INSERT INTO answers (profile, at, day, mode, item, volume, lesson, correct, "
               "millis, strokes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
           m_selectCard->prepare(QStringLiteral(
               "SELECT state, stability, difficulty, last_day, due_day, reviews, lapses, "
               "in_book, right_in_row, counted_day, volume, lesson FROM cards "
               "WHERE profile = ? AND item = ?")) &&
           m_upsertCard->prepare(QStringLiteral(
               "INSERT OR REPLACE INTO cards (profile, item, volume, lesson, state, stability, "
               "difficulty, last_day, due_day, reviews, lapses, in_book, right_in_row, "
               "counted_day) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
}

// Returns 0 when the name is not found and make is false, or when the insert fails; SQLite row ids
// start at 1, so 0 is never a real profile.
int RecordStore::profileId(const QString &name, bool make)
{
    QSqlQuery q(*m_db);
    q.prepare(QStringLiteral("SELECT id FROM profiles WHERE name = ?"));
    q.addBindValue(name);
    if (q.exec() && q.next())
        return q.value(0).toInt();
    if (!make)
        return 0;
    q.prepare(QStringLiteral("INSERT INTO profiles (name, created) VALUES (?, ?)"));
    q.addBindValue(name);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    return q.exec() ? q.lastInsertId().toInt() : 0;
}

QStringList RecordStore::profiles() const
{
    QStringList names;
    QSqlQuery q(*m_db);
    if (canRecord() && q.exec(QStringLiteral("SELECT name FROM profiles ORDER BY id")))
        while (q.next())
            names << q.value(0).toString();
    return names;
}

bool RecordStore::useProfile(const QString &name)
{
    if (!canRecord() || name.trimmed().isEmpty())
        return false;
    const int id = profileId(name.trimmed(), true);
    if (id == 0)
        return false;
    m_profile = id;
    m_profileName = name.trimmed();
    return true;
}

bool RecordStore::loadCard(const QString &item, ReviewCard *card, int *volume, QString *lesson)
{
    QSqlQuery &q = *m_selectCard;
    q.addBindValue(m_profile);
    q.addBindValue(item);
    if (!q.exec())
        return false;
    // No row leaves card, volume and lesson as the caller set them, a new card not in the book,
    // and this still returns true.
    if (q.next()) {
        Memory &m = card->memory;
        m.state = static_cast<CardState>(q.value(0).toInt());
        m.stability = q.value(1).toDouble();
        m.difficulty = q.value(2).toDouble();
        m.lastDay = q.value(3).toLongLong();
        m.dueDay = q.value(4).toLongLong();
        m.reviews = q.value(5).toInt();
        m.lapses = q.value(6).toInt();
        card->book = {q.value(7).toBool(), q.value(8).toInt(), q.value(9).toLongLong()};
        *volume = q.value(10).toInt();
        *lesson = q.value(11).toString();
    }
    q.finish();
    return true;
}

bool RecordStore::record(const RecordedAnswer &answer)
{
    // Nothing is written without a usable record, a chosen profile, an item and a mode.
    if (!canRecord() || m_profile == 0 || answer.item.isEmpty() || answer.mode.isEmpty())
        return false;
    const QDateTime at = answer.at.isValid() ? answer.at : QDateTime::currentDateTime();
    // The schedule's day is the local calendar date of at, as a Julian day number, so answers late
    // at night and early next morning fall on different days.
    const qint64 day = at.toLocalTime().date().toJulianDay();
    // Reading the card, inserting the answer and writing the card share one transaction; any
    // failure rolls all three back.
    if (!m_db->transaction())
        return false;
    ReviewCard card;
    // An answer that names no volume or lesson keeps the card's.
    int volume = 0;
    QString lesson;
    bool ok = loadCard(answer.item, &card, &volume, &lesson);
    // An answer with volume 0 or no lesson keeps what the card row had; the answers row itself
    // stores the answer's own values.
    if (answer.volume > 0)
        volume = answer.volume;
    if (!answer.lesson.isEmpty())
        lesson = answer.lesson;
    if (ok) {
        QSqlQuery &a = *m_insertAnswer;
        a.addBindValue(m_profile);
        a.addBindValue(at.toMSecsSinceEpoch());
        a.addBindValue(day);
        a.addBindValue(answer.mode);
        a.addBindValue(answer.item);
        a.addBindValue(answer.volume);
        a.addBindValue(notNull(answer.lesson));
        a.addBindValue(answer.right ? 1 : 0);
        // Unmeasured time (−1) and unknown stroke mistakes are stored as NULL.
        a.addBindValue(answer.millis >= 0 ? QVariant(answer.millis) : QVariant());
        a.addBindValue(answer.strokeMistakes.isEmpty()
                           ? QVariant()
                           : QVariant(strokesText(answer.strokeMistakes)));
        ok = a.exec();
    }
    if (ok) {
        // The card is moved by the scheduler and the book rule, then written whole; INSERT OR
        // REPLACE on (profile, item) makes a first answer insert and later ones overwrite.
        card = MistakeBook::answer(m_fsrs, card, answer.right, day);
        QSqlQuery &c = *m_upsertCard;
        const Memory &m = card.memory;
        for (const QVariant &v :
             {QVariant(m_profile), QVariant(answer.item), QVariant(volume),
              QVariant(notNull(lesson)), QVariant(int(m.state)), QVariant(m.stability),
              QVariant(m.difficulty), QVariant(m.lastDay), QVariant(m.dueDay), QVariant(m.reviews),
              QVariant(m.lapses), QVariant(card.book.inBook ? 1 : 0),
              QVariant(card.book.rightInRow), QVariant(card.book.lastCountedDay)})
            c.addBindValue(v);
        ok = c.exec();
    }
    // Which statement failed is not tracked, so the error joins the last error text of all three.
    return finishTransaction(ok, ok ? QString()
                                    : m_insertAnswer->lastError().text() + QLatin1Char(' ') +
                                          m_upsertCard->lastError().text() + QLatin1Char(' ') +
                                          m_selectCard->lastError().text());
}

bool RecordStore::finishTransaction(bool ok, const QString &error)
{
    if (!ok) {
        m_lastError = error;
        m_db->rollback();
        return false;
    }
    if (!m_db->commit()) {
        m_lastError = m_db->lastError().text();
        return false;
    }
    return true;
}
