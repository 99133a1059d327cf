// "kelvano-pad --check CHAR FILE" through the program: the program is put in a
// data folder of its own whose stroke table holds 十 and 人, and reads a child's
// strokes from a file.
#include "ChildHand.h"
#include "pack/PadInstall.h"
#include "pad/MedianMatcher.h"
#include "pad/PadCommandLine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace pad;

// Reads the reference median strokes of one character from the source tree's content folder.
Strokes mediansOf(const char *character)
{
    return hanziWriterMedians(QStringLiteral(KELVANO_SOURCE_DIR "/content"),
                              QString::fromUtf8(character));
}

// The same points in reverse order, so that a stroke is drawn from its end back to its start.
Stroke reversed(const Stroke &s)
{
    return Stroke(s.rbegin(), s.rend());
}

// Turns one key of each reported stroke into text: null becomes "-", strings stay as they are,
// booleans become yes or no, and anything else is read as an integer, so each expectation can be a
// plain string list.
QStringList texts(const QJsonArray &strokes, const char *key)
{
    QStringList out;
    for (const QJsonValue &s : strokes) {
        const QJsonValue v = s.toObject().value(QLatin1String(key));
        out << (v.isNull()     ? QStringLiteral("-")
                : v.isString() ? v.toString()
                : v.isBool()   ? QString::fromLatin1(v.toBool() ? "yes" : "no")
                               : QString::number(v.toInt()));
    }
    return out;
}

class CheckCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data/hand")));
        m_program = m_dir.filePath(QStringLiteral("kelvano-pad"));
        // The program is copied into the temporary folder so that it finds the Data/hand table
        // written next to it, and that table holds only 十 and 人.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELVANO_BINARY_DIR "/bin/kelvano-pad"), m_program));
        QFile table(m_dir.filePath(QStringLiteral("Data/hand/medians.tsv")));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        for (const char *c : {"十", "人"}) {
            // The medians come from the content packages, and the message names the script that
            // installs them when they are missing.
            ASSERT_FALSE(mediansOf(c).isEmpty()) << "content/node_modules: scripts/setup.sh";
            table.write(MedianMatcher::tableLine(QString::fromUtf8(c), mediansOf(c)));
        }
    }

    struct Run
    {
        int status;
        QByteArray out, err;
    };
    Run check(const QString &character, const QByteArray &strokesFile)
    {
        const QString file = m_dir.filePath(QStringLiteral("written.json"));
        QFile f(file);
        // Truncate keeps an earlier case's longer file from leaving bytes behind the new content.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(strokesFile);
        f.close();
        QProcess run;
        run.start(m_program, {QStringLiteral("--check"), character, file});
        // A run that does not end within 30 seconds gives status -1, which makes the caller's
        // status check fail.
        if (!run.waitForFinished(30000))
            return {-1, {}, {}};
        return {run.exitCode(), run.readAllStandardOutput(), run.readAllStandardError()};
    }

    QTemporaryDir m_dir;
    QString m_program;
};

TEST_F(CheckCommand, PrintsEachStrokesVerdictAndTheCharacters)
{
    // The same hand writes both characters, so each case changes only which strokes are drawn and
    // in what order.
    const Hand hand{0.85, {30, -20}, 0.06};
    const Strokes shi = writeWith(hand, mediansOf("十")), ren = writeWith(hand, mediansOf("人"));
    // Two points 5 apart make a mark too short to count as any stroke.
    const Stroke touch{QPointF(300, 300), QPointF(305, 303)};
    struct Case
    {
        const char *character;
        Strokes drawn;
        QStringList verdicts, expected, resembled;
        const char *verdict;
        QList<int> mistakes;
        int rightFirstTime;
    } cases[] = {
        {"十", shi, {"right", "right"}, {"1", "2"}, {"1", "2"}, "right", {0, 0}, 2},
        {"十",
         {shi[1], reversed(shi[0]), shi[0], shi[1], shi[1]},
         {"wrong order", "backwards", "right", "right", "extra"},
         {"1", "1", "1", "2", "-"},
         {"2", "1", "1", "2", "2"},
         "mistakes",
         {2, 0},
         1},
        {"人",
         {touch, ren[0]},
         {"too small", "right"},
         {"1", "1"},
         {"-", "1"},
         "unfinished",
         {0, 0},
         1},
    };
    for (const Case &c : cases) {
        const Run run = check(QString::fromUtf8(c.character), writeStrokesJson(c.drawn));
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject report = QJsonDocument::fromJson(run.out).object();
        const QJsonArray strokes = report.value(QStringLiteral("strokes")).toArray();
        const std::string what = c.verdicts.join(',').toStdString();
        EXPECT_EQ(report.value(QStringLiteral("character")).toString(),
                  QString::fromUtf8(c.character));
        EXPECT_EQ(texts(strokes, "verdict"), c.verdicts) << what;
        EXPECT_EQ(texts(strokes, "expected"), c.expected) << what;
        EXPECT_EQ(texts(strokes, "resembled"), c.resembled) << what;
        // matched must be true exactly for the strokes whose verdict is "right".
        for (qsizetype i = 0; i < strokes.size(); ++i)
            EXPECT_EQ(strokes[i].toObject().value(QStringLiteral("matched")).toBool(),
                      c.verdicts.value(i) == QStringLiteral("right"));
        EXPECT_EQ(report.value(QStringLiteral("verdict")).toString(), QString::fromUtf8(c.verdict));
        QList<int> mistakes;
        for (const QJsonValue &m : report.value(QStringLiteral("mistakes")).toArray())
            mistakes << m.toInt();
        EXPECT_EQ(mistakes, c.mistakes) << what;
        EXPECT_EQ(report.value(QStringLiteral("right_first_time")).toInt(), c.rightFirstTime);
        // stroke_count is the number of strokes in the character, which is the length of its
        // mistakes list.
        EXPECT_EQ(report.value(QStringLiteral("stroke_count")).toInt(), int(c.mistakes.size()));
    }
}

TEST_F(CheckCommand, RefusesWhatItCannotCheckInOneLine)
{
    // Written with the default hand; the file is valid and only the character or the file itself
    // is wrong.
    const QByteArray shi = writeStrokesJson(writeWith({}, mediansOf("十")));
    struct Case
    {
        const char *character;
        QByteArray file;
        bool removeFile;
        const char *says;
    } cases[] = {
        {"木", shi, false, "kelvano-pad: the strokes of 木 are not in"},
        {"十", "[[[1,2]", false, "kelvano-pad: "},
        {"十", "{}", false, "kelvano-pad: "},
        {"十", shi, true, "kelvano-pad: cannot read "},
    };
    for (const Case &c : cases) {
        QString character = QString::fromUtf8(c.character);
        Run run{};
        // This case runs the program itself on a path that never exists, because check would write
        // the file before running.
        if (c.removeFile) {
            QProcess p;
            p.start(m_program, {QStringLiteral("--check"), character,
                                m_dir.filePath(QStringLiteral("nowhere.json"))});
            ASSERT_TRUE(p.waitForFinished(30000));
            run = {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
        } else {
            run = check(character, c.file);
        }
        // Each refusal exits with status 2 and writes nothing to standard output.
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        QList<QByteArray> own;
        // Other messages on standard error are ignored; exactly one line must start with the
        // program's name and give the reason.
        for (const QByteArray &l : run.err.split('\n'))
            if (l.startsWith("kelvano-pad"))
                own << l;
        ASSERT_EQ(own.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(own[0].startsWith(c.says)) << own[0].toStdString();
    }
}

} // namespace
