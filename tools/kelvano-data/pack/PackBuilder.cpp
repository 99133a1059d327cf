/*
 * Builds the data folder in one pass. buildPack gathers the sources, the Unihan readings and the
 * pack checks, and returns before touching the output when any of them report errors. After that
 * it creates the folders and writes the fixed files through writeFiles. It then builds lesson
 * plans, lesson readings, lesson pages, test plans, sounds and stroke movies in that order, each
 * stage using results of earlier ones. Every stage appends its failures to one error list instead
 * of stopping, so one run reports all problems, and report.ok is set from that list only at the
 * end.
 */
#include "pack/PackBuilder.h"

#include "pack/TestChecks.h"

#include "pack/LessonPages.h"

#include "pack/PackPictures.h"
#include "pack/PackRecords.h"
#include "pack/SoundPlan.h"
#include "pack/StrokeMovies.h"
#include "pack/ToneSynth.h"
#include "platform/swfwriter/FeedbackMovies.h"
#include "platform/swfwriter/WordStudyMovie.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pack {
namespace {

// Encodes the image as PNG into a byte array through a QBuffer, so pictures go through the same
// compare-then-write path as every other output.
QByteArray png(const QImage &img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Returns an empty array both when the file cannot be opened and when it is empty, and callers
// treat either case as unreadable.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Texts of the print preview for the component localizer, locale 2052.
const char kLocalize[] = "[2052]\n"
                         "sdxPrintPreview=打印预览\n"
                         "sdxPrint=打印\n"
                         "sdxPageSetup=页面设置\n"
                         "sdxClose=关闭\n"
                         "sdxZoom=缩放\n"
                         "sdxPageWidth=页宽\n"
                         "sdxWholePage=整页\n"
                         "sdxFirstPage=第一页\n"
                         "sdxPrevPage=上一页\n"
                         "sdxNextPage=下一页\n"
                         "sdxLastPage=最后一页\n"
                         "sdxPage=页\n"
                         "sdxPages=页数\n"
                         "sdxOf=共\n";

// Writes the catalog, the character XML of each volume and the fixed assets of the data folder.
// Failures are only appended to report.errors, so one bad file does not stop the rest.
void writeFiles(const BuildOptions &o, const PackSources &sources, BuildReport &report)
{
    const QDir out(o.output);
    QString error;
    if (!writeCatalogFile(out.filePath(QStringLiteral("xml/unit.xml")), catalogTree(sources),
                          &error))
        report.errors << error;
    for (const VolumeSource &v : sources.volumes) {
        const QString path = out.filePath(QStringLiteral("xml/hanzi%1.xml").arg(v.number));
        if (!writeCharacterFile(path, characterRecords(v), &error))
            report.errors << error;
    }
    // Sends every asset through writeIfChanged under the output folder and records the full path
    // of any that cannot be written.
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        if (!writeIfChanged(out.filePath(name), bytes))
            report.errors << QStringLiteral("cannot write %1").arg(out.filePath(name));
    };
    // Saves seven marks, each as <name>.png at the top of the data folder, drawn by markPicture
    // under the same name.
    for (const char *mark : {"dui", "cuo", "dsmall", "csmall", "hssmall", "hslarge", "nokey"})
        put(QString::fromLatin1(mark) + QStringLiteral(".png"),
            png(markPicture(QString::fromLatin1(mark))));
    // Writes backdrops 1 to 20, the range backdropPicture is documented for.
    for (int n = 1; n <= 20; ++n)
        put(QStringLiteral("Res/ddp/%1.png").arg(n), png(backdropPicture(n)));
    put(QStringLiteral("Res/ddp/good.swf"), platform::swfwriter::goodMovie());
    put(QStringLiteral("Res/ddp/wrong.swf"), platform::swfwriter::wrongMovie());
    put(QStringLiteral("systxt/zcxx.swf"), platform::swfwriter::wordStudyMovie());
    put(QStringLiteral("sndsoft/right.wav"), chimeWav());
    put(QStringLiteral("systxt/localize.cn.ini"), QByteArray(kLocalize));
    // The place of the audio library of older data folders; this program plays
    // sound with its own engine and only keeps the file for folder checks.
    put(QStringLiteral("systxt/snd.txt"),
        QByteArray("Kelvano plays its recordings with its own audio engine.\n"));
    // The product's page, opened by the program's web button.
    const QString page = QDir(o.sources).filePath(QStringLiteral("web/index.html"));
    // A missing or empty page is reported as an error, and nothing is written for it.
    if (const QByteArray html = readAll(page); html.isEmpty())
        report.errors << QStringLiteral("cannot read %1").arg(page);
    else
        put(QStringLiteral("web/index.html"), html);
    // The notices and licence texts travel with the data they cover.
    const QDir licenses(QDir(o.sources).filePath(QStringLiteral("licenses")));
    // Lists NOTICES.md first, then every file of the licenses folder; all are copied flat into
    // licenses/ under their file names.
    QStringList notices{QDir(o.sources).filePath(QStringLiteral("NOTICES.md"))};
    for (const QString &name : licenses.entryList(QDir::Files))
        notices << licenses.filePath(name);
    for (const QString &path : notices) {
        const QByteArray text = readAll(path);
        if (text.isEmpty())
            report.errors << QStringLiteral("cannot read %1").arg(path);
        else
            put(QStringLiteral("licenses/") + QFileInfo(path).fileName(), text);
    }
}

} // namespace

