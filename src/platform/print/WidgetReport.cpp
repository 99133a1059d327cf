/*
 * Turns a widget and its descendants into paged output. reportPages works out the scale, the
 * horizontal offset, the page height in source pixels and the page starts from the caller's blocks
 * and the lineSpans of visible descendants. paintReport, pageImages and writePdf each take the
 * paint area of their device, get the pages and call paintPage once per page. paintPage records
 * that page's slice of the source into a QPicture and replays it scaled onto the painter.
 */
#include "platform/print/WidgetReport.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <algorithm>

namespace platform::print {

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
}

std::vector<Span> lineSpans(const QWidget &source, int pageHeight)
{
    std::vector<Span> spans;
    // findChildren searches recursively, so controls nested at any depth are included, and mapTo
    // gives their position in the source's coordinates.
    for (const QWidget *w : source.findChildren<QWidget *>()) {
        // A widget as tall as a page or taller could never fit whole on one page, so it is left
        // out, and one with no height has nothing to keep whole.
        if (!w->isVisibleTo(&source) || w->height() >= pageHeight || w->height() <= 0)
            continue;
        const int top = w->mapTo(&source, QPoint(0, 0)).y();
        spans.push_back({top, top + w->height()});
    }
    return spans;
}

ReportPages reportPages(const Report &report, const QSizeF &paintArea)
{
    ReportPages pages;
    if (!report.source)
        return pages;
    const QWidget &source = *report.source;
    // The source is 800 wide, minimumWidth is 1200 and the page is 3000: scale is 2.5, the source
    // is drawn 2000 wide, and left is (3000 - 2000) / 2 = 500.
    pages.scale = widthScale(std::max(source.width(), report.minimumWidth), paintArea.width());
    pages.left = std::max(0.0, (paintArea.width() - source.width() * pages.scale) / 2);
    // A paint area 2000 high at scale 2.5 holds 800 source pixels.
    pages.pageHeight = pageHeightInSource(paintArea.height(), pages.scale);
    const std::vector<Span> blocks = report.blocks ? report.blocks() : std::vector<Span>{};
    pages.starts =
        pageStarts(source.height(), pages.pageHeight, blocks, lineSpans(source, pages.pageHeight));
    return pages;
}

namespace {

// One page: the page colour over the whole sheet, then the source's cut, scaled.
// The cut is recorded at its own size as drawing commands and played onto the
// page scaled: text stays text and pictures stay pictures. (Rendered straight
// onto a scaled printer painter, the clip of each child was set in unscaled
// device pixels, so a child left of the scaled cut's first columns - a picture
// at a question's left - was clipped away.)
void paintPage(QPainter &painter, QWidget &source, const ReportPages &pages, int i,
               const QRect &area, const QRect &full, const Report &report)
{
    if (report.pageColor.isValid())
        painter.fillRect(QRect(-area.topLeft(), full.size()), report.pageColor);
    const int count = static_cast<int>(pages.starts.size());
    const int top = pages.starts[i];
    // The last page runs to the source's bottom; the max keeps its slice at least one pixel high.
    const int bottom = i + 1 < count ? pages.starts[i + 1] : std::max(top + 1, source.height());
    const QRect region(0, top, source.width(), bottom - top);
    QPicture cut;
    {
        // The source's own background (a window colour on screen) is not the page's.
        const bool filled = source.autoFillBackground();
        if (!report.sourceBackground)
            source.setAutoFillBackground(false);
        QPainter recorder(&cut);
        recorder.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                QPainter::SmoothPixmapTransform);
        // Rendering the region at offset (0, 0) puts the slice's top row at the picture's top.
        source.render(&recorder, QPoint(0, 0), QRegion(region),
                      report.sourceBackground
                          ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                          : QWidget::RenderFlags(QWidget::DrawChildren));
        recorder.end();
        source.setAutoFillBackground(filled);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The translation comes before the scale, so left stays in device pixels.
    painter.translate(pages.left, 0);
    painter.scale(pages.scale, pages.scale);
    // A picture plays itself scaled from its resolution to the device's: undone here.
    if (const QPaintDevice *device = painter.device()) {
        // A picture recorded at 96 dpi and played on a 300 dpi device would grow by 300/96; a fix
        // of 0.32 cancels that.
        const double fix = double(cut.logicalDpiX()) / device->logicalDpiX();
        painter.scale(fix, fix);
    }
    // The clip is in source pixels after the scaling, so anything drawn beyond the slice's height
    // is hidden.
    painter.setClipRect(QRect(QPoint(0, 0), region.size()));
    painter.drawPicture(0, 0, cut);
    painter.restore();
}

} // namespace

int paintReport(const Report &report, QPagedPaintDevice &device)
{
    if (!report.source)
        return 0;
    const QPageLayout layout = device.pageLayout();
    const QRect area = layout.paintRectPixels(device.logicalDpiX());
    const QRect full = layout.fullRectPixels(device.logicalDpiX());
    // The paint area in device pixels becomes the page size, so scale maps source pixels straight
    // to device pixels.
    const ReportPages pages = reportPages(report, QSizeF(area.size()));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const int count = static_cast<int>(pages.starts.size());
    for (int i = 0; i < count; ++i) {
        // A new page is started only between pages, so no blank sheet is added before the first or
        // after the last.
        if (i > 0)
            device.newPage();
        paintPage(painter, *report.source, pages, i, area, full, report);
    }
    painter.end();
    return count;
}

QList<QImage> pageImages(const Report &report, int dpi)
{
    QList<QImage> images;
    if (!report.source)
        return images;
    const QPageLayout layout = reportPageLayout();
    const QRect area = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    const ReportPages pages = reportPages(report, QSizeF(area.size()));
    for (int i = 0; i < static_cast<int>(pages.starts.size()); ++i) {
        QImage image(full.size(), QImage::Format_RGB32);
        // White lies under the page colour, so a report with no page colour still gets white
        // sheets.
        image.fill(Qt::white);
        QPainter painter(&image);
        // Moves the origin to the margin corner, where a printer's painter starts.
        painter.translate(area.topLeft());
        paintPage(painter, *report.source, pages, i, area, full, report);
        painter.end();
        images.append(image);
    }
    return images;
}

bool writePdf(const Report &report, const QString &path, const ReportCaptions &captions)
{
    if (!report.source)
        return false;
    {
        // The printer lives only in this block, so it is gone before the file's size is read.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        pdf.setResolution(300);
        pdf.setPageLayout(reportPageLayout());
        pdf.setColorMode(report.greyShading ? QPrinter::GrayScale : QPrinter::Color);
        pdf.setDocName(captions.documentName);
        pdf.setCreator(captions.creator);
        if (paintReport(report, pdf) == 0)
            return false;
    }
    // A missing or empty file counts as not written.
    return QFile(path).size() > 0;
}

} // namespace platform::print
