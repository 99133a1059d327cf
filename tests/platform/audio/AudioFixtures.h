#pragma once
// Shared bits of the sound tests: the MP3 fixture and a WAV image writer.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace audiotest {

// A 1.000 s 440 Hz sine, 22050 Hz mono, CBR 64 kbit/s (see tests/fixtures/audio/README.md).
QString toneMp3();
// The bytes of that file.
QByteArray toneBytes();
constexpr int ToneRate = 22050;
constexpr int ToneHz = 440;
constexpr double ToneBytesPerSecond = 64000 / 8.0;

struct WavFormatDef
{
    WavFormatDef(int rate = 8000, int channels = 1, int format = 1, int bits = 16,
                 QByteArray chunksBeforeData = {}, qint64 declaredDataSize = -1)
        : rate{rate}, channels{channels}, format{format}, bits{bits},
          chunksBeforeData{chunksBeforeData}, declaredDataSize{declaredDataSize}
    {
    }
    int rate{8000};
    int channels{1};
    int format{1}; // 1 PCM, 3 float, 0xFFFE extensible
    int bits{16};
    QByteArray chunksBeforeData; // whole extra chunks, written as given
    qint64 declaredDataSize{-1}; // -1: the real size
};
QByteArray makeWav(const WavFormatDef &format, const QByteArray &pcm);
// A sine as 16-bit mono samples.
QByteArray sinePcm16(int rate, int hz, double seconds, double amplitude = 0.5);
// Zero crossings per second of 16-bit mono samples: twice the pitch of a pure tone.
double crossingsPerSecond(const QByteArray &pcm16, int rate);

// What 16-bit mono samples hold, in 10 ms windows: seconds of sound whose RMS reaches
// the level, and the zero crossings per second of that sound alone.
struct Heard
{
    double soundSeconds{};
    double crossingsPerSecond{};
    double peakRms{};
};
Heard analyse(const QByteArray &pcm16, int rate, double level = 2000);

} // namespace audiotest
