// Printing a paper and its background colour.
#include "ExamsFixture.h"

#include "platform/print/WidgetReport.h"
#include "shell/Fonts.h"
#include "shell/U_Main.h"
#include "support/PdfPages.h"

#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>

namespace {
QColor paperColour(PaperWindow *w)
{
    return w->paper->palette().color(QPalette::Window);
}

// Pixels of the sun picture's yellow (a PDF may store pictures lossily).
int sunPixels(const QList<QImage> &pages)
{
    int n = 0;
    for (const QImage &page : pages)
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                n += c.red() > 220 && std::abs(c.green() - 200) < 30 && c.blue() < 90;
            }
    return n;
}
} // namespace

TEST_F(ExamsFixture, PrintPreviewOfTheWholePaperBreaksBetweenQuestions)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    test->sbox->verticalScrollBar()->setValue(300);
    click(test->btnprint);
    EXPECT_EQ(test->sbox->verticalScrollBar()->value(), 0);
    ASSERT_EQ(harness->dialogs.previews.size(), 1);
    const auto &preview = harness->dialogs.previews[0];
    EXPECT_EQ(preview.captions.previewTitle, QStringLiteral("打印预览"));
    EXPECT_EQ(preview.captions.documentName, QStringLiteral("Kelvano试卷打印"));
    EXPECT_EQ(preview.captions.creator, QStringLiteral("Kelvano"));
    EXPECT_EQ(preview.captions.pdfFileName, QStringLiteral("Kelvano打印"));
    // The paper laid out for print, the page's width, under its heading.
    const PrintPaper *print = test->printCopy();
    ASSERT_TRUE(print);
    EXPECT_EQ(preview.report.source, print->paper.get());
    ASSERT_EQ(print->headings.size(), 2);
    EXPECT_EQ(print->headings[0]->text(), test->lbl_ceshitopic->text());
    EXPECT_EQ(print->headings[1]->text(), test->lblbiaoti->text());
    ASSERT_EQ(print->builder->questions.size(), test->paperBuilder()->questions.size());
    EXPECT_GT(print->builder->questions[0].title->y(),
              print->headings[1]->y() + print->headings[1]->height());
    // Every page but the first starts where a question starts.
    QList<int> questionTops;
    for (const BuiltQuestion &b : print->builder->questions)
        questionTops << b.title->y();
    const platform::print::ReportPages pages =
        platform::print::reportPages(preview.report, QSizeF(1000, 700));
    ASSERT_GE(pages.starts.size(), 2u);
    for (size_t i = 1; i < pages.starts.size(); ++i)
        EXPECT_TRUE(questionTops.contains(pages.starts[i])) << pages.starts[i];
    const QString pdf = dir.filePath("paper.pdf");
    ASSERT_TRUE(test->writePdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    // The PDF shows the pictures the screen shows: the sun at the left of the fill-in
    // and at the right of the choice (the one at the left went missing once).
    // In colour (the print itself is in grey shades), to tell the sun's yellow.
    platform::print::Report coloured =
        paperPrintReport(test->printCopy()->paper.get(), test->printCopy()->builder.get());
    coloured.greyShading = false;
    ASSERT_TRUE(platform::print::writePdf(coloured, pdf));
    const QList<QImage> printed = renderPdfPages(pdf, 60);
    if (printed.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const int shown = sunPixels(platform::print::pageImages(coloured, 60));
    EXPECT_GT(shown, 200);
    EXPECT_NEAR(sunPixels(printed), shown, shown / 5);
}

TEST_F(ExamsFixture, ABackgroundColourStaysForLaterPapersOfTheSameKind)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    const QColor start = fromWindowsColor(16644590);
    EXPECT_EQ(paperColour(test), start);
    harness->dialogs.colors = {std::nullopt};
    click(test->btnbg); // cancelled: nothing changes
    EXPECT_EQ(paperColour(test), start);
    ASSERT_EQ(harness->dialogs.colorStarts.size(), 1);
    EXPECT_EQ(harness->dialogs.colorStarts[0], QColor(Qt::white));
    const QColor wheat(0xF5, 0xDE, 0xB3);
    harness->dialogs.colors = {wheat};
    click(test->btnbg);
    EXPECT_EQ(paperColour(test), wheat);
    EXPECT_EQ(w().shared().full_paper_color, 0xB3DEF5);
    click(test->btnexit);
    Tfrm_shijuan *again = openPaper();
    EXPECT_EQ(paperColour(again), wheat);
    click(again->btnexit);
    // The per-lesson test keeps its own colour.
    Tfrm_mkcy *lesson = openLessonTest();
    ASSERT_TRUE(lesson);
    EXPECT_EQ(paperColour(lesson), fromWindowsColor(15531729));
}

TEST_F(ExamsFixture, ThePrintIsSearchableTextInGreyShadesOnWhiteSheets)
{
    Tfrm_shijuan *test = openPaper();
    ASSERT_TRUE(test);
    harness->dialogs.colors = {QColor(0xF5, 0xDE, 0xB3)}; // a wheat paper on screen
    click(test->btnbg);
    click(test->btnprint);
    ASSERT_EQ(harness->dialogs.previews.size(), 1);
    EXPECT_TRUE(harness->dialogs.previews[0].report.source);
    const QString pdf = dir.filePath("paper.pdf");
    ASSERT_TRUE(test->writePdf(pdf));
    const platform::print::Report report =
        paperPrintReport(test->printCopy()->paper.get(), test->printCopy()->builder.get());
    const QString text = pdfText(pdf);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The stems are text a reader can find, numbers and all.
    for (const char *stem : {"太阳从西边升起。", "一天有二十四小时。", "第1题", "第14题",
                             "一年级语文试卷", "用两三句话写一写你眼中的秋天。", "秋天的小树林"})
        EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QString::fromUtf8(stem)))
            << stem;
    const QList<QImage> pages = renderPdfPages(pdf, 30);
    ASSERT_FALSE(pages.isEmpty());
    for (const QImage &page : pages) {
        int coloured = 0, white = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                const int low = std::min({c.red(), c.green(), c.blue()});
                coloured += std::max({c.red(), c.green(), c.blue()}) - low > 24;
                white += low > 248;
            }
        EXPECT_EQ(coloured, 0) << "grey shades only";
        EXPECT_GT(white, page.width() * page.height() / 2) << "the paper colour is not printed";
    }
    // Page by page: none but the last less than half full, no heading apart from
    // its first question.
    const QSizeF area = platform::print::reportPageLayout().paintRectPixels(96).size();
    const platform::print::ReportPages cut = platform::print::reportPages(report, area);
    ASSERT_EQ(int(cut.starts.size()), pages.size());
    for (size_t i = 0; i + 1 < cut.starts.size(); ++i)
        EXPECT_GE(cut.starts[i + 1] - cut.starts[i], cut.pageHeight / 2) << "page " << i + 1;
    const auto pageOf = [&cut](int y) {
        return std::upper_bound(cut.starts.begin(), cut.starts.end(), y) - cut.starts.begin();
    };
    const QList<BuiltQuestion> &qs = test->printCopy()->builder->questions;
    for (qsizetype i = 0; i + 1 < qs.size(); ++i)
        if (qs[i].kind == 14) {
            EXPECT_EQ(pageOf(qs[i].title->y()), pageOf(qs[i + 1].title->y()));
        }
}
