#pragma once
// The child's record: one SQLite file (through Qt SQL) that keeps every answer of
// every profile and the card each answer moved on (memory for the scheduler,
// place in the mistake book). Each answer is its own transaction in WAL mode, so
// killing the program loses at most the answer being written.
//
// Opening never fails the program: a damaged or foreign file is kept aside under a
// new name and a fresh record started; a record written by a newer Kelvano is
// refused and left untouched (nothing is recorded then); a place that cannot be
// written leaves the record in memory for this run. message() says what happened,
// for the caller to show through the dialog service.
#include "record/Fsrs.h"
#include "record/MistakeBook.h"
#include "shell/AnswerRecord.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <memory>

class DataPaths;
class QSqlDatabase;
class QSqlQuery;

struct RecordedCard
{
    QString item;
    int volume{0};
    QString lesson;
    ReviewCard card;
    QDate lastDay; // of the last answer
    QDate dueDay;
};

struct WrongCount
{
    QString item;
    int wrong{0};
    QDateTime lastWrong;
    int volume{0};
    QString lesson;
};

struct PracticeDay
{
    QDate day;
    int answers{0};
    double minutes{0.0}; // the time taken over that day's answers
};

class RecordStore final : public AnswerRecord
{
public:
    // The record's relative path under the per-user writes (DataPaths::writePath).
    static inline const QString recordFile = QStringLiteral("Data\\systxt\\record.sqlite");
    static constexpr int schemaVersion = 1;
    // PRAGMA application_id of our files: "KLVR".
    static constexpr int applicationId = 0x4B4C5652;
    static inline const QString defaultProfile = QStringLiteral("默认");

    enum class Opened {
        Existing,  // an earlier record, or a new one where there was none
        KeptAside, // the file was damaged or not ours: kept aside, a new one started
        Refused,   // written by a newer version: left untouched, nothing recorded
        InMemory,  // the place cannot be written: kept for this run only
    };

    // Opens or starts the record at path (an empty path: in memory).
    explicit RecordStore(const QString &path, const Fsrs &fsrs = Fsrs());
    ~RecordStore() override;
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // The program's record: where the per-user writes go.
    static std::unique_ptr<RecordStore> openFor(const DataPaths &paths);

    Opened opened() const { return m_opened; }
    // What the caller shows the parent (empty when all went well).
    const QString &message() const { return m_message; }
    const QString &path() const { return m_path; }
    const QString &keptAsidePath() const { return m_keptAside; }
    bool canRecord() const;
    // Why the last answer could not be kept (for the content tool).
    const QString &lastError() const { return m_lastError; }

    // Profiles: one default profile exists from the start.
    QStringList profiles() const;
    QString currentProfile() const { return m_profileName; }
    // Records from now on for the profile named (made when new). False for an
    // empty name or a refused record.
    bool useProfile(const QString &name);

    // AnswerRecord: one transaction (the answer and its card).
    bool record(const RecordedAnswer &answer) override;

    // Queries over the current profile.
    QMap<QString, int> answersByMode() const;
    QList<RecordedCard> cards() const;
    // The cards of the mistake book due on or before day: the most overdue first,
    // then the least stable, then by item.
    QList<RecordedCard> dueList(const QDate &day) const;
    QList<WrongCount> mostOftenWrong(int count = 10) const;
    // The days with answers from first to last (inclusive), in order.
    QList<PracticeDay> practiceDays(const QDate &first, const QDate &last) const;

private:
    bool inspect(QString *problem, bool *newer);
    bool openConnection(const QString &path);
    void closeConnection();
    bool prepare();
    bool migrate();
    // Commits when ok, else rolls back keeping error; false when either failed.
    bool finishTransaction(bool ok, const QString &error);
    bool keepAside(const QString &problem);
    void startInMemory(const QString &why);
    int profileId(const QString &name, bool make);
    bool loadCard(const QString &item, ReviewCard *card, int *volume, QString *lesson);
    static QString dueListQuery();

    Fsrs m_fsrs;
    QString m_path;
    QString m_connection;
    std::unique_ptr<QSqlDatabase> m_db; // Qt SQL stays out of this header
    Opened m_opened{Opened::Existing};
    QString m_message;
    QString m_keptAside;
    QString m_lastError;
    int m_profile{0};
    QString m_profileName;
    std::unique_ptr<QSqlQuery> m_insertAnswer;
    std::unique_ptr<QSqlQuery> m_selectCard;
    std::unique_ptr<QSqlQuery> m_upsertCard;
    std::unique_ptr<QSqlQuery> m_dueList;
};
