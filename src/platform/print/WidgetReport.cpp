#include "platform/print/WidgetReport.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
    for (const QWidget *w : source.findChildren<QWidget *>()) {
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
    pages.scale = widthScale(source.width(), paintArea.width());
    pages.pageHeight = pageHeightInSource(paintArea.height(), pages.scale);
    const std::vector<Span> blocks = report.blocks ? report.blocks() : std::vector<Span>{};
    pages.starts =
        pageStarts(source.height(), pages.pageHeight, blocks, lineSpans(source, pages.pageHeight));
    return pages;
}

namespace {

// One page: the page colour over the whole sheet, then the source's cut, scaled.
void paintPage(QPainter &painter, QWidget &source, const ReportPages &pages, int i,
               const QRect &area, const QRect &full, const QColor &pageColor)
{
    if (pageColor.isValid())
        painter.fillRect(QRect(-area.topLeft(), full.size()), pageColor);
    const int count = static_cast<int>(pages.starts.size());
    const int top = pages.starts[i];
    const int bottom = i + 1 < count ? pages.starts[i + 1] : std::max(top + 1, source.height());
    const QRect region(0, top, source.width(), bottom - top);
    // The cut is painted as a picture of up to three dots per source pixel (about 300
    // dpi on paper): a widget rendered straight onto a printer's or a PDF's painter
    // gets clips that cut some of its children away (a picture at a question's left
    // went missing from the print).
    const double dots = std::clamp(pages.scale, 1.0, 3.0);
    QImage cut((QSizeF(region.size()) * dots).toSize(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    {
        QPainter recorder(&cut);
        recorder.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                QPainter::SmoothPixmapTransform);
        recorder.scale(dots, dots);
        source.render(&recorder, QPoint(0, 0), QRegion(region),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(region.size()) * pages.scale), cut);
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
    const ReportPages pages = reportPages(report, QSizeF(area.size()));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const int count = static_cast<int>(pages.starts.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, *report.source, pages, i, area, full, report.pageColor);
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
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(area.topLeft());
        paintPage(painter, *report.source, pages, i, area, full, report.pageColor);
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
        QPdfWriter pdf(path);
        pdf.setPageLayout(reportPageLayout());
        pdf.setResolution(300);
        pdf.setTitle(captions.documentName);
        pdf.setCreator(captions.creator);
        if (paintReport(report, pdf) == 0)
            return false;
    }
    return QFile(path).size() > 0;
}

} // namespace platform::print
