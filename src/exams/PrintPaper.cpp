#include "exams/PrintPaper.h"

#include "exams/PaperWidgets.h"
#include "shell/Fonts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <map>

namespace {

// The size stems print at, in points.
constexpr double stemPoints = 11.5;

const QString gradeTitles[] = {QStringLiteral("一年级语文试卷"), QStringLiteral("二年级语文试卷"),
                               QStringLiteral("三年级语文试卷"), QStringLiteral("四年级语文试卷"),
                               QStringLiteral("五年级语文试卷"), QStringLiteral("六年级语文试卷")};

// Closes up the empty bands between the rows of the paper's controls: a band
// taller than 10 pixels keeps 10 and a quarter of the rest, so that questions
// still stand further apart than the parts of one question. Returns the new
// bottom.
// The options of a choice question one under another (kinds 2 and 3) set side
// by side as a printed paper sets them, as many to a row as the group holds.
void optionsInRows(const BuiltQuestion &b)
{
    if ((b.kind != 2 && b.kind != 3) || b.options.size() < 2)
        return;
    QWidget *group = b.options[0]->parentWidget();
    const int x0 = b.options[0]->x();
    const int rowHeight = b.options[0]->height();
    const int step = b.options[1]->y() - b.options[0]->y();
    int x = x0, y = b.options[0]->y();
    for (QAbstractButton *o : b.options) {
        const int w = o->sizeHint().width();
        if (x > x0 && x + w > group->width()) {
            x = x0;
            y += step;
        }
        o->setGeometry(x, y, w, o->height());
        x += w + 2 * rowHeight;
    }
    group->resize(group->width(), y + rowHeight + 2);
}

int closeUp(QWidget &paper, int bottom)
{
    std::vector<std::pair<int, int>> spans;
    const QList<QWidget *> children = paper.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *w : children)
        if (!w->isHidden() && w->height() > 0)
            spans.emplace_back(w->y(), w->y() + w->height());
    std::sort(spans.begin(), spans.end());
    // Shift of everything at or below a y: cut before each band's end.
    std::map<int, int> cutAt; // band bottom -> pixels taken out of it
    int reach = 0;
    for (const auto &[top, end] : spans) {
        if (top > reach && reach > 0) {
            const int band = top - reach;
            if (band > 10)
                cutAt[top] = band - 10 - (band - 10) / 4;
        }
        reach = std::max(reach, end);
    }
    if (bottom > reach && reach > 0 && bottom - reach > 10)
        cutAt[bottom] = bottom - reach - 10;
    const auto shift = [&cutAt](int y) {
        int s = 0;
        for (const auto &[at, cut] : cutAt) {
            if (at > y)
                break;
            s += cut;
        }
        return s;
    };
    for (QWidget *w : children)
        w->move(w->x(), w->y() - shift(w->y()));
    return bottom - shift(bottom);
}

} // namespace

int printPaperWidth(int textPixels)
{
    const double pageWidth = platform::print::reportPageLayout().paintRectPixels(96).width();
    // textPixels at 96 pixels an inch are textPixels * 0.75 points at full size.
    return int(pageWidth * textPixels * 0.75 / stemPoints);
}

PrintPaper buildPrintPaper(const QList<TestQuestion> &questions, PaperContext ctx,
                           const QStringList &headings)
{
    PrintPaper p;
    p.paper = std::make_unique<QWidget>();
    p.paper->setAttribute(Qt::WA_DontShowOnScreen);
    QPalette pal = p.paper->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p.paper->setPalette(pal);
    const bool lesson = ctx.mode == PaperMode::Lesson;
    const int text = pixelsOf(lesson ? ctx.fonts.text : ctx.fonts.text - 1);
    ctx.paper = p.paper.get();
    ctx.width = ctx.windowWidth = printPaperWidth(text);
    ctx.titleSound = nullptr;
    ctx.speakerSound = nullptr;
    // The heading's height first, its labels after the questions (made last,
    // they are painted last: a PDF showed nothing of them painted first).
    QList<QFont> faces;
    int y = 0;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        faces << windowsFont(QStringLiteral("微软雅黑"), i == 0 ? text + 8 : text + 4, true);
        y += QFontMetrics(faces.last()).height() + 8;
    }
    if (!headings.isEmpty())
        y += 24;
    p.paper->resize(ctx.width, y);
    p.builder = std::make_unique<PaperBuilder>(ctx);
    const int bottom = p.builder->build(questions, y);
    p.paper->resize(ctx.width, bottom);
    y = 0;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        QLabel *heading = textLabel(headings[i], faces[i], Qt::black, p.paper.get());
        heading->setObjectName(QStringLiteral("heading%1").arg(i + 1));
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(0, y, ctx.width, heading->height());
        y += heading->height() + 8;
        p.headings << heading;
    }
    for (const BuiltQuestion &b : p.builder->questions)
        optionsInRows(b);
    p.paper->show(); // off screen: its controls count as shown
    p.paper->resize(ctx.width, closeUp(*p.paper, bottom));
    return p;
}

// The whole paper, every generated control with it.
platform::print::Report paperPrintReport(QWidget *paper, PaperBuilder *paperBuilder)
{
    platform::print::Report r;
    r.source = paper;
    r.pageColor = Qt::white;
    r.sourceBackground = false; // the paper colour is the screen's, not the sheet's
    r.greyShading = true;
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

QString gradeTitle(int volume)
{
    return gradeTitles[std::clamp((volume - 1) / 2, 0, 5)];
}

QStringList paperHeadings(const QString &paperName, int volume)
{
    return {QStringLiteral("【") + paperName + QStringLiteral("】"), gradeTitle(volume)};
}
