#pragma once
// The modal print preview of a report: the toolkit's preview (print, page set-up,
// zoom) with one more button that exports the report as a PDF file.
#include "platform/print/WidgetReport.h"

#include <memory>

class QPrinter;
class QPrintPreviewDialog;

namespace platform::print {

class PrintPreview
{
public:
    PrintPreview(Report report, ReportCaptions captions, QWidget *parent = nullptr);
    ~PrintPreview();

    QPrintPreviewDialog &dialog() const { return *m_dialog; }
    QPrinter &printer() const { return *m_printer; }
    // Runs the preview modally; the report is painted anew for every preview
    // and every print, with an hourglass while it is painted.
    int exec();
    // The export button's work: the PDF dialog (offering the caller's file name)
    // and the file; false when cancelled or not written.
    bool exportPdf();

private:
    void paint(QPrinter *printer);

    Report m_report;
    ReportCaptions m_captions;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintPreviewDialog> m_dialog;
};

// Shows the preview of a report over parent and returns when it is closed.
void showPrintPreview(const Report &report, const ReportCaptions &captions,
                      QWidget *parent = nullptr);

} // namespace platform::print
