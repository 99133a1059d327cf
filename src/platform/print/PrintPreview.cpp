/*
 * Puts the toolkit's print preview dialog around one report. The constructor sets up a 300 dpi
 * printer with the report's page layout, colour mode and the caller's names. It then builds the
 * dialog over that printer, sizes it to nine tenths of the screen and adds an export button to its
 * toolbar. The dialog's paintRequested signal reaches paint, which paints the report onto the
 * printer the dialog hands over, and the export button runs exportPdf through writePdf.
 */
#include "platform/print/PrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace platform::print {

PrintPreview::PrintPreview(Report report, ReportCaptions captions, QWidget *parent)
    : m_report(std::move(report)), m_captions(std::move(captions)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Text and lines stay vectors at any resolution; 300 dpi keeps pictures sharp
    // and the preview quick (a page at the printer's 1200 dpi takes seconds).
    m_printer->setResolution(300);
    m_printer->setPageLayout(reportPageLayout());
    m_printer->setColorMode(m_report.greyShading ? QPrinter::GrayScale : QPrinter::Color);
    m_printer->setDocName(m_captions.documentName);
    m_printer->setCreator(m_captions.creator);
    // The dialog keeps only the raw printer pointer while m_printer owns it; m_dialog is declared
    // after m_printer, so it is destroyed first.
    m_dialog = std::make_unique<QPrintPreviewDialog>(m_printer.get(), parent);
    m_dialog->setWindowTitle(m_captions.previewTitle);
    // With the dialog as the connection's context, the lambda is disconnected when the dialog is
    // destroyed, before this object's other members go.
    QObject::connect(m_dialog.get(), &QPrintPreviewDialog::paintRequested, m_dialog.get(),
                     [this](QPrinter *printer) { paint(printer); });
    // Most of the screen, a whole page in view: a page that can be read as it opens.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        m_dialog->resize(room.width() * 9 / 10, room.height() * 9 / 10);
        // Centres the resized dialog in the screen's available area.
        m_dialog->move(room.center() - m_dialog->rect().center());
    }
    // Both the zoom mode and the export button depend on finding the dialog's internal children;
    // if either is not found, that part is left out.
    if (auto *view = m_dialog->findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    if (auto *bar = m_dialog->findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *pdf = bar->addAction(m_captions.exportAction);
        pdf->setObjectName(QStringLiteral("exportPdf"));
        QObject::connect(pdf, &QAction::triggered, m_dialog.get(), [this] { exportPdf(); });
    }
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::paint(QPrinter *printer)
{
    // The override cursor is stacked, so each set needs its restore after painting.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    paintReport(m_report, *printer);
    QApplication::restoreOverrideCursor();
}

int PrintPreview::exec()
{
    return m_dialog->exec();
}

bool PrintPreview::exportPdf()
{
    // The offered file lies in the home directory, named after the caller's pdfFileName.
    const QString offered =
        QDir(QDir::homePath()).filePath(m_captions.pdfFileName + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(m_dialog.get(), m_captions.exportTitle,
                                                      offered, QStringLiteral("PDF (*.pdf)"));
    // A cancelled save dialog returns an empty path.
    if (path.isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writePdf(m_report, path, m_captions);
    QApplication::restoreOverrideCursor();
    return written;
}

void showPrintPreview(const Report &report, const ReportCaptions &captions, QWidget *parent)
{
    // The report and captions are copied into the preview, which lives only until the modal dialog
    // closes.
    PrintPreview preview(report, captions, parent);
    preview.exec();
}

} // namespace platform::print
