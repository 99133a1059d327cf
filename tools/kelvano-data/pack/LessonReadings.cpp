/*
 * Makes one spoken MP3 for each lesson. espeak-ng speaks each passage as 22050 Hz PCM. The
 * passages are placed on whole-frame boundaries with pauses between them, and lame encodes the
 * result. Each passage's byte range and times are then taken from the MP3's frame table. A JSON
 * index per lesson in the cache stores those spans along with a hash of the speech. When the hash
 * and passage count still match and the MP3 exists, the old reading is kept. makeLessonReadings
 * handles lessons in parallel and guards the shared result with a mutex.
 */
#include "pack/LessonReadings.h"

#include "pack/Parallel.h"
#include "platform/audio/WavImage.h"
#include "platform/swfwriter/Mp3Frames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <mutex>

namespace pack {
namespace {

constexpr int kRate = 22050;        // espeak-ng's rate, kept by lame: MPEG-2 layer III
constexpr int kFrameSamples = 576;  // samples of one MPEG-2 layer III frame
constexpr int kEncoderDelay = 1105; // lame's delay before the first input sample is heard
constexpr double kPause = 0.5;      // seconds of silence after each passage
constexpr double kSilentPassage = 0.3;
// Changing how readings are made makes every reading again.
const char kVersion[] = "lessonread 1";

// The hash covers kVersion and every passage's speech. Changing what any passage says, or the
// version string, remakes the reading; changing glyphs without changing speech does not.
QString hashOf(const LessonPlan &plan)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArray(kVersion));
    for (const Passage &p : plan.passages)
        h.addData(QByteArray("\n") + p.speech.toUtf8());
    return QString::fromLatin1(h.result().toHex());
}

bool readIndex(const QString &path, const QString &hash, int passages, LessonReading &out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray spans = o.value(QStringLiteral("passages")).toArray();
    // JSON that cannot be read gives an empty object, whose hash never matches, so the reading is
    // made again.
    if (o.value(QStringLiteral("hash")).toString() != hash || spans.size() != passages)
        return false;
    out.seconds = o.value(QStringLiteral("seconds")).toDouble();
    for (const QJsonValue &v : spans) {
        const QJsonArray a = v.toArray();
        // JSON stores numbers as doubles, so byte offsets are converted back to qint64.
        out.passages.append({qint64(a.at(0).toDouble()), qint64(a.at(1).toDouble()),
                             a.at(2).toDouble(), a.at(3).toDouble()});
    }
    return true;
}

QByteArray indexJson(const QString &hash, const LessonReading &r)
{
    QJsonArray spans;
    for (const PassageSpan &p : r.passages)
        spans.append(QJsonArray{double(p.start), double(p.end), p.from, p.to});
    return QJsonDocument(QJsonObject{{QStringLiteral("hash"), hash},
                                     {QStringLiteral("seconds"), r.seconds},
                                     {QStringLiteral("passages"), spans}})
        .toJson(QJsonDocument::Compact);
}

// 16-bit mono PCM of one passage, or an error.
QByteArray speak(const QString &speech, QString *error)
{
    if (speech.trimmed().isEmpty())
        return QByteArray(qsizetype(kSilentPassage * kRate) * 2, '\0');
    QProcess p;
    p.start(QStringLiteral("espeak-ng"),
            {QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"), QStringLiteral("-s"),
             QStringLiteral("130"), QStringLiteral("--stdout"), QStringLiteral("--"), speech});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        *error = QStringLiteral("espeak-ng failed on \"%1\"").arg(speech);
        return {};
    }
    const auto wav = platform::WavImage::parse(p.readAllStandardOutput());
    if (!wav || wav->sampleRate != kRate || wav->channels != 1 ||
        wav->sample != platform::WavImage::Sample::Int16) {
        *error = QStringLiteral("espeak-ng gave no 22050 Hz 16-bit mono speech");
        return {};
    }
    return wav->pcm;
}

QByteArray encode(const QByteArray &pcm, QString *error)
{
    QProcess p;
    // lame reads raw 16-bit mono at 22.05 kHz from stdin and writes 48 kbit/s MP3 to stdout.
    // --nores turns off the bit reservoir, so each frame does not borrow bits from earlier frames.
    p.start(QStringLiteral("lame"),
            {QStringLiteral("--quiet"), QStringLiteral("-r"), QStringLiteral("-s"),
             QStringLiteral("22.05"), QStringLiteral("--bitwidth"), QStringLiteral("16"),
             QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"), QStringLiteral("48"),
             QStringLiteral("--nores"), QStringLiteral("-t"), QStringLiteral("-"),
             QStringLiteral("-")});
    if (!p.waitForStarted()) {
        *error = QStringLiteral("cannot start lame");
        return {};
    }
    // Closing the write channel tells lame the input has ended, so it can finish.
    p.write(pcm);
    p.closeWriteChannel();
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        *error = QStringLiteral("lame failed");
        return {};
    }
    return p.readAllStandardOutput();
}

