#pragma once
// The built-in word-pair tables of the special topics: antonyms (反义词) and
// synonyms (近义词), read-only, ordered by volume, entries addressed by their
// 0-based index; and the volume range lookup by topic name.
#include <QString>
#include <optional>

enum class PairTable { Antonyms, Synonyms };

inline const QString topicAntonyms = QStringLiteral("反义词");
inline const QString topicSynonyms = QStringLiteral("近义词");
// Known by name only: no table, no content.
inline const QString topicPolyphones = QStringLiteral("多音字");

// First and last entry index of a volume's run, both included.
struct VolumeRange
{
    int first{0};
    int last{0};
    int count() const { return last - first + 1; }
    bool operator==(const VolumeRange &) const = default;
};

// The table of a topic name: "反义词" antonyms, "近义词" synonyms, else none.
std::optional<PairTable> tableOfTopic(const QString &topic);

int tableSize(PairTable table);
// Entry i of a table (0 <= i < tableSize). Out of range gives empty text.
QString volumeField(PairTable table, int i);
QString firstWord(PairTable table, int i);
QString secondWord(PairTable table, int i);

// The run of a volume (1 ... 12) in a table.
VolumeRange volumeRange(PairTable table, int volume);

// The range lookup of the special topics: "反义词" and "近义词" set range to the
// volume's run in their table, "多音字" to 0-0; any other text (the empty one
// too), or a volume outside 1 ... 12, leaves range as it was.
void lookupVolumeRange(const QString &topic, int volume, VolumeRange &range);
