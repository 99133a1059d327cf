#pragma once
// A report of a widget and all its children (every control made at run time
// included), painted onto pages: A4 landscape, 12.7 mm margins, scaled to the
// page width and cut into as many pages as it needs, between the caller's blocks
// where it can. It knows nothing of the program that uses it.
#include "platform/print/PageBreaks.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace platform::print {

// The texts the caller shows; the report has none of its own.
struct ReportCaptions
{
    QString previewTitle; // window title of the print preview
    QString documentName; // the print job's title
    QString creator;      // the document's caption, written into a PDF
    QString pdfFileName;  // offered when exporting, without ".pdf"
    QString exportAction; // the preview's button that writes a PDF
    QString exportTitle;  // title of the save dialog of that button
};

struct Report
{
    // The widget whose whole area is printed (for a scroll area: its content widget).
    QPointer<QWidget> source;
    // The caller's blocks in source coordinates, asked for every time the report is
    // painted (the source may have changed meanwhile). May be empty.
    std::function<std::vector<Span>()> blocks;
    // The colour the pages are filled with under the source; none when invalid.
    QColor pageColor;
    // Whether the source's own background (its window colour) is printed.
    bool sourceBackground{true};
    // Colours printed as shades of grey.
    bool greyShading{false};
    // A page is at least this many source pixels wide: a narrower source is
    // printed smaller than the page's width, centred (0: always the page's width).
    int minimumWidth{0};
};

// A4 landscape, 12.7 mm on every side.
QPageLayout reportPageLayout();

// The area of the source and where it is cut, for a page of this size in device
// pixels.
struct ReportPages
{
    double scale{1};
    double left{0};    // where the source starts across the page, in device pixels
    int pageHeight{0}; // in source pixels
    std::vector<int> starts;
};
ReportPages reportPages(const Report &report, const QSizeF &paintArea);

// The lines of the source: the vertical spans of its visible descendants that are
// smaller than a page; a page cut prefers not to run through one.
std::vector<Span> lineSpans(const QWidget &source, int pageHeight);

// Paints the report onto the device (a printer or a PDF writer), one page after
// another; the device's page layout is used as it is. Returns the page count (0
// when there is no source).
int paintReport(const Report &report, QPagedPaintDevice &device);

// The pages as pictures at this resolution, each a whole sheet (margins
// included), painted as a printer would be: to look at a report without paper.
QList<QImage> pageImages(const Report &report, int dpi = 96);

// Writes the report straight to a PDF file with the report's page layout; false
// when the file could not be written or there is nothing to print.
bool writePdf(const Report &report, const QString &path, const ReportCaptions &captions = {});

} // namespace platform::print
