// fixture OUT_FOLDER: a small but plausible data folder (catalog and character
// data of the twelve volumes) for running the program before real content exists.
#include "FixtureContent.h"
#include "Verbs.h"

#include "content/CatalogReader.h"
#include "content/DataFileWriter.h"

#include <QDir>

namespace {

// One record from an entry line "character|PinYin1|PinYin2|must|ZuCi1,ZuCi2,ZuCi3|ZaoJu".
CharacterRecord record(const QString &element, const QString &line)
{
    // QStringList::value returns an empty string for a missing index, so a line with fewer than
    // six fields gives empty attributes rather than failing.
    const QStringList f = line.split(QLatin1Char('|'));
    // Empty pieces are dropped, and only the first three words are used; "什么" fills ZuCi1 and
    // leaves ZuCi2 and ZuCi3 empty.
    const QStringList zuci = f.value(4).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // PinYin3 is always written empty; the entry format has no field for it.
    CharacterRecord r{element,
                      {{QStringLiteral("Chinese"), f.value(0)},
                       {QStringLiteral("PinYin1"), f.value(1)},
                       {QStringLiteral("PinYin2"), f.value(2)},
                       {QStringLiteral("PinYin3"), QString()}}};
    for (int i = 0; i < 3; ++i)
        r.attributes.append({QStringLiteral("ZuCi%1").arg(i + 1), zuci.value(i)});
    r.attributes.append({QStringLiteral("ZaoJu"), f.value(5)});
    // The must-master flag is stored as the text "1" or "0".
    r.attributes.append({QStringLiteral("bx_shengzi"), f.value(3)});
    return r;
}

} // namespace

int runFixture(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "fixture");
    // mkpath also creates the output folder itself if it does not exist.
    const QString xml = ctx.args[0] + QStringLiteral("/xml");
    if (!QDir().mkpath(xml)) {
        ctx.err << "fixture: cannot create " << xml << Qt::endl;
        return 1;
    }
    CatalogNode top{QStringLiteral("人教版小学语文"), 0, 1, {}};
    QString error;
    for (int v = 0; v < 12; ++v) {
        const FixtureVolume &volume = fixtureVolumes()[v];
        CatalogNode volumeNode{QString::fromUtf8(volume.title), 0, 1, {}};
        // Records start afresh for each volume, so each character file holds only that volume's
        // lessons.
        QList<CharacterRecord> records;
        for (int u = 0; u < volume.unitCount; ++u) {
            const FixtureUnit &unit = volume.units[u];
            CatalogNode unitNode{QString::fromUtf8(unit.title), 0, 1, {}};
            for (int l = 0; l < unit.lessonCount; ++l) {
                const FixtureLesson &lesson = unit.lessons[l];
                unitNode.children.append(CatalogNode{QString::fromUtf8(lesson.title), 2, 2, {}});
                // The prefix uses the 1-based unit and lesson positions and restarts in each
                // volume; the second lesson of the second unit gives lessonPrefix(2, 2) in every
                // volume that has one.
                const QString element = lessonPrefix(u + 1, l + 1);
                // Empty entry strings yield no lines, so the pinyin lessons appear in the catalog
                // but produce no records.
                for (const QString &line :
                     QString::fromUtf8(lesson.entries).split('\n', Qt::SkipEmptyParts))
                    records.append(record(element, line));
            }
            volumeNode.children.append(unitNode);
        }
        top.children.append(volumeNode);
        // Files are written one volume at a time; a failure stops the run and leaves the earlier
        // volumes' files in place, with no catalog written.
        if (!writeCharacterFile(xml + QStringLiteral("/hanzi%1.xml").arg(v + 1), records, &error)) {
            ctx.err << "fixture: " << error << Qt::endl;
            return 1;
        }
    }
    // The catalog is written only after all twelve character files succeed, with one root node
    // holding the volumes.
    if (!writeCatalogFile(xml + QStringLiteral("/unit.xml"), {top}, &error)) {
        ctx.err << "fixture: " << error << Qt::endl;
        return 1;
    }
    ctx.out << "wrote " << QDir(ctx.args[0]).absolutePath() << '\n';
    return 0;
}
