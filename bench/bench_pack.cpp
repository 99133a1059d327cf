// The demo pack's build steps that run on every build, on the real content/:
//   ReadRawTables   reading the bytes of every source table: the baseline
//   ReadSources     reading and parsing the tables into the pack's sources
//   CheckPack       the source checks (Unihan readings loaded once beforehand)
//   PlanRecordings  choosing the recordings and their speech
//   Records         making the character records of all twelve volumes
// The ratios against the baseline are printed after the run. The recordings and
// movies themselves are made once and then kept; their time is the build's figure.
#include "pack/PackChecks.h"
#include "pack/PackRecords.h"
#include "pack/SoundPlan.h"

#include "RatioReporter.h"
#include <QDirIterator>
#include <QFile>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const QString &contentRoot()
{
    static const QString root = QStringLiteral(KELVANO_SOURCE_DIR "/content");
    return root;
}

void ReadRawTables(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 bytes = 0;
        QDirIterator it(contentRoot() + QStringLiteral("/volumes"), {QStringLiteral("*.tsv")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll().size();
        }
        QFile lexicon(contentRoot() + QStringLiteral("/lexicon.tsv"));
        if (lexicon.open(QIODevice::ReadOnly))
            bytes += lexicon.readAll().size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(ReadRawTables)->Unit(benchmark::kMillisecond);

void ReadSources(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pack::readPackSources(contentRoot()).volumes.size());
}
BENCHMARK(ReadSources)->Unit(benchmark::kMillisecond);

void CheckPack(benchmark::State &state)
{
    const pack::PackSources sources = pack::readPackSources(contentRoot());
    const pack::ReadingTable readings = pack::readUnihanReadings(pack::defaultUnihanPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(pack::checkPack(sources, readings).errors.size());
}
BENCHMARK(CheckPack)->Unit(benchmark::kMillisecond);

void PlanRecordings(benchmark::State &state)
{
    const pack::PackSources sources = pack::readPackSources(contentRoot());
    for (auto _ : state)
        benchmark::DoNotOptimize(pack::recordingJobs(sources, QStringLiteral("/tmp/sound")).size());
}
BENCHMARK(PlanRecordings)->Unit(benchmark::kMillisecond);

void Records(benchmark::State &state)
{
    const pack::PackSources sources = pack::readPackSources(contentRoot());
    for (auto _ : state)
        for (const pack::VolumeSource &v : sources.volumes)
            benchmark::DoNotOptimize(pack::characterRecords(v).size());
}
BENCHMARK(Records)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto base = reporter.times.find("ReadRawTables");
    for (const char *name : {"ReadSources", "CheckPack", "PlanRecordings", "Records"}) {
        const auto it = reporter.times.find(name);
        if (it != reporter.times.end() && base != reporter.times.end() && base->second > 0)
            std::printf("%s / ReadRawTables = %.2f\n", name, it->second / base->second);
    }
    return 0;
}
