#pragma once
// Checks of the pack sources before anything is built, and the figures the
// build reports.
#include "pack/PackSources.h"
#include "pack/UnihanReadings.h"

#include <QStringList>

namespace pack {

struct PackFigures
{
    int characters{0};        // distinct characters over all volumes
    int mustMaster{0};        // distinct characters marked must-master
    int lessons{0};           // lessons of the catalog, pinyin unit included
    int records{0};           // character and word records
    int readingsChecked{0};   // PinYin1 values of character records
    int readingsConfirmed{0}; // ... that Unihan gives for the character
    int sentences{0};         // sentences written
    int sentencesWithChar{0}; // ... that contain their character
    int charactersWithoutSentence{0};
    int compoundWords{0};       // ZuCi values
    int compoundWordsTaught{0}; // ... made only of characters taught up to their volume
};

struct CheckResult
{
    PackFigures figures;
    QStringList errors;   // the build stops on these
    QStringList warnings; // reported only
};

// The name of the unit of volume 1 that teaches pinyin and has no character records.
inline constexpr char16_t kPinyinUnit[] = u"汉语拼音";

// Every unit has at least three lessons and every lesson a title; every lesson
// outside the pinyin unit a text and 8 to 16 new characters, each found in that
// text; no character twice in the pack; every PinYin1 a Unihan reading of its
// character (when readings are given) and read so by one of its compound words
// or by its sentence, unless the character is a listed reading exception; every
// sentence contains its character; every lesson word has its syllables in the
// lexicon; compound words of volumes 1 to 4 too (they are recorded).
CheckResult checkPack(const PackSources &sources, const ReadingTable &readings);

} // namespace pack
