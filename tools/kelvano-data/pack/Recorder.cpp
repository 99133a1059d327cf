/*
 * Turns sound jobs into MP3 files by running an external encoder for each one, spread over worker
 * threads by runParallel. makeSounds first sorts the jobs: any whose output already has a
 * non-empty file is only counted as kept, and the rest go to runOne. runOne encodes into
 * "<output>.part" and renames it to the output only after the encoder exits cleanly with a
 * non-empty file. The worker results come back through the collect callback, which counts each
 * success and records each failure as "output: reason".
 */
#include "pack/Recorder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace pack {
namespace {

// espeak-ng writes a WAV to standard output, lame reads it from standard input.
// The texts travel as positional parameters, never through the shell's parser.
const char *const kSpeak = "espeak-ng -v cmn-latn-pinyin -s 130 --stdout -- \"$1\" "
                           "| lame --quiet -m m -b 48 - \"$2\"";

// Returns an empty string on success and a reason otherwise. A job with WAV data is piped to
// lame's standard input at 96 kbit/s, and any other job runs kSpeak through sh. The "sh" argument
// becomes $0, so the speech text lands in $1 and the part path in $2.
QString runOne(const SoundJob &job)
{
    const QString part = job.output + QStringLiteral(".part");
    QProcess p;
    if (job.speech.isEmpty()) {
        p.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"),
                                         QStringLiteral("96"), QStringLiteral("-"), part});
        // Only the piped branch needs the process running before it can write. In the shell branch
        // a start failure shows up as waitForFinished returning false.
        if (!p.waitForStarted())
            return QStringLiteral("cannot start lame");
        p.write(job.wav);
        p.closeWriteChannel();
    } else {
        p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(kSpeak),
                                       QStringLiteral("sh"), job.speech, part});
    }
    // Waits up to 120000 ms, which is two minutes. A zero-size part file also counts as a failure,
    // so makeSounds' size > 0 test never keeps an empty file.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
        QFileInfo(part).size() == 0) {
        QFile::remove(part);
        return QStringLiteral("encoder failed: %1")
            .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    }
    // QFile::rename does not replace an existing file, so any old output is removed first.
    QFile::remove(job.output);
    if (!QFile::rename(part, job.output))
        return QStringLiteral("cannot rename %1").arg(part);
    return {};
}

} // namespace

RecordResult makeSounds(const QList<SoundJob> &jobs, int threads, const Progress &progress)
{
    RecordResult result;
    // These are pointers into `jobs`, which stays alive for the whole runParallel call.
    QList<const SoundJob *> todo;
    for (const SoundJob &j : jobs) {
        if (QFileInfo(j.output).size() > 0)
            ++result.kept;
        else
            todo << &j;
    }
    runParallel(
        todo.size(), threads, [&todo](int i) { return runOne(*todo[i]); },
        [&](int i, const QString &why) {
            if (why.isEmpty())
                ++result.made;
            else
                result.failures << todo[i]->output + QStringLiteral(": ") + why;
        },
        progress);
    return result;
}

} // namespace pack