// Speaks and encodes one lesson; the spans follow the frames lame wrote.
QString makeReading(const LessonPlan &plan, const QString &mp3Path, LessonReading &out)
{
    QList<QByteArray> parts;
    QList<qint64> lengths;
    QString error;
    for (const Passage &p : plan.passages) {
        parts << speak(p.speech, &error);
        if (!error.isEmpty())
            return error;
        // Lengths are in samples: two bytes per sample.
        lengths << parts.last().size() / 2;
    }
    const PcmLayout layout = layoutPassages(lengths, kRate);
    QByteArray pcm(layout.total * 2, '\0');
    for (qsizetype i = 0; i < parts.size(); ++i)
        std::copy(parts[i].begin(), parts[i].end(), pcm.begin() + layout.starts[i] * 2);
    const QByteArray mp3 = encode(pcm, &error);
    if (!error.isEmpty())
        return error;
    const platform::swfwriter::Mp3Info info = platform::swfwriter::scanMp3(mp3);
    if (info.frames.empty() || info.sampleRate != kRate)
        return QStringLiteral("lame wrote no 22050 Hz MP3 frames");
    const auto frameStart = [&](qint64 sample) -> qint64 {
        // One frame early: the frame before the voice is silence and primes the decoder.
        const qsizetype i = std::max<qint64>(0, (sample + kEncoderDelay) / kFrameSamples - 1);
        return i < qsizetype(info.frames.size()) ? info.frames[i].offset : info.dataEnd;
    };
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        // The first passage starts at byte 0 and the last ends at the end of the file, so together
        // the spans cover the whole MP3.
        const qint64 start = i == 0 ? 0 : frameStart(layout.starts[i]);
        const qint64 end = i + 1 < lengths.size() ? frameStart(layout.starts[i + 1]) : mp3.size();
        // Times include the encoder delay. Example: a start at sample 5760 plays from (5760 +
        // 1105) / 22050 ≈ 0.311 s.
        const double from = double(layout.starts[i] + kEncoderDelay) / kRate;
        out.passages.append({start, end, from, from + double(lengths[i]) / kRate});
    }
    out.seconds = double(layout.total + kEncoderDelay) / kRate;
    // QSaveFile replaces the old MP3 only if the write and commit succeed.
    QSaveFile f(mp3Path);
    if (!f.open(QIODevice::WriteOnly) || f.write(mp3) != mp3.size() || !f.commit())
        return QStringLiteral("cannot write %1").arg(mp3Path);
    return {};
}

} // namespace

// Each passage is rounded up to whole 576-sample frames and followed by a pause, which is also
// rounded. At 22050 Hz the 11025-sample pause becomes 11520. Example: lengths {1000, 6615} give
// starts {0, 12672} and a total of 31104.
PcmLayout layoutPassages(const QList<qint64> &lengths, int rate)
{
    const auto whole = [](qint64 n) {
        return (n + kFrameSamples - 1) / kFrameSamples * kFrameSamples;
    };
    const qint64 pause = whole(qint64(kPause * rate));
    PcmLayout out;
    for (const qint64 n : lengths) {
        out.starts << out.total;
        out.total += whole(n) + pause;
    }
    return out;
}

ReadingResult makeLessonReadings(const QList<LessonPlan> &plans, const QString &lessonreadDir,
                                 const QString &cacheDir, int threads)
{
    ReadingResult result;
    QDir().mkpath(lessonreadDir);
    QDir().mkpath(cacheDir);
    std::mutex lock;
    runParallel(plans.size(), threads, [&](qsizetype i) {
        const LessonPlan &plan = plans[i];
        const QString mp3 = QDir(lessonreadDir).filePath(plan.code + QStringLiteral(".mp3"));
        const QString index = QDir(cacheDir).filePath(plan.code + QStringLiteral(".json"));
        const QString hash = hashOf(plan);
        LessonReading reading{plan.code, {}, 0};
        // The kept path does no speaking or encoding. It only needs the MP3 to exist and the index
        // to match.
        if (QFile::exists(mp3) && readIndex(index, hash, int(plan.passages.size()), reading)) {
            std::lock_guard<std::mutex> g(lock);
            ++result.kept;
            result.readings.insert(plan.code, reading);
            return;
        }
        reading.passages.clear();
        QString why = makeReading(plan, mp3, reading);
        // The index is written only after its MP3. A failure at this point leaves no matching
        // index, so the next run makes the reading again.
        if (why.isEmpty()) {
            QSaveFile f(index);
            const QByteArray json = indexJson(hash, reading);
            if (!f.open(QIODevice::WriteOnly) || f.write(json) != json.size() || !f.commit())
                why = QStringLiteral("cannot write %1").arg(index);
        }
        // The lock is held only while the result is merged. A failed lesson gets no reading, so it
        // gets no page either.
        std::lock_guard<std::mutex> g(lock);
        if (why.isEmpty()) {
            ++result.made;
            result.readings.insert(plan.code, reading);
        } else {
            result.failures << mp3 + QStringLiteral(": ") + why;
        }
    });
    return result;
}

} // namespace pack
