#pragma once
// A paper laid out anew for print on A4 landscape: as wide as a page holds with
// its stems at 11.5 points, its heading lines centred at the top, the empty
// bands between its rows closed up, white.
#include "exams/PaperBuilder.h"
#include "platform/print/WidgetReport.h"

#include <QStringList>
#include <QWidget>
#include <memory>

struct PrintPaper
{
    std::unique_ptr<QWidget> paper;
    std::unique_ptr<PaperBuilder> builder;
    QList<QLabel *> headings;
};

// The width in pixels of a print paper whose stems are textPixels high: a page
// of it across prints them at 11.5 points.
int printPaperWidth(int textPixels);

// The questions built for print with the fonts, kind and pictures of context
// (its width and sounds are the print's own), under the heading lines.
PrintPaper buildPrintPaper(const QList<TestQuestion> &questions, PaperContext context,
                           const QStringList &headings);

// The paper as a printed report: white sheets in grey shades, as wide as the
// page, cut between questions, a section heading kept with its first question.
platform::print::Report paperPrintReport(QWidget *paper, PaperBuilder *builder);

// The grade title of a volume (1-12): "一年级语文试卷" ... "六年级语文试卷".
QString gradeTitle(int volume);

// The heading lines of a paper of the test menu: "【" + name + "】" and the grade
// title of its volume.
QStringList paperHeadings(const QString &paperName, int volume);
