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

// The whole paper, every generated control with it.
platform::print::Report paperReport(QWidget *paper, PaperBuilder *paperBuilder)
{
    platform::print::Report r;
    r.source = paper;
    r.pageColor = Qt::white;
    const QPointer<PaperBuilder> builder = paperBuilder;
    const QPointer<QWidget> content = paper;
    // A page break prefers the gaps between questions.
    r.blocks = [builder, content] {
        std::vector<platform::print::Span> spans;
        if (!builder || !content)
            return spans;
        const QList<BuiltQuestion> &qs = builder->questions;
        for (qsizetype i = 0; i < qs.size(); ++i) {
            const int top = qs[i].title ? qs[i].title->y() : 0;
            const int bottom =
                i + 1 < qs.size() && qs[i + 1].title ? qs[i + 1].title->y() - 1 : content->height();
            if (bottom > top)
                spans.push_back({top, bottom});
        }
        return spans;
    };
    return r;
}

} // namespace

void PaperWindow::printPaper()
{
    sbox->verticalScrollBar()->setValue(0);
    m_main.services().dialogs.printPreview(paperReport(paper, m_builder.get()), paperCaptions());
}

bool PaperWindow::writePdf(const QString &path)
{
    return platform::print::writePdf(paperReport(paper, m_builder.get()), path, paperCaptions());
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
