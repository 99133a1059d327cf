#pragma once
// The Mandarin readings of Unihan (Debian unicode-data, Unihan_Readings.txt,
// possibly bz2-compressed): kTGHZ2013, kMandarin, kHanyuPinyin, kHanyuPinlu and
// kXHC1983, every reading of a character in one set.
#include <QHash>
#include <QSet>
#include <QString>

namespace pack {

using ReadingTable = QHash<QString, QSet<QString>>;

// Parses the text of Unihan_Readings.txt.
ReadingTable parseUnihanReadings(const QByteArray &text);
// Reads the file; a path ending in ".bz2" is decompressed with bzcat. Empty
// table (and *error set) when it cannot be read.
ReadingTable readUnihanReadings(const QString &path, QString *error = nullptr);
// The file of the installed unicode-data package.
QString defaultUnihanPath();

} // namespace pack
