// Recognition quality of the handwriting pad, measured: every character of the
// pack is written from its stroke medians (hanzi-writer-data) in stroke order,
// resampled like a pen, with random scaling, slant, rotation, jitter and
// stroke-length noise from a fixed seed; each sample goes through zinnia alone
// and through the pad's ranking (zinnia + median matcher + pack first).
//
//   bench_handwriting [SAMPLES_PER_CHARACTER] [SEED] [STRIDE]
//
// STRIDE n measures every n-th character of the pack (1: all of them).
// Needs content/node_modules (scripts/setup.sh) and Debian's zinnia model.
#include "ChildWriting.h"
#include "pack/PadInstall.h"
#include "pad/PadRecognizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace pad;

// Counts, over every sample passed to count, how often the true character is ranked first and how
// often it is among the first five candidates.
struct Tally
{
    int top1{0}, top5{0}, total{0};
    void count(const Candidates &c, const QString &truth)
    {
        ++total;
        // Only the first five candidates are scanned, and a shorter list is scanned to its end, so
        // an empty list raises total and nothing else.
        for (qsizetype i = 0; i < c.size() && i < 5; ++i)
            if (c[i].character == truth) {
                ++top5;
                // A match at index 0 raises both counters; a match at index 1 to 4 raises only
                // top5.
                top1 += i == 0;
            }
    }
    QString line(const char *what) const
    {
        // QString::arg fills the lowest placeholder left, so the six calls fill %1 to %6 in order,
        // and %5 (total) appears twice. The divisor is at least 1, so an empty tally prints 0.0 %
        // rather than dividing by zero; top1 3 of total 4 prints 75.0 %.
        return QStringLiteral("%1: top-1 %2 % (%3/%5), top-5 %4 % (%6/%5)")
            .arg(QString::fromLatin1(what))
            .arg(100.0 * top1 / std::max(1, total), 0, 'f', 1)
            .arg(top1)
            .arg(100.0 * top5 / std::max(1, total), 0, 'f', 1)
            .arg(total)
            .arg(top5);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A missing argument takes the default; a count or stride below 1, including text that toInt
    // reads as 0, is raised to 1.
    const int perCharacter = args.size() > 1 ? std::max(1, args[1].toInt()) : 1;
    const unsigned seed = args.size() > 2 ? args[2].toUInt() : 20140904u;
    const int stride = args.size() > 3 ? std::max(1, args[3].toInt()) : 1;
    const QString content = QStringLiteral(KELVANO_SOURCE_DIR "/content");
    const QString data = content + QStringLiteral("/node_modules/hanzi-writer-data");
    QTextStream out(stdout);

    PadRecognizer recognizer;
    // Without an open zinnia model nothing can be measured, so the program stops with exit code 1
    // before reading the pack.
    if (!recognizer.zinnia().isOpen()) {
        out << "no zinnia model: " << recognizer.zinnia().error() << Qt::endl;
        return 1;
    }
    const PackCharacters pack = sourceCharacters(content);
    recognizer.setPack(pack);
    QList<std::pair<int, QString>> characters;
    QHash<QString, Strokes> medians;
    // Each character of each volume that has medians is added to the median matcher and paired
    // with its volume; characters without medians are left out of every tally.
    for (auto it = pack.cbegin(); it != pack.cend(); ++it)
        for (const QString &c : it.value()) {
            const Strokes m = hanziWriterMedians(content, c);
            if (m.isEmpty())
                continue;
            medians.insert(c, m);
            recognizer.medians().add(c, m);
            characters.append({it.key(), c});
        }
    // Sorting the pairs orders them by volume, then by character, so a given stride and the
    // even/odd split pick the same characters on every run over the same pack.
    std::sort(characters.begin(), characters.end());
    out << "characters of the pack with medians: " << characters.size() << Qt::endl;
    if (characters.isEmpty()) {
        out << "no medians under " << data << " (run scripts/setup.sh)" << Qt::endl;
        return 1;
    }

    QSet<QString> packSet;
    for (const QStringList &chars : pack)
        packSet.unite(QSet<QString>(chars.begin(), chars.end()));
    Tally cleanZinnia, cleanPad, zinniaAlone, padRanking, padWithVolume, mediansAlone;
    const QList<double> medianWeights{0.5, 0.75, 1.0, 1.5, 2.0, 3.0};
    // Two tallies per weight: index 0 counts the characters measured at even positions, index 1
    // those at odd positions.
    QList<std::array<Tally, 2>> sweep(medianWeights.size());
    std::mt19937 rng(seed);
    QElapsedTimer clock;
    qint64 zinniaNs = 0, mediansNs = 0;
    int measured = 0;
    for (qsizetype k = 0; k < characters.size(); k += stride) {
        const auto &[volume, c] = characters[k];
        const QStringList volumeChars = pack.value(volume);
        const QSet<QString> volumeSet(volumeChars.begin(), volumeChars.end());
        const Strokes &clean = medians.value(c);
        // The undistorted medians are classified once per character, untimed, as a reference for
        // the distorted figures.
        const Candidates cleanZ = recognizer.zinnia().classify(clean, offeredCandidates);
        cleanZinnia.count(cleanZ, c);
        cleanPad.count(mergeRankings(cleanZ,
                                     recognizer.medians().classify(clean, offeredCandidates),
                                     packSet, {}, 10, padMergeWeights),
                       c);
        for (int i = 0; i < perCharacter; ++i) {
            // All samples draw on the one generator, so each sample depends on the seed and on
            // every draw before it; changing the stride or the sample count changes every later
            // sample.
            const Strokes written = writeLikeAChild(clean, rng);
            // Only the two classify calls are timed; the merges are not.
            clock.start();
            const Candidates z = recognizer.zinnia().classify(written, offeredCandidates);
            zinniaNs += clock.nsecsElapsed();
            clock.start();
            const Candidates m = recognizer.medians().classify(written, offeredCandidates);
            mediansNs += clock.nsecsElapsed();
            zinniaAlone.count(z, c);
            mediansAlone.count(m, c);
            // The pad's ranking, exactly as PadRecognizer::recognize merges.
            padRanking.count(mergeRankings(z, m, packSet, {}, 10, padMergeWeights), c);
            padWithVolume.count(mergeRankings(z, m, packSet, volumeSet, 10, padMergeWeights), c);
            // The weight of the median matcher's list, measured on two halves of the
            // pack: one to choose it on, the other to check the choice.
            for (qsizetype w = 0; w < medianWeights.size(); ++w)
                sweep[w][measured % 2].count(
                    mergeRankings(z, m, packSet, {}, 10, {1.0, medianWeights[w]}), c);
        }
        // Progress goes to stderr every 200 characters, so stdout holds only the report.
        if (++measured % 200 == 0)
            std::fprintf(stderr, "%d characters\n", measured);
    }
    out << "clean medians" << Qt::endl
        << "  " << cleanZinnia.line("zinnia alone") << Qt::endl
        << "  " << cleanPad.line("pad ranking") << Qt::endl
        << "distorted, " << perCharacter << " sample(s) per character, seed " << seed << ", every "
        << stride << ". character" << Qt::endl
        << "  " << zinniaAlone.line("zinnia alone") << Qt::endl
        << "  " << mediansAlone.line("median matcher alone") << Qt::endl
        << "  " << padRanking.line("pad ranking") << Qt::endl
        << "  " << padWithVolume.line("pad ranking, volume known") << Qt::endl
        << "median matcher's weight in the merge (zinnia 1), pad ranking on the even and odd "
           "measured characters"
        << Qt::endl;
    for (qsizetype w = 0; w < medianWeights.size(); ++w)
        out << "  " << QString::number(medianWeights[w], 'f', 2) << "  " << sweep[w][0].line("even")
            << "  |  " << sweep[w][1].line("odd") << Qt::endl;
    // zinniaAlone.total is at least 1 here, because the first character is always measured and
    // perCharacter is at least 1; the ratio's divisor is held at 1 ns or more.
    out << "time per character: zinnia "
        << QString::number(zinniaNs / 1e6 / zinniaAlone.total, 'f', 2) << " ms, median matcher "
        << QString::number(mediansNs / 1e6 / zinniaAlone.total, 'f', 2) << " ms (ratio "
        << QString::number(double(mediansNs) / double(std::max<qint64>(1, zinniaNs)), 'f', 2)
        << " to zinnia)" << Qt::endl;
    return 0;
}
