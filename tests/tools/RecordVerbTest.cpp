// kelvano-data record, run as a program: answers added as the program records them,
// the schedule they give, the due list in order, the JSON summary, and refusals.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int status{-1};
    QByteArray out;
    QString err;
};

// Runs the tool with "record" put before the given arguments and collects its exit code, stdout
// and stderr. If it has not finished within 60 s, the result is the default ToolRun, with status
// -1 and both streams empty. A run that ends abnormally also gets status -1, so a crash never
// passes as exit code 0.
ToolRun tool(const QStringList &args)
{
    QProcess p;
    // One runtime folder is shared by every run in this test program and outlives each process.
    // Together with the offscreen platform, stderr holds only what the tool itself writes, and
    // several tests require it to be empty or exactly one line.
    static const QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELVANO_BINARY_DIR "/bin/kelvano-data"),
            QStringList{QStringLiteral("record")} + args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// Input that is not valid JSON, or whose top level is not an object, gives an empty object. A bad
// output then fails the field checks instead of crashing the test.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Builds an --add call for one answer in mode tyrz at the given time. The extra arguments (volume,
// lesson, millis, profile) follow the fixed ones.
ToolRun add(const QString &db, const QString &item, const char *verdict, const QString &at,
            const QStringList &more = {})
{
    return tool(QStringList{db, QStringLiteral("--add"), item, QLatin1String(verdict),
                            QStringLiteral("--at"), at, QStringLiteral("--mode"),
                            QStringLiteral("tyrz")} +
                more);
}

// Each test gets a fresh folder. The record path in it does not exist yet, and the first --add
// creates the file.
class RecordVerb : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Depends on declaration order: dir is built before db reads its path.
    QString db = dir.filePath(QStringLiteral("record.sqlite"));
};

// The card 鸟 answered on the days it falls due, wrong on its third review: the
// dates FSRS-6 gives with its default weights (worked out by hand in the record's
// scheduler test), and its place in the mistake book.
TEST_F(RecordVerb, AddsAnswersAsTheProgramDoesAndPrintsTheCard)
{
    struct Step
    {
        const char *at;
        const char *verdict;
        const char *due;
        const char *state;
        bool inBook;
    };
    // The wrong answer at 19:30 on the third review moves the card to relearning and into the
    // book. The card stays in the book through the next three right answers and leaves it on the
    // fourth.
    const Step steps[] = {
        {"2026-01-01T08:00:00", "right", "2026-01-03", "review", false},
        {"2026-01-03T08:00:00", "right", "2026-01-14", "review", false},
        {"2026-01-14T19:30:00", "wrong", "2026-01-16", "relearning", true},
        {"2026-01-16T08:00:00", "right", "2026-01-21", "review", true},
        {"2026-01-21T08:00:00", "right", "2026-02-02", "review", true},
        {"2026-02-02T08:00:00", "right", "2026-03-02", "review", true},
        {"2026-03-02T08:00:00", "right", "2026-04-30", "review", false},
    };
    // Each step is a separate process on the same file, so each date depends on the history stored
    // by the earlier runs.
    for (const Step &s : steps) {
        const ToolRun r =
            add(db, QStringLiteral("鸟"), s.verdict, QLatin1String(s.at),
                {QStringLiteral("--volume"), QStringLiteral("2"), QStringLiteral("--lesson"),
                 QStringLiteral("lesson201"), QStringLiteral("--millis"), QStringLiteral("3500")});
        // Stops at the first failed run, because every later date depends on it.
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QJsonObject card = object(r.out);
        // Labels each failure with the time of the step that produced it.
        SCOPED_TRACE(s.at);
        EXPECT_EQ(card[QStringLiteral("item")].toString(), QStringLiteral("鸟"));
        EXPECT_EQ(card[QStringLiteral("due")].toString(), QLatin1String(s.due));
        EXPECT_EQ(card[QStringLiteral("state")].toString(), QLatin1String(s.state));
        EXPECT_EQ(card[QStringLiteral("inBook")].toBool(), s.inBook);
        EXPECT_EQ(card[QStringLiteral("volume")].toInt(), 2);
        EXPECT_EQ(card[QStringLiteral("lesson")].toString(), QStringLiteral("lesson201"));
    }
}

