// Printing and the background colour of a paper.
#include "exams/PaperWindow.h"

#include "shell/Fonts.h"
#include "shell/U_Main.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/print/WidgetReport.h"

namespace {

// Built fresh on each call, so the preview dialog and writePdf give the document the same names.
platform::print::ReportCaptions paperCaptions()
{
    platform::print::ReportCaptions c;
    c.previewTitle = QStringLiteral("打印预览");
    c.documentName = QStringLiteral("Kelvano试卷打印");
    c.creator = QStringLiteral("Kelvano");
    c.pdfFileName = QStringLiteral("Kelvano打印");
    c.exportAction = QStringLiteral("导出PDF");
    c.exportTitle = QStringLiteral("导出为PDF文件");
    return c;
}

} // namespace

// Null while there is no builder. Once made, the copy stays in m_print, and later previews and
// PDFs reuse it. headingLines() is only asked on that first layout.
const PrintPaper *PaperWindow::layOutForPrint()
{
    // Made once: the print shows the questions, not the child's answers.
    if (!m_print && m_builder)
        m_print = std::make_unique<PrintPaper>(
            buildPrintPaper(m_questions, m_builder->context(), headingLines()));
    return m_print.get();
}

void PaperWindow::printPaper()
{
    // Resets the on-screen paper's scroll to its top before the preview opens.
    sbox->verticalScrollBar()->setValue(0);
    const PrintPaper *print = layOutForPrint();
    // Without a builder there is nothing to lay out, so the click does nothing.
    if (!print)
        return;
    m_main.services().dialogs.printPreview(
        paperPrintReport(print->paper.get(), print->builder.get()), paperCaptions());
}

bool PaperWindow::writePdf(const QString &path)
{
    const PrintPaper *print = layOutForPrint();
    // Short-circuits to false when no print copy can be made; otherwise the writer's own result is
    // returned.
    return print &&
           platform::print::writePdf(paperPrintReport(print->paper.get(), print->builder.get()),
                                     path, paperCaptions());
}

void PaperWindow::btnbgClick()
{
    const std::optional<QColor> chosen = m_main.services().dialogs.chooseColor(Qt::white);
    // An empty choice leaves both the stored and the shown colour unchanged.
    if (!chosen)
        return;
    const QColor c = *chosen;
    // Packs red into the low byte, green into the next and blue into the third. For example,
    // 255,128,0 gives 255 + 128*256 = 33023, stored through the subclass's paperColour()
    // reference.
    paperColour() = c.red() | (c.green() << 8) | (c.blue() << 16);
    setPaperColour(c);
}
