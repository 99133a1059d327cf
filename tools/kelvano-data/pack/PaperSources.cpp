/*
 * Reads the papers folder into a PaperMaterial. Passages are grouped from consecutive rows, and
 * swap classes come from one table. Scenes and tasks share one mixed table, and an optional set of
 * dictionary words comes from the pinyin-pro modern.json. Problems are collected as text in
 * out.errors rather than stopping the read. passage() and taskFor() then look entries up by linear
 * scan and return the first match.
 */
#include "pack/PaperSources.h"

#include "pack/TsvTable.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace pack {
namespace {

// An unreadable file gives one error and no rows. Short rows are reported and dropped, and the
// others are returned in file order.
QList<TsvRow> rowsOf(const QString &path, int minFields, QStringList &errors)
{
    const TsvTable t = readTsv(path);
    if (!t.ok) {
        errors << t.error;
        return {};
    }
    QList<TsvRow> good;
    for (const TsvRow &r : t.rows) {
        if (r.fields.size() < minFields)
            errors
                << QStringLiteral("%1:%2: expected %3 fields").arg(path).arg(r.line).arg(minFields);
        else
            good << r;
    }
    return good;
}

// passages.tsv: volume, paper, part ("title", "verse" or a line number), text.
void readPassages(const QString &path, PaperMaterial &out)
{
    for (const TsvRow &r : rowsOf(path, 4, out.errors)) {
        // toInt gives 0 on a non-number, which fails the range check, so bad numbers are reported
        // as "no such paper".
        const int volume = r.at(0).toInt(), paper = r.at(1).toInt();
        if (volume < 1 || volume > 12 || paper < 1 || paper > 2) {
            out.errors << QStringLiteral("%1:%2: no such paper").arg(path).arg(r.line);
            continue;
        }
        // Grouping is by consecutive rows: a volume and paper split across the file make two
        // passages, and passage() finds only the first.
        if (out.passages.isEmpty() || out.passages.last().volume != volume ||
            out.passages.last().paper != paper)
            out.passages.append({volume, paper, {}, {}});
        PassageSource &p = out.passages.last();
        const QString part = r.at(2);
        // A later title or verse row overwrites the title. The verse flag follows the last such
        // row, so a "title" row after a "verse" row clears it.
        if (part == u"title" || part == u"verse") {
            p.title = r.at(3);
            p.verse = part == u"verse";
        } else if (part.toInt() == p.lines.size() + 1) {
            p.lines << r.at(3);
        } else {
            out.errors
                << QStringLiteral("%1:%2: line %3 out of order").arg(path).arg(r.line).arg(part);
        }
    }
    // Checked after all rows, so a title and its lines may come in any order within a passage.
    for (const PassageSource &p : out.passages)
        if (p.title.isEmpty() || p.lines.isEmpty())
            out.errors << QStringLiteral("%1: passage of volume %2 paper %3 lacks a title or text")
                              .arg(path)
                              .arg(p.volume)
                              .arg(p.paper);
}

} // namespace

// Returns a pointer into passages, which stays valid only while the list is unchanged; nullptr
// when no passage matches.
const PassageSource *PaperMaterial::passage(int volume, int paper) const
{
    for (const PassageSource &p : passages)
        if (p.volume == volume && p.paper == paper)
            return &p;
    return nullptr;
}

QString PaperMaterial::taskFor(int grade) const
{
    // Ranges are inclusive, and overlapping ranges are resolved by file order. An empty string
    // means no task covers the grade.
    for (const SceneTask &t : tasks)
        if (t.fromGrade <= grade && grade <= t.toGrade)
            return t.task;
    return {};
}

PaperMaterial readPaperMaterial(const QString &root)
{
    PaperMaterial out;
    const QDir dir(QDir(root).filePath(QStringLiteral("papers")));
    // Without a papers folder, nothing is reported and the dictionary is not read either.
    if (!dir.exists())
        return out; // a course without papers of its own
    readPassages(dir.filePath(QStringLiteral("passages.tsv")), out);
    for (const TsvRow &r : rowsOf(dir.filePath(QStringLiteral("swaps.tsv")), 2, out.errors))
        out.swaps.append({r.at(0), r.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    // scenes.tsv: "scene", name, from grade, to grade, what it shows; or "task",
    // from grade, to grade, the task.
    for (const TsvRow &r : rowsOf(dir.filePath(QStringLiteral("scenes.tsv")), 4, out.errors)) {
        // Rows whose first field is neither "scene" nor "task" are ignored without error. A grade
        // that is not a number reads as 0.
        if (r.at(0) == u"scene")
            out.scenes.append({r.at(1), r.at(2).toInt(), r.at(3).toInt(), r.at(4)});
        else if (r.at(0) == u"task")
            out.tasks.append({r.at(1).toInt(), r.at(2).toInt(), r.at(3)});
    }
    QFile words(
        QDir(root).filePath(QStringLiteral("node_modules/@pinyin-pro/data/json/modern.json")));
    // A missing file leaves the dictionary empty without error. Only keys of two to four UTF-16
    // units are kept.
    if (words.open(QIODevice::ReadOnly)) {
        const QJsonObject all = QJsonDocument::fromJson(words.readAll()).object();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key().size() >= 2 && it.key().size() <= 4)
                out.dictionary.insert(it.key());
    }
    return out;
}

} // namespace pack
