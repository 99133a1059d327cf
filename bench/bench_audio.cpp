// Sound decoding speed against real time, and the cost of starting a sound in a
// slot against plainly reading the same file.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mp3Decoder.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {
const QString tonePath = QStringLiteral(KELVANO_SOURCE_DIR "/tests/fixtures/audio/tone.mp3");

QByteArray toneBytes()
{
    QFile file(tonePath);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Baseline: open and read the file, no decoding.
void ReadFileBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(tonePath);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(ReadFileBaseline);

// Decoding from memory; "realtime" is seconds of sound decoded per second.
void DecodeFromOffset(benchmark::State &state)
{
    const QByteArray bytes = toneBytes();
    const qint64 offset = bytes.size() * state.range(0) / 100;
    double seconds = 0;
    for (auto _ : state) {
        platform::Mp3Decoder decoder;
        decoder.openBytes(bytes, offset);
        decoder.decodeToEnd();
        seconds += decoder.secondsDecoded();
    }
    state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeFromOffset)->Arg(0)->Arg(50);

// What a caller waits for when it plays a file in a slot: free, open, first frame.
void PlayInSlot(benchmark::State &state)
{
    platform::AudioEngine engine;
    engine.initialise();
    for (auto _ : state)
        engine.play(0, tonePath, 0, 0, state.range(0) != 0);
}
BENCHMARK(PlayInSlot)->Arg(0)->Arg(1);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
