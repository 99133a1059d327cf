#pragma once
// What the pad loads before it recognises: the zinnia model, the median table
// the data folder carries, the pack's characters.
#include "pad/PadRecognizer.h"

#include <QString>

namespace pad {

// The folder holding "Data" for a pad installed as Data/hand/HandWrite (or
// lying beside the program, in a build folder).
QString dataRootFor(const QString &programFolder);
// The median table of the data folder.
inline const QString medianTable = QStringLiteral("Data\\hand\\medians.tsv");

// Loads the pack's characters and the median table of the data folder under root.
void loadDataFolder(PadRecognizer &recognizer, const QString &root);

} // namespace pad