// Reads the old file only when its size matches, so a different length skips the comparison. An
// identical file returns true with no write and keeps its modification time.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
        return true;
    // Closes the read handle before QSaveFile replaces the file.
    old.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
    // leaves any old file in place. All three steps must succeed to return true.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

BuildReport buildPack(const BuildOptions &o, QTextStream &log)
{
    BuildReport report;
    const PackSources sources = readPackSources(o.sources);
    report.errors << sources.errors;
    QString unihanError;
    const ReadingTable readings = readUnihanReadings(
        o.unihanPath.isEmpty() ? defaultUnihanPath() : o.unihanPath, &unihanError);
    if (!unihanError.isEmpty())
        report.errors << unihanError;
    report.checks = checkPack(sources, readings);
    report.errors << report.checks.errors;
    // Stops on any source, Unihan or check error before any output folder or file exists. Errors
    // from the stages below are gathered while the build goes on.
    if (!report.errors.isEmpty())
        return report;
    const QDir out(o.output);
    // Creates the folders the later writers fill; writeIfChanged also creates folders itself.
    for (const char *sub : {"xml", "sound", "sndsoft", "hzbs", "Res/ddp", "systxt"})
        out.mkpath(QString::fromLatin1(sub));
    writeFiles(o, sources, report);
    log << "pack: data files written" << Qt::endl;
    // Plan errors are collected but do not stop the build, and the plans that were made are still
    // used.
    QStringList planErrors;
    const QList<LessonPlan> plans = lessonPlans(
        sources,
        readPinyinLetters(QDir(o.sources).filePath(QStringLiteral("pinyin.tsv")), &planErrors),
        &planErrors);
    report.errors << planErrors;
    const QString cache = out.filePath(QStringLiteral(".pack"));
    log << "pack: " << plans.size() << " lesson readings" << Qt::endl;
    // Readings must be made before the pages, which receive them; their index goes under the .pack
    // cache folder beside the page cache.
    const ReadingResult lessonReadings =
        makeLessonReadings(plans, out.filePath(QStringLiteral("lessonread")),
                           QDir(cache).filePath(QStringLiteral("lessonread")), o.threads);
    report.readingsMade = lessonReadings.made;
    report.readingsKept = lessonReadings.kept;
    report.errors << lessonReadings.failures;
    const PageResult pages = makeLessonPages(
        sources, plans, lessonReadings, QDir(cache).filePath(QStringLiteral("pages")),
        out.filePath(QStringLiteral("lesson/book.dll")),
        QDir(o.sources).filePath(QStringLiteral("../tools/make-resource-dll.sh")));
    report.pages = pages.pages;
    report.errors << pages.failures;
    // Test plan errors, the question checks and whatever writeTestPlan returns are all appended to
    // errors, and test warnings join the check warnings.
    const TestPlan tests =
        testPlan(sources, plans, out.filePath(QStringLiteral("sound")), readings);
    report.tests = tests.figures;
    report.errors << tests.errors << checkTestQuestions(tests, sources, plans, readings)
                  << writeTestPlan(tests, o.output);
    report.checks.warnings << tests.warnings;
    log << "pack: test banks and papers written" << Qt::endl;
    // Puts recordings, test title sounds and interface sounds into one job list, so makeSounds
    // runs them all on one set of workers.
    QList<SoundJob> jobs = recordingJobs(sources, out.filePath(QStringLiteral("sound")));
    jobs << tests.titleSounds;
    jobs << interfaceSoundJobs(out.filePath(QStringLiteral("sndsoft")));
    log << "pack: " << jobs.size() << " sounds" << Qt::endl;
    // Builds a progress callback for each stage. Without options.progress it gives an empty
    // Progress; otherwise it forwards done and total with the stage name, which is a string
    // literal and so outlives the call.
    const auto stage = [&o](const char *name) -> Progress {
        if (!o.progress)
            return {};
        return [&o, name](int done, int total) { o.progress(QLatin1String(name), done, total); };
    };
    report.sounds = makeSounds(jobs, o.threads, stage("sounds"));
    report.errors << report.sounds.failures;
    // The listening check runs after makeSounds because it inspects the sound folder those jobs
    // have just filled.
    report.errors << checkListening(tests, out.filePath(QStringLiteral("sound")));
    const MovieResult movies = makeStrokeMovies(
        sources, o.sources, out.filePath(QStringLiteral("hzbs")), o.threads, stage("movies"));
    // Both newly made and kept movies count toward the movies figure.
    report.movies = movies.made + movies.kept;
    report.errors << movies.failures;
    report.ok = report.errors.isEmpty();
    return report;
}

} // namespace pack
