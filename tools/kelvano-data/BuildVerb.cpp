// kelvano-data build SOURCES OUTPUT: compiles the demo content sources into a
// data folder.
#include "Verbs.h"

#include "pack/PackBuilder.h"
#include "pack/PadInstall.h"

#include <QCoreApplication>

#include <QElapsedTimer>

namespace {

// Joins the counts as " kind:count" pairs in ascending kind order, the order std::map keeps, so
// {3:2, 1:4} prints as " 1:4 3:2"; an empty map gives an empty string, and the label before it
// then stands alone.
QString kinds(const std::map<int, int> &counts)
{
    QString out;
    for (const auto &[kind, n] : counts)
        out += QStringLiteral(" %1:%2").arg(kind).arg(n);
    return out;
}

void printFigures(QTextStream &out, const pack::BuildReport &r, qint64 ms)
{
    const pack::PackFigures &f = r.checks.figures;
    // Percentage with one decimal, or "-" when the whole is zero so nothing is divided by zero;
    // for example 37 of 40 gives "92.5%".
    const auto share = [](int part, int whole) {
        return whole ? QString::number(100.0 * part / whole, 'f', 1) + QLatin1Char('%')
                     : QStringLiteral("-");
    };
    // Checked figures come from report.checks.figures, the made and kept counts from the report
    // itself; the elapsed milliseconds print as seconds with one decimal, so 12345 ms shows as
    // "12.3 s".
    out << "characters " << f.characters << ", must-master " << f.mustMaster << ", lessons "
        << f.lessons << ", records " << f.records << '\n'
        << "PinYin1 confirmed by Unihan " << f.readingsConfirmed << '/' << f.readingsChecked << " ("
        << share(f.readingsConfirmed, f.readingsChecked) << ")\n"
        << "sentences containing their character " << f.sentencesWithChar << '/' << f.sentences
        << " (" << share(f.sentencesWithChar, f.sentences) << "), characters without a sentence "
        << f.charactersWithoutSentence << '\n'
        << "compound words of characters taught up to their volume " << f.compoundWordsTaught << '/'
        << f.compoundWords << " (" << share(f.compoundWordsTaught, f.compoundWords) << ")\n"
        << "sounds made " << r.sounds.made << ", kept " << r.sounds.kept << "; movies " << r.movies
        << '\n'
        << "lesson readings made " << r.readingsMade << ", kept " << r.readingsKept
        << "; lesson pages " << r.pages << '\n'
        << "bank lessons " << r.tests.bankLessons << ", papers " << r.tests.papers << '\n'
        << "bank questions by kind" << kinds(r.tests.bankKinds) << '\n'
        << "paper questions by kind" << kinds(r.tests.paperKinds) << '\n'
        << "build time " << QString::number(ms / 1000.0, 'f', 1) << " s" << Qt::endl;
}

} // namespace

int runBuild(VerbContext &ctx)
{
    // Exactly two arguments, the sources and the output folder; anything else is a usage error.
    if (ctx.args.size() != 2)
        return usageError(ctx, "build");
    QElapsedTimer timer;
    timer.start();
    // Only the sources and output are given here; the three trailing fields stay empty or zero.
    pack::BuildOptions options{ctx.args[0], ctx.args[1], {}, 0, {}};
    options.progress = ctx.progress;
    pack::BuildReport report = pack::buildPack(options, ctx.out);
    // The pad is installed only after a successful pack build, so a failed build never touches the
    // pad.
    if (report.ok) {
        // The handwriting pad, built beside this tool, goes into the data folder.
        const pad::PadInstallReport pad = pad::installPad(ctx.args[0], ctx.args[1],
                                                          QCoreApplication::applicationDirPath() +
                                                              QStringLiteral("/kelvano-pad"));
        report.errors << pad.errors;
        // The report was ok to reach this point, so it now fails exactly when the pad install
        // reported errors.
        report.ok = pad.errors.isEmpty();
        ctx.out << "pad: installed as hand/HandWrite, medians of " << pad.medians << " characters ("
                << pad.missing.size() << " without)" << Qt::endl;
    }
    // Warnings and errors go to the error stream and are flushed before the figures are printed,
    // so they appear ahead of them.
    for (const QString &w : report.checks.warnings)
        ctx.err << "warning: " << w << '\n';
    for (const QString &e : report.errors)
        ctx.err << "error: " << e << '\n';
    ctx.err.flush();
    printFigures(ctx.out, report, timer.elapsed());
    // Exit status 0 on success and 1 on any error; warnings alone never fail the build.
    return report.ok ? 0 : 1;
}
