/*
 * Builds the handwriting pad's data folder contents from the content sources. The pack's
 * characters are read per volume straight from the raw characters.tsv files, and the stroke
 * medians of each are looked up in the hanzi-writer-data JSON files. The medians are written as
 * one table, and the pad program is copied beside it. installPad drives the other two functions
 * and gathers the count, the characters without medians and any errors in one report.
 */
#include "pack/PadInstall.h"

#include "pack/PackBuilder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace pad {

// Splits the file bytes itself rather than using TsvTable. An unopenable volume file is skipped
// without error, and lines that begin with '#' or are blank are ignored. The third column is kept
// when non-empty, with duplicates kept in each volume's list.
PackCharacters sourceCharacters(const QString &contentDir)
{
    PackCharacters pack;
    for (int v = 1; v <= 12; ++v) {
        QFile f(QStringLiteral("%1/volumes/%2/characters.tsv")
                    .arg(contentDir)
                    .arg(v, 2, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith('#') || line.trimmed().isEmpty())
                continue;
            const QList<QByteArray> cols = line.split('\t');
            if (cols.size() > 2 && !cols[2].isEmpty())
                pack[v].append(QString::fromUtf8(cols[2]));
        }
    }
    return pack;
}

Strokes hanziWriterMedians(const QString &contentDir, const QString &character)
{
    // The character itself is the JSON file name. A file that is missing or cannot be opened gives
    // empty medians, which installPad counts as missing.
    QFile f(QStringLiteral("%1/node_modules/hanzi-writer-data/%2.json").arg(contentDir, character));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return MedianMatcher::fromHanziWriter(
        QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("medians")).toArray());
}

PadInstallReport installPad(const QString &contentDir, const QString &dataFolder,
                            const QString &program)
{
    PadInstallReport report;
    const QDir hand(QDir(dataFolder).filePath(QStringLiteral("hand")));
    QByteArray table;
    const PackCharacters pack = sourceCharacters(contentDir);
    // Characters are visited volume by volume in file order, with no deduplication, so a character
    // listed twice adds two table lines and is counted twice.
    for (int v = 1; v <= 12; ++v)
        for (const QString &c : pack.value(v)) {
            const Strokes medians = hanziWriterMedians(contentDir, c);
            if (medians.isEmpty()) {
                report.missing.append(c);
                continue;
            }
            table += MedianMatcher::tableLine(c, medians);
            ++report.medians;
        }
    // The table is written even when empty. A write failure is recorded and installation goes on
    // to the program.
    if (!pack::writeIfChanged(hand.filePath(QStringLiteral("medians.tsv")), table))
        report.errors
            << QStringLiteral("cannot write %1").arg(hand.filePath(QStringLiteral("medians.tsv")));

    QFile built(program);
    // When the program cannot be read, the median table has already been written; the report is
    // returned at once.
    if (!built.open(QIODevice::ReadOnly)) {
        report.errors << QStringLiteral("cannot read the pad %1").arg(program);
        return report;
    }
    const QString target = hand.filePath(QStringLiteral("HandWrite"));
    if (!pack::writeIfChanged(target, built.readAll()))
        report.errors << QStringLiteral("cannot write %1").arg(target);
    else
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
    return report;
}

} // namespace pad
