/*
 * Builds and measures the sound that the audio tests use: the MP3 fixture by path or as bytes,
 * RIFF WAV images assembled in memory from a WavFormatDef, sine PCM, and an analysis of 16-bit
 * mono PCM. put16 and put32 write every header field little-endian. analyse measures RMS per 10 ms
 * window and then reuses crossingsPerSecond on the loud windows alone.
 */
#include "AudioFixtures.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace audiotest {

QString toneMp3()
{
    // The source directory is a compile-time string joined to the relative path, so the fixture is
    // found from any working directory.
    return QStringLiteral(KELVANO_SOURCE_DIR "/tests/fixtures/audio/tone.mp3");
}

QByteArray toneBytes()
{
    QFile f(toneMp3());
    // A file that cannot be opened gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
} // namespace

QByteArray makeWav(const WavFormatDef &format, const QByteArray &pcm)
{
    QByteArray fmt;
    // Bytes per sample frame: 16-bit mono gives 2, so at 22050 Hz the byte rate written next is
    // 44100.
    const int align = format.channels * format.bits / 8;
    put16(fmt, quint16(format.format));
    put16(fmt, quint16(format.channels));
    put32(fmt, quint32(format.rate));
    put32(fmt, quint32(format.rate * align));
    put16(fmt, quint16(align));
    put16(fmt, quint16(format.bits));
    // The extensible form adds a 22-byte extension, which makes the fmt chunk 40 bytes instead of
    // 16.
    if (format.format == 0xFFFE) {
        put16(fmt, 22);
        put16(fmt, quint16(format.bits));
        put32(fmt, 0);
        put16(fmt, 1); // sub-format GUID starts with the PCM tag
        fmt.append(QByteArray(14, '\x10'));
    }
    QByteArray body("WAVE");
    body.append("fmt ");
    put32(body, quint32(fmt.size()));
    body.append(fmt);
    body.append(format.chunksBeforeData);
    body.append("data");
    // -1 writes the true PCM length; any other value lets a test declare a size that the data does
    // not have.
    put32(body, quint32(format.declaredDataSize >= 0 ? format.declaredDataSize : pcm.size()));
    body.append(pcm);
    QByteArray out("RIFF");
    // The RIFF size counts everything after itself: WAVE, every chunk and the data.
    put32(out, quint32(body.size()));
    return out + body;
}

QByteArray sinePcm16(int rate, int hz, double seconds, double amplitude)
{
    QByteArray out;
    // The sample count is truncated: 22050 × 0.6 gives 13230 samples.
    const int n = int(rate * seconds);
    for (int i = 0; i < n; ++i)
        put16(out, quint16(qint16(std::lround(amplitude * 32767 *
                                              std::sin(2 * M_PI * hz * double(i) / rate)))));
    return out;
}

double crossingsPerSecond(const QByteArray &pcm16, int rate)
{
    const qsizetype n = pcm16.size() / 2;
    if (n < 2)
        return 0;
    const char *d = pcm16.constData();
    int crossings = 0;
    qint16 previous = qFromLittleEndian<qint16>(d);
    for (qsizetype i = 1; i < n; ++i) {
        const qint16 s = qFromLittleEndian<qint16>(d + 2 * i);
        if ((previous < 0) != (s < 0))
            ++crossings;
        previous = s;
    }
    // Crossings are scaled to one second: 880 sign changes over 22050 samples at 22050 Hz give
    // 880, twice a 440 Hz pitch.
    return crossings * double(rate) / double(n);
}

Heard analyse(const QByteArray &pcm16, int rate, double level)
{
    const int window = rate / 100; // 10 ms
    const qsizetype samples = pcm16.size() / 2;
    Heard heard;
    QByteArray loud;
    // Only whole 10 ms windows count; a trailing partial window is ignored.
    for (qsizetype start = 0; start + window <= samples; start += window) {
        double sum = 0;
        for (int i = 0; i < window; ++i) {
            const double s = qFromLittleEndian<qint16>(pcm16.constData() + 2 * (start + i));
            sum += s * s;
        }
        const double rms = std::sqrt(sum / window);
        heard.peakRms = std::max(heard.peakRms, rms);
        // A loud window adds 10 ms and its bytes join the loud run, so silence before or after the
        // tone does not dilute the pitch measure.
        if (rms >= level) {
            heard.soundSeconds += 0.01;
            loud.append(pcm16.mid(2 * start, 2 * window));
        }
    }
    heard.crossingsPerSecond = crossingsPerSecond(loud, rate);
    return heard;
}

} // namespace audiotest
