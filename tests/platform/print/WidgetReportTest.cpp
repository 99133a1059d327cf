/*
 * Tests widget reports built on a shared fixture: a 1000-pixel-wide widget of twenty 100-pixel
 * blocks with a red marker in the last block. reportPageLayout and reportPages fix the A4
 * landscape page and where pages start; writePdf output is checked by scanning the PDF text for
 * page objects and the media box, and pageImages output by counting red pixels and reading the
 * margin colour. PrintPreview is checked for the caller's captions, its PDF action, its page count
 * and how large it opens on screen.
 */
#include "platform/print/WidgetReport.h"
#include "platform/print/PrintPreview.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace platform::print;

namespace {

// A source 1000 pixels wide of twenty blocks, 100 pixels each, every block a
// label; at A4 landscape with its margins a page holds about 680 source pixels.
struct Source
{
    // Every label is a child of widget, so Qt frees them with it.
    Source()
    {
        // 2000 tall holds the twenty 100-pixel blocks exactly.
        widget.resize(1000, 2000);
        for (int i = 0; i < 20; ++i) {
            auto *label = new QLabel(QStringLiteral("第%1题").arg(i + 1), &widget);
            // Each label sits 10 pixels inside its block, so the 100-pixel block boundaries fall
            // in the blank gaps between labels.
            label->setGeometry(0, i * 100 + 10, 600, 80);
        }
        // A control made after the others, at the bottom: it must be printed too.
        marker = new QWidget(&widget);
        // Without autoFillBackground the palette's Window colour is not painted, and the marker
        // would leave no red pixels.
        marker->setAutoFillBackground(true);
        QPalette red = marker->palette();
        red.setColor(QPalette::Window, Qt::red);
        marker->setPalette(red);
        // Rows 1920 to 1980 lie in the last block (1900 to 2000), so the marker can only be on the
        // last page.
        marker->setGeometry(200, 1920, 300, 60);
    }
    Report report()
    {
        Report r;
        r.source = &widget;
        // blocks is a callable, so the spans are produced when the report asks for them; here they
        // are fixed and do not follow the widget's size.
        r.blocks = [] {
            std::vector<Span> blocks;
            for (int i = 0; i < 20; ++i)
                blocks.push_back({i * 100, i * 100 + 100});
            return blocks;
        };
        return r;
    }
    QWidget widget;
    // Owned by widget as its child; kept only so tests can hide it.
    QWidget *marker{};
};

struct PdfFacts
{
    int pages{0};
    double width{0}, height{0};
};

// Returns zeros when the file cannot be opened or has no media box with a 0 0 origin. Only the
// first media box is read, and "/Page" followed by "s" is not counted, so the page tree node is
// not taken for a page.
PdfFacts readPdf(const QString &path)
{
    QFile f(path);
    PdfFacts facts;
    if (!f.open(QIODevice::ReadOnly))
        return facts;
    // Latin-1 maps every byte to one character, so binary streams in the PDF cannot break the text
    // scan.
    const QString text = QString::fromLatin1(f.readAll());
    facts.pages =
        static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    const auto box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
            .match(text);
    if (box.hasMatch()) {
        facts.width = box.captured(1).toDouble();
        facts.height = box.captured(2).toDouble();
    }
    return facts;
}

// Samples every second pixel each way, so the count is about a quarter of the red area; only exact
// opaque red counts, so blended edge pixels do not.
int redPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

} // namespace

TEST(WidgetReport, CutsBetweenBlocksAtTheWidthOfTheLandscapePage)
{
    Source source;
    const QPageLayout layout = reportPageLayout();
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
    // The printable area at 300 dpi, which is the page size reportPages works against.
    const QRect area = layout.paintRectPixels(300);
    const ReportPages pages = reportPages(source.report(), QSizeF(area.size()));
    // The scale makes the 1000-pixel source exactly as wide as the printable area.
    EXPECT_NEAR(pages.scale * 1000, area.width(), 1e-6);
    // About 680 source pixels fit a page, so each page ends at the last block end within reach:
    // 0+680 reaches 600, 600+680 reaches 1200, 1200+680 reaches 1800, and the last 200 rows fit.
    EXPECT_EQ(pages.starts, (std::vector<int>{0, 600, 1200, 1800}));
}

