// paper FILE [--lesson UNIT LESSON] [--pdf OUT.pdf] and mark FILE ACTIONS|--right [--lesson
// UNIT LESSON]: a test file built by the program's own paper engine, its answer key and
// blank places, or answered line by line (or every answer as the key gives it) and marked.
#include "Verbs.h"

#include "exams/PaperActions.h"
#include "exams/PaperWindow.h"
#include "exams/StandalonePaper.h"
#include "platform/print/WidgetReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using BuiltPaper = StandalonePaper;

// Parsed command line of paper and mark; unit and lesson stay 0 when --lesson is absent, and ok is
// set by parse.
struct Options
{
    QString file;
    QString actions;
    QString pdf;
    int unit{0}, lesson{0};
    bool ok{false};
};

// Splits args into the --lesson and --pdf options and the plain arguments, and sets ok only when
// exactly `positional` plain arguments remain and unit and lesson are both positive or both not.
// Example: "a.xml --lesson 3 2" with positional 1 gives file a.xml, unit 3, lesson 2, ok.
Options parse(const QStringList &args, int positional)
{
    Options o;
    QStringList plain;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // --lesson takes its two values only when both follow it; otherwise "--lesson" lands among
        // the plain arguments and the count check fails.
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
    // A zero or negative value counts as absent, so "--lesson 3 0" has unit > 0 but not lesson >
    // 0, and is rejected.
    o.ok = plain.size() == positional && (o.unit > 0) == (o.lesson > 0);
    // value() gives an empty string for a missing position, so file and actions are never out of
    // range.
    o.file = plain.value(0);
    o.actions = plain.value(1);
    return o;
}

BuiltPaper buildPaper(const Options &o)
{
    return buildStandalonePaper(o.file, o.unit, o.lesson);
}

// The answer key as a JSON array of strings, one per key line, in the builder's order.
QJsonArray keyArray(const PaperBuilder &builder)
{
    QJsonArray key;
    for (const QString &line : builder.key)
        key.append(line);
    return key;
}

} // namespace

int runPaper(VerbContext &ctx)
{
    const Options o = parse(ctx.args, 1);
    if (!o.ok)
        return usageError(ctx, "paper");
    BuiltPaper b = buildPaper(o);
    if (!b.builder) {
        ctx.err << o.file << ": " << b.error << Qt::endl;
        return 1;
    }
    QJsonArray questions;
    // A question number that is not positive is written as JSON null; each blank is a [row,
    // column] pair.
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
    // The JSON is already printed when the PDF is written, so a PDF that cannot be written still
    // leaves the key on standard output but exits 1.
    if (!o.pdf.isEmpty()) {
        // As 打印 prints it, its heading on top.
        const PrintPaper print = printStandalonePaper(b);
        const platform::print::Report report =
            paperPrintReport(print.paper.get(), print.builder.get());
        platform::print::ReportCaptions captions;
        captions.documentName = QStringLiteral("Kelvano试卷打印");
        captions.creator = QStringLiteral("Kelvano");
        if (!platform::print::writePdf(report, o.pdf, captions)) {
            ctx.err << o.pdf << ": cannot be written" << Qt::endl;
            return 1;
        }
    }
    return 0;
}

int runMark(VerbContext &ctx)
{
    const Options o = parse(ctx.args, 2);
    if (!o.ok)
        return usageError(ctx, "mark");
    // "--right" instead of an actions file: every answer as the key gives it.
    const bool right = o.actions == QLatin1String("--right");
    // Opened only for a real actions file; it is checked before the paper is built, so a missing
    // file fails early.
    QFile actions(o.actions);
    if (!right && !actions.open(QIODevice::ReadOnly)) {
        ctx.err << o.actions << ": " << actions.errorString() << Qt::endl;
        return 1;
    }
    BuiltPaper b = buildPaper(o);
    if (!b.builder) {
        ctx.err << o.file << ": " << b.error << Qt::endl;
        return 1;
    }
    QStringList problems;
    // With --right, rightAnswerActions supplies the action lines and may already add problems of
    // its own.
    const QStringList lines = right ? rightAnswerActions(*b.builder, &problems)
                                    : QString::fromUtf8(actions.readAll()).split(QLatin1Char('\n'));
    // CRLF line ends lose their \r; blank lines and lines starting with # are skipped.
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const QString problem = applyAction(*b.builder, line); !problem.isEmpty())
            problems << problem;
    }
    for (const QString &problem : problems)
        ctx.err << problem << '\n';
    ctx.err.flush();
    const int bad = int(problems.size());
    // All problems are printed first; any problem at all ends with exit 2 and the paper is not
    // marked.
    if (bad)
        return 2;
    const MarkResult r = markStandalonePaper(b);
    QJsonObject result{
        {"right", r.right},
        {"wrong", r.wrong},
        {"score", r.scored ? QJsonValue(r.score) : QJsonValue(QJsonValue::Null)},
        {"verdict", r.verdict.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.verdict)},
        {"key", keyArray(*b.builder)}};
    // "verify" is added only for a paper built without --lesson.
    if (!b.lesson)
        result.insert("verify", r.verify);
    ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
}
