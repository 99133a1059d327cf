// kelvano-data paper, mark and check on the paper with every kind: the same engine
// as the windows, run as authors run it.
#include "support/PaperFixture.h"
#include "support/PdfPages.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ContentTool : public testing::Test
{
protected:
    void SetUp() override
    {
        tool = QStringLiteral(KELVANO_BINARY_DIR "/bin/kelvano-data");
        if (!QFileInfo::exists(tool))
            GTEST_SKIP() << "kelvano-data is not built";
        writeTestPictures(dir.filePath("Data/TestPicture"));
        paper = writePaper(dir.filePath("Data/ceshi/book1/p.xml"), everyKindPaper());
    }
    // Runs the tool; its standard output as JSON (null when it is not JSON).
    QJsonObject run(const QStringList &args, int *status = nullptr)
    {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(60000);
        if (status)
            *status = p.exitCode();
        output = p.readAllStandardOutput();
        return QJsonDocument::fromJson(output).object();
    }
    QString actions(const QStringList &lines)
    {
        const QString path = dir.filePath("actions.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(("# answers\n" + lines.join('\n') + '\n').toUtf8());
        return path;
    }

    QTemporaryDir dir;
    QString tool, paper;
    QByteArray output;
};

} // namespace

TEST_F(ContentTool, PaperPrintsTheKeyAndTheBlanks)
{
    const QString pdf = dir.filePath("p.pdf");
    const QJsonObject o = run({"paper", paper, "--pdf", pdf});
    EXPECT_EQ(o["key"].toArray().size(), 15);
    EXPECT_EQ(o["key"].toArray()[1].toString(), QStringLiteral("第1题：12，7"));
    const QJsonArray qs = o["questions"].toArray();
    ASSERT_EQ(qs.size(), 16);
    EXPECT_TRUE(qs[0].toObject()["number"].isNull()); // the section heading
    // The first bracket takes one more space, so that the field for "12" in the
    // answer face stays inside it, and a cell after its bracket is kept for its
    // mark; the second blank moves along with both.
    EXPECT_EQ(qs[1].toObject()["blanks"].toArray(),
              QJsonArray({QJsonArray{0, 4}, QJsonArray{0, 16}}))
        << QJsonDocument(qs[1].toObject()).toJson().toStdString();
    EXPECT_EQ(qs[9].toObject()["blanks"].toArray()[0].toArray()[0].toInt(), 1); // kind 9: row 1
    EXPECT_TRUE(qs[2].toObject()["blanks"].toArray().isEmpty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    // The paper's heading above its questions, as 打印 prints it.
    const QString text = QString(pdfText(pdf)).remove(QLatin1Char(' '));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const qsizetype title = text.indexOf(QStringLiteral("【p】"));
    const qsizetype grade = text.indexOf(QStringLiteral("一年级语文试卷"));
    EXPECT_GE(title, 0);
    EXPECT_GT(grade, title);
    EXPECT_GT(text.indexOf(QStringLiteral("第1题")), grade);
}

TEST_F(ContentTool, MarkUntouchedAndAllRight)
{
    QJsonObject o = run({"mark", paper, actions({})});
    EXPECT_EQ(o["right"].toInt(), 0);
    EXPECT_EQ(o["wrong"].toInt(), 15);
    EXPECT_EQ(o["verify"].toInt(), 3);
    EXPECT_EQ(o["score"].toInt(), 0);
    EXPECT_EQ(o["verdict"].toString(), QStringLiteral("test9.mp3"));
    o = run({"mark", paper, actions(everyKindAnswers())});
    EXPECT_EQ(o["right"].toInt(), 16);
    EXPECT_EQ(o["wrong"].toInt(), 0);
    EXPECT_EQ(o["score"].toInt(), 100);
    EXPECT_EQ(o["verdict"].toString(), QStringLiteral("test1.mp3"));
    // As a lesson bank the paper kinds 12 to 16 go, and so does "verify".
    o = run({"mark", paper, actions({}), "--lesson", "1", "1"});
    EXPECT_FALSE(o.contains("verify"));
    int status = 0;
    run({"mark", paper, actions({"99 choose A"})}, &status);
    EXPECT_NE(status, 0);
}

TEST_F(ContentTool, CheckReportsAFileWithProblems)
{
    int status = -1;
    run({"check", paper}, &status);
    EXPECT_EQ(status, 0) << output.toStdString();
    const QString bad = writePaper(dir.filePath("Data/ceshi/book1/bad.xml"),
                                   {question("q1", 2, {{"item2", "a"}, {"item6", "AB"}})});
    run({"check", bad}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(QString::fromUtf8(output).contains(QStringLiteral("q1: item6")))
        << output.toStdString();
}
