/*
 * Synthesises short sounds without recorded material: renderWav sizes a mixing buffer to the
 * latest note end, adds each note's shaped wave into it, then clamps and scales to 16-bit samples
 * that wavFile writes as a mono WAV image. The chime, click and tune are fixed note lists passed
 * to renderWav.
 */
#include "pack/ToneSynth.h"

#include "platform/audio/WavImage.h"

#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace pack {
namespace {

double pitchOf(int semitonesFromA4)
{
    // Equal temperament around A4: pitchOf(3) = 440 · 2^(3/12) ≈ 523.3 Hz and pitchOf(-9) ≈ 261.6
    // Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

QByteArray wavFile(const std::vector<qint16> &samples, int rate)
{
    platform::WavImage wav;
    wav.sampleRate = rate;
    wav.channels = 1;
    wav.sample = platform::WavImage::Sample::Int16;
    // Two bytes per sample, each stored little-endian whatever the host byte order.
    wav.pcm.resize(qsizetype(samples.size() * 2));
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], wav.pcm.data() + 2 * i);
    return wav.bytes();
}

} // namespace

QByteArray renderWav(const QList<Note> &notes, int sampleRate)
{
    double end = 0;
    for (const Note &n : notes)
        end = std::max(end, n.start + n.length);
    // The +1 keeps the sample at exactly end·rate inside the buffer; a note ending at 0.6 s at
    // 22050 Hz gives 13231 samples.
    std::vector<double> mix(size_t(end * sampleRate) + 1, 0.0);
    for (const Note &n : notes) {
        const size_t first = size_t(n.start * sampleRate);
        const size_t count = size_t(n.length * sampleRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / sampleRate;
            // A 10 ms linear rise, then a 50 ms fall before the note ends; the decay reaches
            // e^-2.5 ≈ 8% at the note's end.
            const double attack = std::min(1.0, t / 0.01);
            const double release = std::min(1.0, (n.length - t) / 0.05);
            const double decay = std::exp(-2.5 * t / n.length);
            const double w = 2 * M_PI * n.pitch * t;
            const double v = std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w);
            // Dividing by 1.4, the sum of the three harmonic amplitudes, keeps a lone note of
            // volume 1 within ±1.
            mix[first + i] += n.volume * attack * release * decay * v / 1.4;
        }
    }
    std::vector<qint16> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = qint16(std::clamp(mix[i], -1.0, 1.0) * 32000);
    return wavFile(samples, sampleRate);
}

QByteArray chimeWav()
{
    return renderWav({{0.0, 0.25, pitchOf(3), 0.5},
                      {0.12, 0.45, pitchOf(7), 0.5},
                      {0.24, 0.6, pitchOf(10), 0.45}});
}

QByteArray clickWav()
{
    return renderWav({{0.0, 0.06, 1760, 0.6}, {0.0, 0.04, 2640, 0.3}});
}

QByteArray tuneWav()
{
    // A pentatonic melody over a soft bass, 16 beats at 100 beats per minute.
    const int melody[] = {-9, -7, -5, -2, 0, -2, -5, -7, -5, -2, 0, 3, 0, -5, -7, -9};
    const int bass[] = {-21, -21, -16, -16, -19, -19, -21, -21};
    // 0.6 s per beat is 100 beats per minute; melody notes last 0.57 s, and each bass note spans
    // two beats.
    const double beat = 0.6;
    QList<Note> notes;
    for (int i = 0; i < 16; ++i)
        notes.append({i * beat, beat * 0.95, pitchOf(melody[i]), 0.35});
    for (int i = 0; i < 8; ++i)
        notes.append({i * 2 * beat, 2 * beat * 0.95, pitchOf(bass[i]), 0.25});
    return renderWav(notes);
}

} // namespace pack
