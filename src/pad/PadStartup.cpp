/*
 * Finds the data root from the program folder, then loads the pack's characters and, when the file
 * exists, the median table into a recogniser.
 */
#include "pad/PadStartup.h"

#include "shell/DataPaths.h"

#include <QDir>
#include <QFileInfo>

namespace pad {

QString dataRootFor(const QString &programFolder)
{
    const QDir here(programFolder);
    if (here.exists(QStringLiteral("Data")) || here.exists(QStringLiteral("DATA")))
        return here.absolutePath();
    // With no Data folder beside the program, the root is two levels up, as for an install under
    // Data/hand/HandWrite.
    return QDir::cleanPath(here.absoluteFilePath(QStringLiteral("../..")));
}

void loadDataFolder(PadRecognizer &recognizer, const QString &root)
{
    recognizer.setPack(readPackCharacters(root));
    const QString table = DataPaths(root).existing(medianTable);
    // Without the table, the median matcher stays as it was.
    if (!table.isEmpty())
        recognizer.medians().loadTable(table);
}

} // namespace pad
