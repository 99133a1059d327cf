/*
 * Turns lesson plans and their readings into page movies in a cache folder, then has a bash script
 * pack the cache into the resource library. pageContent maps a plan, its reading spans and a unit
 * heading into the movie description. makeLessonPages writes each page, counts the pages whose
 * file changed and deletes pages left over from lessons that are gone. It runs the script only
 * when something changed or the library is missing. Problems are collected in the result rather
 * than stopping the build.
 */
#include "pack/LessonPages.h"

#include "pack/PackBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace pack {

using namespace platform::swfwriter;

namespace {
// A passage longer than a line of verse is a paragraph.
constexpr int proseLength = 14;
} // namespace

// Passage i takes span i of the reading. If the reading has fewer spans, value(i) gives a default
// span.
LessonPageContent pageContent(const LessonPlan &plan, const LessonReading &reading,
                              const QString &heading)
{
    LessonPageContent content;
    for (qsizetype i = 0; i < plan.passages.size(); ++i) {
        const Passage &p = plan.passages[i];
        PagePassage out;
        for (const Glyph &g : p.glyphs)
            out.glyphs.append({g.text, g.pinyin, g.isNew});
        out.author = p.author;
        const PassageSpan span = reading.passages.value(i);
        out.start = span.start;
        out.end = span.end;
        out.from = span.from;
        out.to = span.to;
        content.passages.append(out);
    }
    for (const PinyinLetter &l : plan.letters)
        content.letters.append({l.letter, l.example, l.character});
    content.newCharacters = plan.newCharacters;
    content.heading = heading;
    content.verse = plan.verse;
    // A poem followed by a reading note: the note (from its heading "……：" on) is
    // prose, set left-aligned in paragraphs; the poem's lines stay centred.
    if (plan.verse)
        for (qsizetype i = 1; i < content.passages.size(); ++i)
            if (content.passages[i].glyphs.size() > proseLength) {
                // In a verse plan, the first passage after the title longer than 14 glyphs starts
                // the prose. If the passage before it is not the title and ends in a full-width
                // colon, that heading line joins the prose. Example: title, four lines, "读后感：" at
                // 5 and a long note at 6 gives from = 5.
                qsizetype from = i;
                const QList<PageGlyph> &before = content.passages[i - 1].glyphs;
                if (i > 1 && !before.isEmpty() && before.last().text == QStringLiteral("："))
                    from = i - 1;
                for (qsizetype k = from; k < content.passages.size(); ++k)
                    content.passages[k].prose = true;
                break;
            }
    // Volumes 1 to 4 get the large setting.
    content.large = plan.volume <= 4;
    // Example: unit 3 of volume 2 gives (141 + 46) % 360 = 187.
    content.hue = (plan.unit * 47 + plan.volume * 23) % 360;
    content.quickStudy = !plan.pinyinLesson;
    return content;
}

PageResult makeLessonPages(const PackSources &sources, const QList<LessonPlan> &plans,
                           const ReadingResult &readings, const QString &cacheDir,
                           const QString &library, const QString &script)
{
    PageResult r;
    QDir cache(cacheDir);
    cache.mkpath(QStringLiteral("."));
    QStringList keep;
    for (const LessonPlan &plan : plans) {
        // Plans without a reading get no page and are not counted.
        const auto reading = readings.readings.constFind(plan.code);
        if (reading == readings.readings.cend())
            continue; // its reading failed and is reported there
        QString heading;
        // A volume number outside the sources gives an empty unit list, so the heading stays
        // empty. If several units share the number, the last one wins.
        for (const UnitSource &u : sources.volumes.value(plan.volume - 1).units)
            if (u.number == plan.unit)
                heading = u.theme.isEmpty() ? u.name : u.name + QStringLiteral(" · ") + u.theme;
        const QString name = QStringLiteral("a") + plan.code + QStringLiteral(".swf");
        const QString path = cache.filePath(name);
        // A page counts as changed when its modification time moved across the write.
        const qint64 before = QFileInfo(path).lastModified().toMSecsSinceEpoch();
        if (!writeIfChanged(path, lessonPageMovie(pageContent(plan, *reading, heading)))) {
            r.failures << QStringLiteral("cannot write %1").arg(path);
            continue;
        }
        if (QFileInfo(path).lastModified().toMSecsSinceEpoch() != before)
            ++r.changed;
        keep << name;
        ++r.pages;
    }
    // Pages of lessons that are gone leave the library too.
    for (const QString &old : cache.entryList({QStringLiteral("a*.swf")}, QDir::Files))
        if (!keep.contains(old) && cache.remove(old))
            ++r.changed;
    if (r.changed == 0 && QFileInfo::exists(library))
        return r;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {script, cacheDir, library});
    // The script has five minutes. A crash, timeout or nonzero exit becomes a failure that carries
    // its merged output.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        r.failures << QStringLiteral("%1: %2").arg(script,
                                                   QString::fromLocal8Bit(p.readAll()).trimmed());
        // Deleting the library makes the check above rebuild it next run, even when no page
        // changes.
        QFile::remove(library); // made again next time
    } else {
        r.libraryMade = true;
    }
    return r;
}

} // namespace pack
