/*
 * Converts pinyin with tone marks to tone-numbered form by mapping each marked letter through
 * kMarks to its base letter and tone. toneNumberedText and sentenceSoundName apply this to
 * space-separated items. Both treat an item that comes back unchanged as punctuation or some other
 * non-syllable.
 */
#include "pack/Pinyin.h"

#include <QStringList>

namespace pack {
namespace {
struct Marked
{
    QChar marked;
    char base;
    int tone;
};
// A tone of 0 (plain ü) gives the base letter v without setting a tone. These entries are the only
// non-ASCII letters a syllable may contain.
constexpr Marked kMarks[] = {
    {u'ā', 'a', 1}, {u'á', 'a', 2}, {u'ǎ', 'a', 3}, {u'à', 'a', 4}, {u'ē', 'e', 1}, {u'é', 'e', 2},
    {u'ě', 'e', 3}, {u'è', 'e', 4}, {u'ī', 'i', 1}, {u'í', 'i', 2}, {u'ǐ', 'i', 3}, {u'ì', 'i', 4},
    {u'ō', 'o', 1}, {u'ó', 'o', 2}, {u'ǒ', 'o', 3}, {u'ò', 'o', 4}, {u'ū', 'u', 1}, {u'ú', 'u', 2},
    {u'ǔ', 'u', 3}, {u'ù', 'u', 4}, {u'ǖ', 'v', 1}, {u'ǘ', 'v', 2}, {u'ǚ', 'v', 3}, {u'ǜ', 'v', 4},
    {u'ü', 'v', 0}, {u'ń', 'n', 2}, {u'ň', 'n', 3}, {u'ǹ', 'n', 4}, {u'ḿ', 'm', 2}};

bool isSyllableLetter(QChar c)
{
    // Digits, punctuation and other scripts make the whole item a non-syllable.
    if (c.isLetter() && c.unicode() < 0x80)
        return true;
    for (const auto &m : kMarks)
        if (m.marked == c)
            return true;
    return false;
}
} // namespace

QString toneNumbered(const QString &syllable)
{
    if (syllable.isEmpty())
        return syllable;
    QString base;
    // Tone 5 is the default when no marked letter appears, and a later marked letter overrides an
    // earlier one. "lǜ": l stays l, ǜ becomes v with tone 4, giving "lv4"; "de" gives "de5".
    int tone = 5;
    for (const QChar c : syllable) {
        // The whole item is returned unchanged at its first non-syllable character, so "ni3" and
        // "，" both come back as given.
        if (!isSyllableLetter(c))
            return syllable;
        bool done = false;
        for (const auto &m : kMarks) {
            if (m.marked == c) {
                base += QLatin1Char(m.base);
                if (m.tone)
                    tone = m.tone;
                done = true;
                break;
            }
        }
        if (!done)
            base += c.toLower();
    }
    return base + QString::number(tone);
}

QString toneNumberedText(const QString &syllables)
{
    QStringList out;
    for (const QString &part : syllables.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString n = toneNumbered(part);
        // Unchanged items become a comma pause. Consecutive pauses collapse into one, and a
        // leading pause is dropped because out is still empty: "， nǐ 。 ！ hǎo" gives "ni3 , hao3".
        if (n == part) {
            if (!out.isEmpty() && out.last() != QLatin1String(","))
                out << QStringLiteral(",");
        } else {
            out << n;
        }
    }
    // Trailing pauses are removed, so a non-empty result ends with a syllable.
    while (!out.isEmpty() && out.last() == QLatin1String(","))
        out.removeLast();
    return out.join(QLatin1Char(' '));
}

QString sentenceSoundName(const QString &syllables)
{
    QStringList out;
    // Keeps the original tone-marked syllables and drops only the items toneNumbered leaves
    // unchanged.
    for (const QString &part : syllables.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (toneNumbered(part) != part)
            out << part;
    return out.join(QLatin1Char(' '));
}

} // namespace pack