TEST_F(RecordVerb, PrintsProfilesAnswersByModeAndCards)
{
    // 己 is added in mode kzry through tool directly, because add always passes tyrz. 鸟 is recorded
    // under profile 小红 only.
    ASSERT_EQ(add(db, QStringLiteral("已"), "wrong", QStringLiteral("2026-03-01T09:00:00")).status,
              0);
    ASSERT_EQ(tool({db, QStringLiteral("--add"), QStringLiteral("己"), QStringLiteral("right"),
                    QStringLiteral("--at"), QStringLiteral("2026-03-01T09:01:00"),
                    QStringLiteral("--mode"), QStringLiteral("kzry")})
                  .status,
              0);
    ASSERT_EQ(add(db, QStringLiteral("鸟"), "wrong", QStringLiteral("2026-03-02T09:00:00"),
                  {QStringLiteral("--profile"), QStringLiteral("小红")})
                  .status,
              0);
    // With no --profile, the summary shows the default profile 默认, which exists although no call
    // named it.
    const ToolRun r = tool({db});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject all = object(r.out);
    EXPECT_EQ(all[QStringLiteral("profiles")].toArray(),
              (QJsonArray{QStringLiteral("默认"), QStringLiteral("小红")}));
    EXPECT_EQ(all[QStringLiteral("profile")].toString(), QStringLiteral("默认"));
    // Counts answers per mode for the shown profile only: 小红's tyrz answer is not counted, so tyrz
    // stays at 1.
    EXPECT_EQ(all[QStringLiteral("answers")].toObject(),
              (QJsonObject{{QStringLiteral("kzry"), 1}, {QStringLiteral("tyrz"), 1}}));
    const QJsonArray cards = all[QStringLiteral("cards")].toArray();
    // Only the default profile's two cards appear; 鸟 belongs to 小红.
    ASSERT_EQ(cards.size(), 2);
    for (const QJsonValue &c : cards) {
        const QJsonObject card = c.toObject();
        const bool wrong = card[QStringLiteral("item")].toString() == QStringLiteral("已");
        EXPECT_EQ(card[QStringLiteral("inBook")].toBool(), wrong);
        // First answers: S0 = w0 = 0.212 (wrong) or w2 = 2.3065 (right).
        EXPECT_DOUBLE_EQ(card[QStringLiteral("stability")].toDouble(), wrong ? 0.212 : 2.3065);
        // A wrong first answer leaves the card in learning, while a right one sends it straight to
        // review.
        EXPECT_EQ(card[QStringLiteral("state")].toString(),
                  wrong ? QStringLiteral("learning") : QStringLiteral("review"));
    }
    const QJsonObject hers =
        object(tool({db, QStringLiteral("--profile"), QStringLiteral("小红")}).out);
    EXPECT_EQ(hers[QStringLiteral("answers")].toObject(),
              (QJsonObject{{QStringLiteral("tyrz"), 1}}));
}

