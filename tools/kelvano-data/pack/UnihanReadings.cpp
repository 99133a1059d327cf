/*
 * Collects every Mandarin reading of each character from Unihan lines of code point, field and
 * value, keeping only five field names. Each value is split on spaces, stripped of an index prefix
 * or count suffix, split on commas and merged into one set per character. readUnihanReadings gets
 * the text, plain or through bzcat, and parses it.
 */
#include "pack/UnihanReadings.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace pack {

ReadingTable parseUnihanReadings(const QByteArray &text)
{
    static const QSet<QByteArray> fields = {"kTGHZ2013", "kMandarin", "kHanyuPinyin", "kHanyuPinlu",
                                            "kXHC1983"};
    // kHanyuPinlu: "zhǎng(1879)"; the others: "038.110:cháng 466.110:zhǎng" or
    // "10019.020:tiàn,diàn" or plain "zhǎng".
    static const QRegularExpression strip(QStringLiteral("^[^:]*:|\\(\\d+\\)$"));
    ReadingTable table;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() < 3 || !fields.contains(parts[1]) || !parts[0].startsWith("U+"))
            continue;
        bool ok = false;
        // "U+4E2D" gives the hex digits "4E2D"; a line whose digits do not parse is skipped.
        const char32_t code = char32_t(parts[0].mid(2).toUInt(&ok, 16));
        if (!ok)
            continue;
        QSet<QString> &set = table[QString::fromUcs4(&code, 1)];
        for (const QString &item :
             QString::fromUtf8(parts[2]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString readings = item;
            readings.remove(strip);
            for (const QString &r : readings.split(QLatin1Char(','), Qt::SkipEmptyParts))
                set.insert(r);
        }
    }
    return table;
}

ReadingTable readUnihanReadings(const QString &path, QString *error)
{
    QByteArray text;
    if (path.endsWith(QLatin1String(".bz2"))) {
        QProcess p;
        p.start(QStringLiteral("bzcat"), {path});
        // Waits up to 60 s; a timeout or nonzero exit leaves the text empty.
        if (p.waitForFinished(60000) && p.exitCode() == 0)
            text = p.readAllStandardOutput();
    } else {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            text = f.readAll();
    }
    // The error is set only for empty text, which then parses to an empty table.
    if (text.isEmpty() && error)
        *error = QStringLiteral("cannot read %1").arg(path);
    return parseUnihanReadings(text);
}

QString defaultUnihanPath()
{
    return QStringLiteral("/usr/share/unicode/Unihan_Readings.txt.bz2");
}

} // namespace pack
