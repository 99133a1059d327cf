#pragma once
// The pad's recogniser: zinnia's candidates and the median matcher's merged into
// one ranking, the characters of the pack (and of the volume being studied)
// before others. The window, "--recognize" and the benchmark all use it.
#include "pad/Candidate.h"
#include "pad/MedianMatcher.h"
#include "pad/Strokes.h"
#include "pad/ZinniaRecognizer.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace pad {

// How many candidates each recogniser offers to the merge.
inline constexpr int offeredCandidates = 40;

// The pack's characters by volume (1–12).
using PackCharacters = QHash<int, QStringList>;

// The single characters of the character data files Data\xml\hanzi<V>.xml of the
// data folder under root (the folder holding "Data"); volumes without a file are absent.
PackCharacters readPackCharacters(const QString &root);

// How much each recogniser's list counts in the merge.
struct MergeWeights
{
    double zinnia{1.0};
    double medians{1.0};
};

// The pad's weights. The median matcher counts half again as much as zinnia: on
// children's writing made from the stroke medians it is right first far more
// often (bench_handwriting: 98 % against 94 % at equal weights), while a
// character zinnia alone is sure of still comes up among the first few.
inline constexpr MergeWeights padMergeWeights{1.0, 1.5};

// Merge the two recognisers' lists into count candidates. Each list counts by
// reciprocal rank times its weight; the pack's characters come before all others,
// and within them a character of the volume being studied gains.
Candidates mergeRankings(const Candidates &zinnia, const Candidates &medians,
                         const QSet<QString> &pack, const QSet<QString> &volume, int count,
                         const MergeWeights &weights = {});

class PadRecognizer
{
public:
    explicit PadRecognizer(const QString &modelPath = defaultZinniaModel);

    void setPack(const PackCharacters &pack);
    void setVolume(int volume); // 0: none
    MedianMatcher &medians() { return m_medians; }
    const ZinniaRecognizer &zinnia() const { return m_zinnia; }
    bool ready() const { return m_zinnia.isOpen() || m_medians.size() > 0; }

    Candidates recognize(const Strokes &strokes, int count = 10) const;

private:
    ZinniaRecognizer m_zinnia;
    MedianMatcher m_medians;
    PackCharacters m_byVolume;
    QSet<QString> m_pack;
    QSet<QString> m_volume;
};

} // namespace pad
