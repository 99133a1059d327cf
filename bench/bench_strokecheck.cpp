// The stroke checker, measured over the whole pack: every character is written
// from its stroke medians (hanzi-writer-data) with a child's distortions (the
// writing of bench_handwriting), and each of its strokes is judged as the next
// stroke after the child's own strokes before it:
//   - the stroke itself, in order and direction: should be accepted;
//   - a later stroke of the character instead (wrong order): rejected;
//   - the stroke drawn from its end to its start (backwards): rejected;
//   - a stroke of another character of the pack, written by the same child: rejected.
// It prints the shares, the stroke of the smallest real stroke against the size a
// touch must reach to count, and the time to judge a stroke (median), also as a
// ratio to the median matcher's work on one written character in the same run
// (its distance to the character, and its ranking over the pack).
//
//   bench_strokecheck [SAMPLES_PER_CHARACTER] [SEED]
//
// Needs content/node_modules (scripts/setup.sh).
#include "ChildWriting.h"
#include "pack/PadInstall.h"
#include "pad/MedianMatcher.h"
#include "pad/StrokeCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace pad;

struct Share
{
    qint64 hits{0}, total{0};
    void count(bool hit)
    {
        ++total;
        hits += hit;
    }
    QString line(const char *what) const
    {
        return QStringLiteral("%1 %2 % (%3/%4)")
            .arg(QString::fromLatin1(what))
            .arg(100.0 * double(hits) / double(std::max<qint64>(1, total)), 0, 'f', 2)
            .arg(hits)
            .arg(total);
    }
};

double quantile(std::vector<qint64> &ns, double q)
{
    if (ns.empty())
        return 0;
    const size_t at = std::min(ns.size() - 1, size_t(q * double(ns.size())));
    std::nth_element(ns.begin(), ns.begin() + qsizetype(at), ns.end());
    return double(ns[at]);
}

double median(std::vector<qint64> &ns)
{
    return quantile(ns, 0.5);
}

