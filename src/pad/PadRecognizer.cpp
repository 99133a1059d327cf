/*
 * Builds the pad's candidate list from two recognisers. It reads each volume's single characters
 * from the data files, then merges the two ranked lists by weighted reciprocal rank: characters of
 * the current volume get a boost, and characters of the pack are sorted before all others.
 * setVolume looks the volume up in what setPack stored, so the pack must be set first. recognize
 * feeds both sets into the merge on every call.
 */
#include "pad/PadRecognizer.h"

#include "content/UReadXML.h"
#include "shell/DataPaths.h"

#include <algorithm>

namespace pad {
namespace {
constexpr double rankOffset = 2.0;
constexpr double volumeWeight = 1.5;
} // namespace

PackCharacters readPackCharacters(const QString &root)
{
    const DataPaths paths(root);
    PackCharacters pack;
    // Volumes 1 to 12 are tried in turn; a volume whose file is missing is skipped.
    for (int v = 1; v <= 12; ++v) {
        const QString file = paths.existing(QStringLiteral("Data\\xml\\hanzi%1.xml").arg(v));
        if (file.isEmpty())
            continue;
        const ListResult list =
            volumeList(file, QStringLiteral("lesson"), QStringLiteral("Chinese"));
        QStringList characters;
        // Keeps entries that are one character, counting a character outside the BMP as one (two
        // UTF-16 units starting with a high surrogate). Duplicates are dropped and first-seen
        // order is kept.
        for (const QString &entry : list.values)
            if (entry.size() == 1 || (entry.size() == 2 && entry.at(0).isHighSurrogate()))
                if (!characters.contains(entry))
                    characters.append(entry);
        // A volume with no single characters stays out of the hash, so value() later gives an
        // empty list for it.
        if (!characters.isEmpty())
            pack.insert(v, characters);
    }
    return pack;
}

Candidates mergeRankings(const Candidates &zinnia, const Candidates &medians,
                         const QSet<QString> &pack, const QSet<QString> &volume, int count,
                         const MergeWeights &weights)
{
    QHash<QString, double> score;
    QStringList order;
    // Each rank r scores weight / (2 + r), and a character found in both lists sums its scores.
    // For example, zinnia rank 0 at weight 1 gives 0.5 and medians rank 2 at weight 1.5 gives
    // 0.375, 0.875 in all; if the character is in the volume, that becomes 1.3125.
    auto add = [&](const Candidates &list, double weight) {
        for (qsizetype r = 0; r < list.size(); ++r) {
            const QString &c = list[r].character;
            // order records first appearance, giving the merge a fixed sequence that the stable
            // sort keeps among equal scores.
            if (!score.contains(c))
                order.append(c);
            score[c] += weight / (rankOffset + double(r));
        }
    };
    add(zinnia, weights.zinnia);
    add(medians, weights.medians);
    Candidates merged;
    for (const QString &c : std::as_const(order)) {
        double s = score.value(c);
        if (volume.contains(c))
            s *= volumeWeight;
        merged.append({c, s});
    }
    // The pack's characters first (when a pack is known), each part by score.
    std::stable_sort(merged.begin(), merged.end(), [&](const Candidate &a, const Candidate &b) {
        const bool pa = pack.contains(a.character), pb = pack.contains(b.character);
        // A pack member goes before a non-member; otherwise the higher score goes first. With an
        // empty pack this is a pure score order.
        return pa != pb ? pa : a.score > b.score;
    });
    if (merged.size() > count)
        merged.resize(count);
    return merged;
}

PadRecognizer::PadRecognizer(const QString &modelPath) : m_zinnia(modelPath)
{
}

// The per-volume lists are kept for setVolume, and a flat set is kept for the sort. m_volume is
// left as it was until setVolume runs again.
void PadRecognizer::setPack(const PackCharacters &pack)
{
    m_byVolume = pack;
    m_pack.clear();
    for (const QStringList &chars : pack)
        for (const QString &c : chars)
            m_pack.insert(c);
}

void PadRecognizer::setVolume(int volume)
{
    // Volume 0, or any volume not in the pack, gives an empty set, so no character is boosted.
    const QStringList chars = m_byVolume.value(volume);
    m_volume = QSet<QString>(chars.begin(), chars.end());
}

Candidates PadRecognizer::recognize(const Strokes &strokes, int count) const
{
    // Empty strokes give no candidates, and neither recogniser is called.
    if (strokes.isEmpty())
        return {};
    return mergeRankings(m_zinnia.classify(strokes, offeredCandidates),
                         m_medians.classify(strokes, offeredCandidates), m_pack, m_volume, count,
                         padMergeWeights);
}

} // namespace pad