TEST(WidgetReport, WritesEveryPageOfA4LandscapeToPdf)
{
    Source source;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(writePdf(source.report(), path, {QString(), QStringLiteral("标题")}));
    const PdfFacts pdf = readPdf(path);
    // Four pages, matching the four starts computed above.
    EXPECT_EQ(pdf.pages, 4);
    EXPECT_NEAR(pdf.width, 841.89, 1.0);  // 297 mm in points
    EXPECT_NEAR(pdf.height, 595.28, 1.0); // 210 mm

    // A short source is one page.
    source.widget.resize(1000, 300);
    const QString shortPath = dir.filePath(QStringLiteral("short.pdf"));
    ASSERT_TRUE(writePdf(source.report(), shortPath));
    EXPECT_EQ(readPdf(shortPath).pages, 1);
}

TEST(WidgetReport, PagesShowTheControlsMadeLastAndThePageColour)
{
    Source source;
    Report report = source.report();
    // The green colour is expected to fill the sheet's margin.
    report.pageColor = QColor(Qt::green);
    const QList<QImage> pages = pageImages(report, 48);
    ASSERT_EQ(pages.size(), 4);
    // The red control sits in the last block, so only on the last page.
    EXPECT_EQ(redPixels(pages[0]), 0);
    // More than 100 sampled red pixels, i.e. roughly 400 actual ones.
    EXPECT_GT(redPixels(pages[3]), 100);
    // The margin of the sheet carries the page colour.
    EXPECT_EQ(pages[0].pixel(2, 2), qRgb(0, 255, 0));
    // The same report is rendered again from the live widget, so hiding the marker must remove it
    // from the last page.
    source.marker->hide();
    EXPECT_EQ(redPixels(pageImages(report, 48).value(3)), 0);
}

TEST(WidgetReport, NothingToPrintWithoutASource)
{
    QTemporaryDir dir;
    // A default Report has no source: writePdf fails and no page images are made.
    Report report;
    EXPECT_FALSE(writePdf(report, dir.filePath(QStringLiteral("none.pdf"))));
    EXPECT_TRUE(pageImages(report).isEmpty());
}

TEST(PrintPreview, CarriesTheCallersCaptionsAndAPdfButton)
{
    Source source;
    ReportCaptions captions;
    captions.previewTitle = QStringLiteral("预览");
    captions.documentName = QStringLiteral("文档");
    captions.exportAction = QStringLiteral("导出");
    PrintPreview preview(source.report(), captions);
    EXPECT_EQ(preview.dialog().windowTitle(), QStringLiteral("预览"));
    EXPECT_EQ(preview.printer().docName(), QStringLiteral("文档"));
    EXPECT_EQ(preview.printer().pageLayout().orientation(), QPageLayout::Landscape);
    // The PDF action is found by its object name "exportPdf", and its text must be the caller's
    // caption.
    auto *pdf = preview.dialog().findChild<QAction *>(QStringLiteral("exportPdf"));
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->text(), QStringLiteral("导出"));
    auto *widget = preview.dialog().findChild<QPrintPreviewWidget *>();
    ASSERT_NE(widget, nullptr);
    preview.dialog().show();
    widget->updatePreview();
    // The preview shows the same four pages as the PDF.
    EXPECT_EQ(widget->pageCount(), 4);
    preview.dialog().hide();
}

TEST(PrintPreview, OpensOverMostOfTheScreenWithAWholePageInView)
{
    Source source;
    PrintPreview preview(source.report(), {});
    QDialog &dialog = preview.dialog();
    dialog.show();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // At least 80% of the available screen each way, in integer arithmetic.
    EXPECT_GE(dialog.width(), room.width() * 8 / 10);
    EXPECT_GE(dialog.height(), room.height() * 8 / 10);
    // Either the frame or the inner geometry must lie wholly inside the available area.
    EXPECT_TRUE(room.contains(dialog.frameGeometry()) || room.contains(dialog.geometry()));
    auto *widget = dialog.findChild<QPrintPreviewWidget *>();
    ASSERT_NE(widget, nullptr);
    widget->updatePreview();
    EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::FitInView);
    // The page as shown fits the view both ways, and is not a thumbnail.
    const QSizeF page = preview.printer().pageLayout().fullRectPixels(widget->logicalDpiX()).size();
    const QSizeF shown = page * widget->zoomFactor();
    EXPECT_LE(shown.width(), widget->width());
    EXPECT_LE(shown.height(), widget->height());
    // The larger of the two ratios being at least 0.8 means the page fills most of the view in one
    // direction.
    EXPECT_GE(std::max(shown.width() / widget->width(), shown.height() / widget->height()), 0.8);
    dialog.hide();
}
