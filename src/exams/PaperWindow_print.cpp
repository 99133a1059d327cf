// Printing and the background colour of a paper.
#include "exams/PaperWindow.h"

#include "shell/Fonts.h"
#include "shell/U_Main.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/print/WidgetReport.h"

namespace {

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

// The whole paper, every generated control with it.
platform::print::Report paperPrintReport(QWidget *paper, PaperBuilder *paperBuilder)
{
    platform::print::Report r;
    r.source = paper;
    r.pageColor = Qt::white;
    r.sourceBackground = false; // the paper colour is the screen's, not the sheet's
    r.greyShading = true;
    // Not blown up to the page's width: a page shows 2200 pixels of the paper
    // across (the stems at about 9 points in the mainland faces, whose lines are
    // taller), so that a grade-1 paper takes four landscape pages, not seven.
    r.minimumWidth = 2200;
    const QPointer<PaperBuilder> builder = paperBuilder;
    const QPointer<QWidget> content = paper;
    // A page break prefers the gaps between questions; a section heading stays
    // with the question under it.
    r.blocks = [builder, content] {
        std::vector<platform::print::Span> spans;
        if (!builder || !content)
            return spans;
        const QList<BuiltQuestion> &qs = builder->questions;
        const auto top = [&qs](qsizetype i) { return qs[i].title ? qs[i].title->y() : 0; };
        for (qsizetype i = 0; i < qs.size(); ++i) {
            const qsizetype first = i;
            while (qs[i].kind == 14 && i + 1 < qs.size())
                ++i;
            const int bottom = i + 1 < qs.size() ? top(i + 1) - 1 : content->height();
            if (bottom > top(first))
                spans.push_back({top(first), bottom});
        }
        return spans;
    };
    return r;
}

void PaperWindow::printPaper()
{
    sbox->verticalScrollBar()->setValue(0);
    m_main.services().dialogs.printPreview(paperPrintReport(paper, m_builder.get()),
                                           paperCaptions());
}

bool PaperWindow::writePdf(const QString &path)
{
    return platform::print::writePdf(paperPrintReport(paper, m_builder.get()), path,
                                     paperCaptions());
}

void PaperWindow::btnbgClick()
{
    const std::optional<QColor> chosen = m_main.services().dialogs.chooseColor(Qt::white);
    if (!chosen)
        return;
    const QColor c = *chosen;
    paperColour() = c.red() | (c.green() << 8) | (c.blue() << 16);
    setPaperColour(c);
}