Stroke reversed(const Stroke &s)
{
    return Stroke(s.rbegin(), s.rend());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int perCharacter = args.size() > 1 ? std::max(1, args[1].toInt()) : 1;
    const unsigned seed = args.size() > 2 ? args[2].toUInt() : 20140904u;
    const QString content = QStringLiteral(KELVANO_SOURCE_DIR "/content");
    QTextStream out(stdout);

    const PackCharacters pack = sourceCharacters(content);
    QStringList characters;
    QList<Strokes> medians;
    MedianMatcher matcher;
    double shortest = std::numeric_limits<double>::infinity();
    for (int v = 1; v <= 12; ++v)
        for (const QString &c : pack.value(v)) {
            const Strokes m = hanziWriterMedians(content, c);
            if (m.isEmpty() || characters.contains(c))
                continue;
            characters.append(c);
            medians.append(m);
            matcher.add(c, m);
            for (const Stroke &s : m)
                shortest = std::min(shortest, strokeLength(s));
        }
    if (characters.isEmpty()) {
        out << "no medians under " << content << "/node_modules (run scripts/setup.sh)" << Qt::endl;
        return 1;
    }
    out << "characters of the pack with medians: " << characters.size() << Qt::endl;

    std::mt19937 rng(seed);
    Share right, firstRight, laterRight, wholeRight, wrongOrder, wrongOrderNamed, backwards,
        backwardsNamed, other, otherFirst;
    std::vector<qint64> strokeNs, distanceNs, rankingNs;
    QElapsedTimer clock;
    for (qsizetype ci = 0; ci < characters.size(); ++ci) {
        const Strokes &m = medians[ci];
        const int n = int(m.size());
        for (int sample = 0; sample < perCharacter; ++sample) {
            const Strokes written = writeLikeAChild(m, rng);
            qsizetype oi = std::uniform_int_distribution<qsizetype>(0, characters.size() - 2)(rng);
            oi += oi >= ci;
            const Strokes otherWritten = writeLikeAChild(medians[oi], rng);
            CharacterCheck session(m);
            for (int k = 0; k < n; ++k) {
                const Strokes before = written.mid(0, k);
                clock.start();
                const StrokeJudgement j = judgeStroke(m, before, written[k]);
                strokeNs.push_back(clock.nsecsElapsed());
                right.count(j.matched());
                (k == 0 ? firstRight : laterRight).count(j.matched());
                session.add(written[k]);
                if (k + 1 < n) {
                    const int later = std::uniform_int_distribution<int>(k + 1, n - 1)(rng);
                    const StrokeJudgement w = judgeStroke(m, before, written[later]);
                    wrongOrder.count(!w.matched());
                    wrongOrderNamed.count(w.verdict == StrokeVerdict::WrongOrder &&
                                          w.resembled == later);
                }
                const StrokeJudgement b = judgeStroke(m, before, reversed(written[k]));
                backwards.count(!b.matched());
                backwardsNamed.count(b.verdict == StrokeVerdict::Backwards);
                const int os =
                    std::uniform_int_distribution<int>(0, int(otherWritten.size()) - 1)(rng);
                const StrokeJudgement o = judgeStroke(m, before, otherWritten[os]);
                other.count(!o.matched());
                if (k == 0)
                    otherFirst.count(!o.matched());
            }
            wholeRight.count(session.verdict() == CharacterVerdict::Right);
            clock.start();
            const double distance = matcher.distance(written, characters[ci]);
            distanceNs.push_back(clock.nsecsElapsed());
            if (!(distance >= 0))
                out << "no distance for " << characters[ci] << Qt::endl;
            if (sample == 0 && ci % 10 == 0) {
                clock.start();
                const Candidates ranked = matcher.classify(written, 40);
                rankingNs.push_back(clock.nsecsElapsed());
                if (ranked.isEmpty())
                    out << "no ranking for " << characters[ci] << Qt::endl;
            }
        }
        if ((ci + 1) % 500 == 0)
            std::fprintf(stderr, "%lld characters\n", static_cast<long long>(ci + 1));
    }
    const double strokeSlow = quantile(strokeNs, 0.99);
    const double strokeMedian = median(strokeNs), distanceMedian = median(distanceNs),
                 rankingMedian = median(rankingNs);
    out << perCharacter << " sample(s) per character, seed " << seed << Qt::endl
        << "accepted, in order and direction: " << right.line("") << Qt::endl
        << "  the first stroke: " << firstRight.line("") << Qt::endl
        << "  a later stroke: " << laterRight.line("") << Qt::endl
        << "  whole characters right at every first try: " << wholeRight.line("") << Qt::endl
        << "rejected, a later stroke first (wrong order): " << wrongOrder.line("") << Qt::endl
        << "  named as that stroke out of order: " << wrongOrderNamed.line("") << Qt::endl
        << "rejected, drawn backwards: " << backwards.line("") << Qt::endl
        << "  named backwards: " << backwardsNamed.line("") << Qt::endl
        << "rejected, a stroke of another character: " << other.line("") << Qt::endl
        << "  as the first stroke: " << otherFirst.line("") << Qt::endl
        << "shortest stroke of the pack's medians: " << QString::number(shortest, 'f', 1)
        << ", a touch counts from " << smallestStroke << Qt::endl
        << "time to judge a stroke: median " << QString::number(strokeMedian / 1e3, 'f', 1)
        << " us, 99th percentile " << QString::number(strokeSlow / 1e3, 'f', 1) << " us ("
        << strokeNs.size() << " strokes)" << Qt::endl
        << "  baseline, the median matcher's distance from a written character to its own: "
        << "median " << QString::number(distanceMedian / 1e3, 'f', 1) << " us; ratio "
        << QString::number(strokeMedian / std::max(1.0, distanceMedian), 'f', 3) << Qt::endl
        << "  baseline, the median matcher ranking a written character over the pack: median "
        << QString::number(rankingMedian / 1e3, 'f', 1) << " us (" << rankingNs.size()
        << " characters); ratio "
        << QString::number(strokeMedian / std::max(1.0, rankingMedian), 'f', 5) << Qt::endl;
    return 0;
}
