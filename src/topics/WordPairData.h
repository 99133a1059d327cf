#pragma once
// The word-pair tables as the build compiles them from content/wordpairs/*.tsv
// (kelvano-wordpairs-gen): constant UTF-8 text, ordered by volume. Read them
// through U_jinfanci_globle.h.
namespace wordpairs {

struct PairEntry
{
    const char *volume; // "1" ... "12"
    const char *first;  // the word shown or asked
    const char *second; // its antonym or synonym
};

extern const PairEntry antonymTable[];
extern const int antonymTableSize;
// Index of the first entry of volume v at [v - 1]; [12] is the table size.
extern const int antonymTableVolumeStart[13];
extern const PairEntry synonymTable[];
extern const int synonymTableSize;
extern const int synonymTableVolumeStart[13];

} // namespace wordpairs
