/*
 * Turns tab-separated UTF-8 text into rows of trimmed fields, skipping blank and '#' lines;
 * readTsv either returns a table with ok false and an error, or the parsed table.
 */
#include "pack/TsvTable.h"

#include <QFile>

namespace pack {

TsvTable parseTsv(const QByteArray &bytes)
{
    TsvTable table;
    table.ok = true;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The '#' test runs before trimming, so an indented '#' line is kept as a row.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString &f : fields)
            f = f.trimmed();
        // i + 1 counts skipped lines too, so it matches the file's own line number.
        table.rows.append(TsvRow{i + 1, fields});
    }
    return table;
}

TsvTable readTsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TsvTable t;
        t.error = QStringLiteral("cannot open %1").arg(path);
        return t;
    }
    return parseTsv(file.readAll());
}

} // namespace pack