TEST_F(RecordVerb, DueListInTheOrderItIsAsked)
{
    // 山 wrong on the 1st (due the 2nd), 水 wrong on the 3rd (due the 4th), 火 wrong
    // then right the same day (due the 5th), 田 right only: never in the book.
    ASSERT_EQ(add(db, QStringLiteral("水"), "wrong", QStringLiteral("2026-05-03T10:00:00")).status,
              0);
    ASSERT_EQ(add(db, QStringLiteral("山"), "wrong", QStringLiteral("2026-05-01T10:00:00")).status,
              0);
    ASSERT_EQ(add(db, QStringLiteral("火"), "wrong", QStringLiteral("2026-05-04T10:00:00")).status,
              0);
    ASSERT_EQ(add(db, QStringLiteral("火"), "right", QStringLiteral("2026-05-04T10:05:00")).status,
              0);
    ASSERT_EQ(add(db, QStringLiteral("田"), "right", QStringLiteral("2026-05-01T10:00:00")).status,
              0);
    // A day passed to --due and the items expected back, in order.
    struct Case
    {
        const char *day;
        QStringList items;
    };
    // Items were added out of date order, with 水 first, so a match shows the list is sorted by due
    // date, not by insertion. On 05-04, 火 (due the 5th) is not yet listed.
    for (const Case &c :
         {Case{"2026-05-01", {}}, Case{"2026-05-02", {QStringLiteral("山")}},
          Case{"2026-05-04", {QStringLiteral("山"), QStringLiteral("水")}},
          Case{"2026-06-01", {QStringLiteral("山"), QStringLiteral("水"), QStringLiteral("火")}}}) {
        const ToolRun r = tool({db, QStringLiteral("--due"), QLatin1String(c.day)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QStringList items;
        // The due output is a JSON array of card objects, and only their items are compared.
        for (const QJsonValue &v : QJsonDocument::fromJson(r.out).array())
            items << v.toObject()[QStringLiteral("item")].toString();
        EXPECT_EQ(items, c.items) << c.day;
    }
}

// Usage errors exit with 2. Well-formed calls that cannot be carried out (bad time or date, no
// record, no profile) exit with 1. Each refusal writes exactly one line to stderr and nothing to
// stdout.
TEST_F(RecordVerb, RefusesInOneLine)
{
    struct Case
    {
        const char *name;
        QStringList args;
        int status;
        const char *err;
    };
    const QString missing = dir.filePath(QStringLiteral("none.sqlite"));
    const Case cases[] = {
        {"NoDb", {}, 2, "usage: kelvano-data record DB"},
        {"BadVerdict",
         {db, "--add", "鸟", "maybe", "--at", "2026-01-01T08:00:00", "--mode", "tyrz"},
         2,
         "usage"},
        {"AddWithoutMode", {db, "--add", "鸟", "right", "--at", "2026-01-01T08:00:00"}, 2, "usage"},
        {"AddAndDue",
         {db, "--add", "鸟", "right", "--at", "2026-01-01T08:00:00", "--mode", "tyrz", "--due",
          "2026-01-02"},
         2,
         "usage"},
        {"UnknownOption", {db, "--verbose"}, 2, "usage"},
        {"BadTime",
         {db, "--add", "鸟", "right", "--at", "yesterday", "--mode", "tyrz"},
         1,
         "not a time"},
        {"BadDate", {db, "--due", "2026-02-30"}, 1, "not a date"},
        {"MissingRecord", {missing}, 1, "no record"},
        {"MissingProfile", {db, "--profile", "小刚"}, 1, "no profile 小刚"},
    };
    // The record exists before the cases run, so only the arguments make MissingProfile and the
    // others fail.
    ASSERT_EQ(add(db, QStringLiteral("鸟"), "right", QStringLiteral("2026-01-01T08:00:00")).status,
              0);
    for (const Case &c : cases) {
        const ToolRun r = tool(c.args);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err)))
            << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << c.name;
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
    }
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(RecordVerb, KeepsADamagedRecordAsideAndRefusesANewerOne)
{
    QFile bad(db);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 4096 bytes of one repeated byte, so the file is not a database the tool can open.
    bad.write(QByteArray(4096, '\x5a'));
    bad.close();
    const ToolRun kept =
        add(db, QStringLiteral("鸟"), "wrong", QStringLiteral("2026-01-01T08:00:00"));
    EXPECT_EQ(kept.status, 0);
    EXPECT_TRUE(kept.err.contains(QStringLiteral("另存为"))) << kept.err.toStdString();
    // The damaged file is moved aside exactly once, under a damaged-* name.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("record.sqlite.damaged-*")}).size(), 1);
    // The add still goes through, on a new record that replaces the damaged one.
    EXPECT_EQ(object(kept.out)[QStringLiteral("item")].toString(), QStringLiteral("鸟"));

    {
        QSqlDatabase newer =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        newer.setDatabaseName(db);
        ASSERT_TRUE(newer.open());
        // Raises the stored schema version one above what the tool writes, so the record looks as
        // if a newer program made it.
        QSqlQuery(newer).exec(QStringLiteral("UPDATE schema_version SET version = version + 1"));
        newer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    // Both a read-only listing and an add must refuse the newer record.
    for (const QStringList &args :
         {QStringList{db},
          QStringList{db, QStringLiteral("--add"), QStringLiteral("鸟"), QStringLiteral("right"),
                      QStringLiteral("--at"), QStringLiteral("2026-01-02T08:00:00"),
                      QStringLiteral("--mode"), QStringLiteral("tyrz")}}) {
        const ToolRun refused = tool(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("新版本"))) << refused.err.toStdString();
        EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(refused.out.isEmpty());
    }
}

} // namespace
