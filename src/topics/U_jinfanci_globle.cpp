/*
 * Maps topic names to the two built-in word-pair tables and serves their entries by 0-based index.
 * view() picks a table's entry array, size and volume-start array, and the other functions read
 * through it. words() turns both words of every entry into text once, in function-local statics
 * built on the first call, so later lookups are plain list reads.
 */
#include "topics/U_jinfanci_globle.h"

#include "topics/WordPairData.h"

#include <QList>

namespace {

// volumeStart holds the first entry index of each volume; volume v's run ends one before element
// v.
struct TableView
{
    const wordpairs::PairEntry *entries;
    int size;
    const int *volumeStart;
};

TableView view(PairTable table)
{
    if (table == PairTable::Antonyms)
        return {wordpairs::antonymTable, wordpairs::antonymTableSize,
                wordpairs::antonymTableVolumeStart};
    // Any table other than Antonyms reads the synonym arrays.
    return {wordpairs::synonymTable, wordpairs::synonymTableSize,
            wordpairs::synonymTableVolumeStart};
}

// The words as text, made once per table on first use.
struct Words
{
    QList<QString> first, second;
};

const Words &words(PairTable table)
{
    // Both statics are built on the first call of words(), whichever table it asks for; C++ makes
    // that one-time initialisation thread-safe.
    static const auto make = [](PairTable t) {
        const TableView v = view(t);
        Words w;
        w.first.reserve(v.size);
        w.second.reserve(v.size);
        for (int i = 0; i < v.size; ++i) {
            w.first.append(QString::fromUtf8(v.entries[i].first));
            w.second.append(QString::fromUtf8(v.entries[i].second));
        }
        return w;
    };
    static const Words antonyms = make(PairTable::Antonyms);
    static const Words synonyms = make(PairTable::Synonyms);
    return table == PairTable::Antonyms ? antonyms : synonyms;
}

} // namespace

std::optional<PairTable> tableOfTopic(const QString &topic)
{
    if (topic == topicAntonyms)
        return PairTable::Antonyms;
    if (topic == topicSynonyms)
        return PairTable::Synonyms;
    return std::nullopt;
}

int tableSize(PairTable table)
{
    return view(table).size;
}

QString volumeField(PairTable table, int i)
{
    const TableView v = view(table);
    return i >= 0 && i < v.size ? QString::fromLatin1(v.entries[i].volume) : QString();
}

QString firstWord(PairTable table, int i)
{
    // QList::value returns an empty string for an out-of-range index instead of failing.
    return words(table).first.value(i);
}

QString secondWord(PairTable table, int i)
{
    return words(table).second.value(i);
}

VolumeRange volumeRange(PairTable table, int volume)
{
    if (volume < 1 || volume > 12)
        return {};
    const TableView v = view(table);
    // If volumeStart began {0, 40, 75}, volume 2 would give 40 to 74.
    return {v.volumeStart[volume - 1], v.volumeStart[volume] - 1};
}

void lookupVolumeRange(const QString &topic, int volume, VolumeRange &range)
{
    // Handled before the table lookup, since this topic has no table.
    if (topic == topicPolyphones) {
        range = {0, 0};
        return;
    }
    const std::optional<PairTable> table = tableOfTopic(topic);
    if (table && volume >= 1 && volume <= 12)
        range = volumeRange(*table, volume);
}
