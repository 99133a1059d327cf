#pragma once
// Pinyin with tone marks as the pack stores it, and the tone-numbered form the
// speech synthesiser reads (its Mandarin voice picks wrong readings from
// characters alone, so every recording is spoken from pinyin).
#include <QString>

namespace pack {

// "zhāng" -> "zhang1", "lǜ" -> "lv4", "de" -> "de5". Text that is not a syllable
// of letters comes back unchanged.
QString toneNumbered(const QString &syllable);
// Space-separated syllables -> tone-numbered syllables; punctuation becomes a
// pause (a comma), so "nǐ hǎo ！" -> "ni3 hao3 ,".
QString toneNumberedText(const QString &syllables);
// Space-separated syllables of a sentence -> its recording's file name (without
// ".mp3"): the syllables joined by single spaces, punctuation dropped.
QString sentenceSoundName(const QString &syllables);

} // namespace pack
