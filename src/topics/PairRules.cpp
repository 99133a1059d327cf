/*
 * Builds the word-matching rules from the pair tables. Each table gets an index, built once on
 * first use, from every word and alternative to all words paired with it. The public functions
 * read that index to widen an entry's words with their partners in both tables, or test an option
 * against a set of words, either exactly (meetsAny) or by containment (overlapsAny).
 */
#include "topics/PairRules.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Word -> its partners, over the whole table, for both directions.
using PartnerIndex = QHash<QString, QSet<QString>>;

PartnerIndex makeIndex(PairTable table)
{
    PartnerIndex index;
    // Every entry of the whole table goes in, so partners from other volumes count too.
    for (int i = 0; i < tableSize(table); ++i) {
        const QStringList first = wordAlternatives(firstWord(table, i));
        const QStringList second = wordAlternatives(secondWord(table, i));
        // Each alternative of the first word is paired with each alternative of the second, in
        // both directions. A first text "A、B" against a second text "C" makes "A、B", "A" and "B"
        // each a partner of "C", and "C" a partner of all three.
        for (const QString &f : first)
            for (const QString &s : second) {
                index[f].insert(s);
                index[s].insert(f);
            }
    }
    return index;
}

const PartnerIndex &partnerIndex(PairTable table)
{
    // Each index is built once, on the first call for either table, and is shared by every later
    // call.
    static const PartnerIndex antonyms = makeIndex(PairTable::Antonyms);
    static const PartnerIndex synonyms = makeIndex(PairTable::Synonyms);
    return table == PairTable::Antonyms ? antonyms : synonyms;
}

QSet<QString> alternativesOf(const QString &text)
{
    const QStringList words = wordAlternatives(text);
    return QSet<QString>(words.cbegin(), words.cend());
}

QSet<QString> withPartners(const QSet<QString> &words)
{
    QSet<QString> all = words;
    all.unite(pairPartners(PairTable::Antonyms, words));
    all.unite(pairPartners(PairTable::Synonyms, words));
    return all;
}

} // namespace

QStringList wordAlternatives(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[、()（）,，/]"));
    // The whole trimmed text comes first, so a text with no separator yields only itself: its
    // single split part equals it and is skipped as a duplicate.
    QStringList words{text.trimmed()};
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty() && !words.contains(part.trimmed()))
            words.append(part.trimmed());
    return words;
}

QSet<QString> pairPartners(PairTable table, const QSet<QString> &words)
{
    QSet<QString> partners;
    const PartnerIndex &index = partnerIndex(table);
    for (const QString &w : words)
        partners.unite(index.value(w));
    return partners;
}

QSet<QString> entryWords(PairTable table, int c)
{
    QSet<QString> words = alternativesOf(firstWord(table, c));
    words.unite(alternativesOf(secondWord(table, c)));
    return words;
}

QSet<QString> notWrongFor(PairTable table, int c)
{
    return withPartners(entryWords(table, c));
}

bool overlapsAny(const QString &option, const QSet<QString> &words)
{
    for (const QString &a : wordAlternatives(option))
        for (const QString &w : words)
            if (!a.isEmpty() && !w.isEmpty() && (a.contains(w) || w.contains(a)))
                return true;
    return false;
}

bool meetsAny(const QString &option, const QSet<QString> &words)
{
    for (const QString &w : wordAlternatives(option))
        if (words.contains(w))
            return true;
    return false;
}
