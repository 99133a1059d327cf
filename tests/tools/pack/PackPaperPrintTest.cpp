// The demo pack's grade-1 papers printed as 打印 prints them: at most four A4
// pages in landscape, none but the last less than half full, no section heading
// apart from its first question, and a PDF whose text a reader finds.
#include "pack/LessonPlans.h"
#include "pack/PackBuilder.h"
#include "pack/UnihanReadings.h"
#include "exams/PaperWindow.h"
#include "exams/StandalonePaper.h"
#include "support/PdfPages.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

using namespace pack;

namespace {

// The pack's test files of every volume, written as the content build writes them.
QString packData(QTemporaryDir &dir)
{
    // KELVANO_SOURCE_DIR is supplied by the build and points at the real content folder, not at a
    // temporary copy.
    const QString content = QStringLiteral(KELVANO_SOURCE_DIR "/content");
    QStringList errors;
    const PackSources sources = readPackSources(content);
    // The lesson plans need both the volume sources and the pinyin letter table. Errors from
    // either read are collected into the same list.
    const QList<LessonPlan> plans = lessonPlans(
        sources, readPinyinLetters(QDir(content).filePath(QStringLiteral("pinyin.tsv")), &errors),
        &errors);
    const ReadingTable unihan = readUnihanReadings(defaultUnihanPath());
    const QString data = dir.filePath(QStringLiteral("Data"));
    // Sound paths in the plan point under the temporary Data folder.
    const TestPlan plan = testPlan(sources, plans, data + "/sound", unihan);
    // Source, plan and write errors are merged so that one expectation reports every problem at
    // once.
    errors << sources.errors << plan.errors << writeTestPlan(plan, data);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    return data;
}

} // namespace

TEST(PackPaperPrint, AGradeOnePaperPrintsOnFourLandscapePagesAtMostAsSearchableText)
{
    QTemporaryDir dir;
    const QDir book(packData(dir) + QStringLiteral("/ceshi/book1"));
    const QStringList papers = book.entryList({QStringLiteral("*.xml")}, QDir::Files);
    ASSERT_FALSE(papers.isEmpty());
    // This is the printable area at 96 dots per inch, the size each page of the report is cut to.
    const QSizeF area = platform::print::reportPageLayout().paintRectPixels(96).size();
    for (const QString &name : papers) {
        const std::string where = name.toStdString();
        StandalonePaper screen = buildStandalonePaper(book.filePath(name));
        ASSERT_TRUE(screen.builder) << where << ": " << screen.error.toStdString();
        const PrintPaper p = printStandalonePaper(screen);
        const platform::print::Report report = paperPrintReport(p.paper.get(), p.builder.get());
        const platform::print::ReportPages cut = platform::print::reportPages(report, area);
        // The paper must fit on at most four pages.
        EXPECT_LE(cut.starts.size(), 4u) << where;
        // The paper's width is the page's.
        EXPECT_NEAR(cut.left, 0, 1) << where;
        EXPECT_NEAR(p.paper->width() * cut.scale, area.width(), 2) << where;
        // Each page except the last must start at least half a page height after the previous one,
        // so no page but the last is less than half full.
        for (size_t i = 0; i + 1 < cut.starts.size(); ++i)
            EXPECT_GE(cut.starts[i + 1] - cut.starts[i], cut.pageHeight / 2)
                << where << " page " << i + 1;
        // Returns a 1-based page number. upper_bound counts the page starts at or above y. For
        // example, with starts {0, 700}, y = 750 gives page 2 and y = 0 gives page 1.
        const auto pageOf = [&cut](int y) {
            return std::upper_bound(cut.starts.begin(), cut.starts.end(), y) - cut.starts.begin();
        };
        const QList<BuiltQuestion> &qs = p.builder->questions;
        for (qsizetype i = 0; i + 1 < qs.size(); ++i)
            if (qs[i].kind == 14) {
                EXPECT_EQ(pageOf(qs[i].title->y()), pageOf(qs[i + 1].title->y()))
                    << where << ": " << qs[i].title->text().toStdString();
            }

        const QString pdf = dir.filePath(QStringLiteral("paper.pdf"));
        ASSERT_TRUE(platform::print::writePdf(report, pdf));
        // Spaces are dropped so that matching does not depend on how the extracted text is spaced.
        const QString text = QString(pdfText(pdf)).remove(QLatin1Char(' '));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        int stems = 0, found = 0;
        for (const BuiltQuestion &b : qs) {
            const auto *label = qobject_cast<const QLabel *>(b.title);
            if (b.number == 0 || !label)
                continue;
            ++stems;
            // A stem counts as found when both its "第N题" number and the label text after the first
            // full-width space appear in the PDF text.
            found += text.contains(QStringLiteral("第%1题").arg(b.number)) &&
                     text.contains(label->text().section(QStringLiteral("　"), 1));
        }
        EXPECT_EQ(found, stems) << where;
        // The heading on the first page, over the questions.
        const QString paperName = QFileInfo(name).completeBaseName();
        EXPECT_TRUE(text.contains(QStringLiteral("【") + paperName + QStringLiteral("】")))
            << where;
        EXPECT_TRUE(text.contains(QStringLiteral("一年级语文试卷"))) << where;
        // The paper's heading must come before question 1 in the extracted text.
        EXPECT_LT(text.indexOf(QStringLiteral("一年级语文试卷")),
                  text.indexOf(QStringLiteral("第1题")));
        // The Chinese text prints at 11 points or more (a few words in the
        // options' smaller face aside, every stem and title among them).
        QList<double> sizes = pdfIdeographSizes(pdf);
        ASSERT_GT(sizes.size(), 20) << where;
        std::sort(sizes.begin(), sizes.end());
        // With the sizes sorted, the middle element is the median and the element one tenth of the
        // way up is the 10th percentile. This lets a few smaller option words pass while most of
        // the text must stay large.
        const double median = sizes[sizes.size() / 2];
        EXPECT_GE(median, 11.0) << where;
        EXPECT_GE(sizes[sizes.size() / 10], 10.5) << where;
        std::cout << where << ": " << p.paper->height() << " pixels high, " << cut.starts.size()
                  << " pages, " << QFileInfo(pdf).size() / 1024 << " KB, " << found << " of "
                  << stems << " numbered questions found by pdftotext, Chinese text at "
                  << sizes.front() << " to " << sizes.back() << " pt (median " << median << ")\n";
    }
}

TEST(PackPaperPrint, NoTextOfAnyPaperRunsUnderItsPicture)
{
    QTemporaryDir dir;
    const QString data = packData(dir);
    int pictures = 0;
    for (int volume = 1; volume <= 12; ++volume) {
        const QDir book(data + QStringLiteral("/ceshi/book%1").arg(volume));
        for (const QString &name : book.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            StandalonePaper p = buildStandalonePaper(book.filePath(name));
            ASSERT_TRUE(p.builder) << name.toStdString();
            for (const BuiltQuestion &b : p.builder->questions) {
                // Only questions that have both a picture and a stem can overlap.
                if (!b.picture || !b.stem)
                    continue;
                ++pictures;
                EXPECT_FALSE(b.stem->geometry().intersects(b.picture->geometry()))
                    << "volume " << volume << " " << name.toStdString() << " question " << b.control
                    << " (kind " << b.kind << ")";
            }
        }
    }
    // More than twelve pictures must be checked across all volumes, so the test cannot pass merely
    // because nothing was compared.
    EXPECT_GT(pictures, 12);
}
