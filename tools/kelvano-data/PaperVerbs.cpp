// paper FILE [--lesson UNIT LESSON] [--pdf OUT.pdf] and mark FILE ACTIONS [--lesson UNIT
// LESSON]: a test file built by the program's own paper engine, its answer key and
// blank places, or answered line by line and marked.
#include "Verbs.h"

#include "exams/Marking.h"
#include "exams/PaperActions.h"
#include "exams/PaperBuilder.h"
#include "platform/print/WidgetReport.h"
#include "shell/DataPaths.h"
#include "shell/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QWidget>

namespace {

struct Options
{
    QString file;
    QString actions;
    QString pdf;
    int unit{0}, lesson{0};
    bool ok{false};
};

Options parse(const QStringList &args, int positional)
{
    Options o;
    QStringList plain;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lesson") && i + 2 < args.size()) {
            o.unit = args[i + 1].toInt();
            o.lesson = args[i + 2].toInt();
            i += 2;
        } else if (args[i] == QLatin1String("--pdf") && i + 1 < args.size()) {
            o.pdf = args[++i];
        } else {
            plain << args[i];
        }
    }
    o.ok = plain.size() == positional && (o.unit > 0) == (o.lesson > 0);
    o.file = plain.value(0);
    o.actions = plain.value(1);
    return o;
}

// The folder that holds "Data" above a test file, for its pictures.
QString dataRoot(const QString &file)
{
    for (QDir d = QFileInfo(file).absoluteDir(); !d.isRoot(); d.cdUp())
        if (d.dirName().compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0) {
            d.cdUp();
            return d.absolutePath();
        }
    return QString();
}

// A paper built as the windows build it, on a widget of its own.
struct BuiltPaper
{
    std::unique_ptr<QWidget> paper;
    std::unique_ptr<DataPaths> paths;
    std::unique_ptr<PaperBuilder> builder;
    QString error;
};

BuiltPaper buildPaper(const Options &o)
{
    BuiltPaper b;
    const bool lesson = o.unit > 0;
    const TestFile file =
        loadTestFile(o.file, lesson ? TestFileKind::LessonBank : TestFileKind::Paper,
                     lesson ? lessonKey(o.unit, o.lesson) : QString());
    if (!file.ok) {
        b.error = file.error;
        return b;
    }
    b.paths = std::make_unique<DataPaths>(dataRoot(o.file));
    b.paper = std::make_unique<QWidget>();
    b.paper->setAttribute(Qt::WA_DontShowOnScreen);
    b.paper->setAutoFillBackground(true);
    QPalette pal = b.paper->palette();
    pal.setColor(QPalette::Window, fromWindowsColor(lesson ? 15531729 : 16644590));
    b.paper->setPalette(pal);
    PaperContext ctx;
    ctx.paper = b.paper.get();
    ctx.mode = lesson ? PaperMode::Lesson : PaperMode::Paper;
    ctx.width = ctx.windowWidth = 1060;
    const DataPaths *paths = b.paths.get();
    ctx.picturePath = [paths](const QString &name) {
        return paths->root().isEmpty() ? QString()
                                       : paths->inFolder(QStringLiteral("Data\\TestPicture"), name);
    };
    b.builder = std::make_unique<PaperBuilder>(ctx);
    const int bottom = b.builder->build(file.questions, lesson ? 89 : 178);
    b.paper->resize(ctx.width, bottom);
    b.paper->show();
    return b;
}

QJsonArray keyArray(const PaperBuilder &builder)
{
    QJsonArray key;
    for (const QString &line : builder.key)
        key.append(line);
    return key;
}

const Verb paperVerb("paper", "FILE [--lesson UNIT LESSON] [--pdf OUT.pdf]", [](VerbContext &ctx) {
    const Options o = parse(ctx.args, 1);
    if (!o.ok)
        return usageError(ctx, "paper");
    BuiltPaper b = buildPaper(o);
    if (!b.builder) {
        ctx.err << o.file << ": " << b.error << Qt::endl;
        return 1;
    }
    QJsonArray questions;
    for (const BuiltQuestion &q : b.builder->questions) {
        QJsonArray blanks;
        for (const BlankCell &c : q.cells)
            blanks.append(QJsonArray{c.row, c.column});
        questions.append(QJsonObject{
            {"number", q.number > 0 ? QJsonValue(q.number) : QJsonValue(QJsonValue::Null)},
            {"kind", q.kind},
            {"blanks", blanks}});
    }
    const QJsonObject result{{"key", keyArray(*b.builder)}, {"questions", questions}};
    ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    if (!o.pdf.isEmpty()) {
        platform::print::Report report;
        report.source = b.paper.get();
        report.pageColor = Qt::white;
        platform::print::ReportCaptions captions;
        captions.documentName = QStringLiteral("Kelvano试卷打印");
        captions.creator = QStringLiteral("Kelvano");
        if (!platform::print::writePdf(report, o.pdf, captions)) {
            ctx.err << o.pdf << ": cannot be written" << Qt::endl;
            return 1;
        }
    }
    return 0;
});

const Verb markVerb("mark", "FILE ACTIONS [--lesson UNIT LESSON]", [](VerbContext &ctx) {
    const Options o = parse(ctx.args, 2);
    if (!o.ok)
        return usageError(ctx, "mark");
    QFile actions(o.actions);
    if (!actions.open(QIODevice::ReadOnly)) {
        ctx.err << o.actions << ": " << actions.errorString() << Qt::endl;
        return 1;
    }
    BuiltPaper b = buildPaper(o);
    if (!b.builder) {
        ctx.err << o.file << ": " << b.error << Qt::endl;
        return 1;
    }
    int bad = 0;
    for (QString line : QString::fromUtf8(actions.readAll()).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString problem = applyAction(*b.builder, line);
        if (!problem.isEmpty()) {
            ctx.err << problem << Qt::endl;
            ++bad;
        }
    }
    if (bad)
        return 2;
    const bool lesson = o.unit > 0;
    const MarkResult r =
        lesson ? markLessonTest(b.builder->items, b.paper->width()) : markPaper(b.builder->items);
    QJsonObject result{
        {"right", r.right},
        {"wrong", r.wrong},
        {"score", r.scored ? QJsonValue(r.score) : QJsonValue(QJsonValue::Null)},
        {"verdict", r.verdict.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.verdict)},
        {"key", keyArray(*b.builder)}};
    if (!lesson)
        result.insert("verify", r.verify);
    ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
});

} // namespace
