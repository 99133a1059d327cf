#pragma once
// Installing the pad into a data folder built from the content sources: the
// program as hand/HandWrite and the median table of the pack's characters.
#include "pad/PadRecognizer.h"

#include <QString>
#include <QStringList>

namespace pad {

// The pack's characters by volume, read from the content sources
// (volumes/NN/characters.tsv).
PackCharacters sourceCharacters(const QString &contentDir);
// The medians of one character from content/node_modules/hanzi-writer-data;
// empty when the character has none there.
Strokes hanziWriterMedians(const QString &contentDir, const QString &character);

struct PadInstallReport
{
    int medians{0};      // characters in the table
    QStringList missing; // pack characters without medians
    QStringList errors;
};

// Copies program (the built kelvano-pad) to dataFolder/hand/HandWrite and writes
// dataFolder/hand/medians.tsv; both only when their bytes change.
PadInstallReport installPad(const QString &contentDir, const QString &dataFolder,
                            const QString &program);

} // namespace pad
