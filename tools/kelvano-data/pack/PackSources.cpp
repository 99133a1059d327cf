/*
 * Reads the TSV sources of the twelve volume folders and the pack-wide tables into one
 * PackSources. A Reader is bound to one file and to the PackSources being built. It loads rows
 * through readTsv, leaves out rows that are too short, and appends "path:line: what" messages to
 * that object's errors, so every reader reports into the same list. readVolume fills one
 * VolumeSource from units, lessons, optional texts, characters, words and optional sentences.
 * readPackSources calls it for each volume in turn, then reads the lexicon, the reading
 * exceptions, the word pairs and the paper material.
 */
#include "pack/PackSources.h"

#include "pack/TsvTable.h"

#include <QDir>

namespace pack {
namespace {

// Keeps a reference to the PackSources under construction, so it must not outlive that object;
// readVolume and readPackSources create one per file.
class Reader
{
public:
    Reader(PackSources &out, QString path) : m_out(out), m_path(std::move(path)) {}

    // An unreadable file gives one error and no rows. Rows with fewer than minFields fields are
    // reported and left out, and the rest come back in file order.
    QList<TsvRow> rows(int minFields)
    {
        const TsvTable t = readTsv(m_path);
        if (!t.ok) {
            m_out.errors << t.error;
            return {};
        }
        QList<TsvRow> good;
        for (const TsvRow &r : t.rows) {
            if (r.fields.size() < minFields)
                fail(r, QStringLiteral("expected %1 fields, found %2")
                            .arg(minFields)
                            .arg(r.fields.size()));
            else
                good << r;
        }
        return good;
    }

    // A non-number or a value below 1 is reported with the 1-based field number. Parse failure
    // returns 0, but a parsed value below 1 is returned as is: "abc" gives an error and 0, "-2"
    // gives an error and -2, "7" gives 7.
    int number(const TsvRow &r, int i)
    {
        bool ok = false;
        const int n = r.at(i).toInt(&ok);
        if (!ok || n < 1)
            fail(r,
                 QStringLiteral("field %1 is not a number from 1: \"%2\"").arg(i + 1).arg(r.at(i)));
        return ok ? n : 0;
    }

    void fail(const TsvRow &r, const QString &what)
    {
        m_out.errors << QStringLiteral("%1:%2: %3").arg(m_path).arg(r.line).arg(what);
    }

private:
    PackSources &m_out;
    QString m_path;
};

QStringList nonEmpty(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        if (!f.isEmpty())
            out << f;
    return out;
}

// One row of texts.tsv: unit, lesson, part (title, author or a line number),
// text, pinyin. Rows of one lesson follow each other.
void readTextRow(Reader &in, const TsvRow &r, QList<TextSource> &texts)
{
    const int unit = in.number(r, 0), lesson = in.number(r, 1);
    // A new TextSource starts whenever unit or lesson differs from the previous row's. A lesson
    // whose rows are split across the file therefore yields two entries.
    if (texts.isEmpty() || texts.last().unit != unit || texts.last().lesson != lesson)
        texts.append({unit, lesson, {}, {}, {}});
    TextSource &t = texts.last();
    const TextPart part{r.at(3), r.at(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
    // Sizes are compared in UTF-16 units, so a character outside the BMP needs two pinyin items. A
    // reported part is still stored below.
    if (part.text.isEmpty())
        in.fail(r, QStringLiteral("empty text"));
    else if (part.pinyin.size() != part.text.size())
        in.fail(r, QStringLiteral("%1 characters but %2 pinyin items")
                       .arg(part.text.size())
                       .arg(part.pinyin.size()));
    const QString kind = r.at(2);
    if (kind == u"title")
        t.title = part;
    else if (kind == u"author")
        t.author = part.text;
    else {
        // A line must be numbered one more than the lines already stored: after two lines, a row
        // numbered 4 is reported but still appended as the third. A part that is not a number
        // reports through number() and gives 0, which skips the order check.
        if (const int n = in.number(r, 2); n && n != int(t.lines.size()) + 1)
            in.fail(r, QStringLiteral("line %1 out of order").arg(n));
        t.lines.append(part);
    }
}

// units.tsv, lessons.tsv, characters.tsv and words.tsv are always opened, so a missing one is
// reported through readTsv. texts.tsv and sentences.tsv are read only when they exist.
VolumeSource readVolume(PackSources &out, const QDir &dir, int number)
{
    VolumeSource v;
    v.number = number;
    Reader units(out, dir.filePath(QStringLiteral("units.tsv")));
    for (const TsvRow &r : units.rows(2))
        v.units.append({units.number(r, 0), r.at(1), r.at(2)});
    Reader lessons(out, dir.filePath(QStringLiteral("lessons.tsv")));
    for (const TsvRow &r : lessons.rows(3))
        v.lessons.append({lessons.number(r, 0), lessons.number(r, 1), r.at(2)});
    const QString textPath = dir.filePath(QStringLiteral("texts.tsv"));
    if (QFile::exists(textPath)) {
        Reader texts(out, textPath);
        for (const TsvRow &r : texts.rows(5))
            readTextRow(texts, r, v.texts);
    }
    Reader chars(out, dir.filePath(QStringLiteral("characters.tsv")));
    for (const TsvRow &r : chars.rows(5)) {
        // The must flag is set only when field 3 is exactly "1". Readings come from fields 4 to 6
        // and words from 7 to 9, with empty ones dropped.
        CharacterSource c{
            chars.number(r, 0), chars.number(r, 1),           r.at(2),
            r.at(3) == u"1",    nonEmpty(r.fields.mid(4, 3)), nonEmpty(r.fields.mid(7, 3))};
        // Accepts a single UTF-16 unit or a two-unit string that begins with a high surrogate.
        // "大人" is reported, but the row is still appended.
        if (c.character.size() != 1 &&
            !(c.character.size() == 2 && c.character[0].isHighSurrogate()))
            chars.fail(r, QStringLiteral("not one character: \"%1\"").arg(c.character));
        v.characters.append(c);
    }
    Reader words(out, dir.filePath(QStringLiteral("words.tsv")));
    for (const TsvRow &r : words.rows(4))
        v.words.append({words.number(r, 0), words.number(r, 1), r.at(2), r.at(3)});
    const QString sentencePath = dir.filePath(QStringLiteral("sentences.tsv"));
    if (QFile::exists(sentencePath)) { // written volume by volume
        Reader sentences(out, sentencePath);
        for (const TsvRow &r : sentences.rows(2))
            v.sentences.insert(r.at(0), {r.at(1), r.at(2)});
    }
    return v;
}

} // namespace

PackSources readPackSources(const QString &root)
{
    PackSources out;
    const QDir base(root);
    // Folders are zero-padded ("volumes/01" … "volumes/12") and appended in order, so volumes[n -
    // 1] is volume n.
    for (int n = 1; n <= 12; ++n)
        out.volumes.append(readVolume(
            out, QDir(base.filePath(QStringLiteral("volumes/%1").arg(n, 2, 10, QLatin1Char('0')))),
            n));
    Reader lexicon(out, base.filePath(QStringLiteral("lexicon.tsv")));
    // A word listed twice keeps its last reading.
    for (const TsvRow &r : lexicon.rows(2))
        out.lexicon.insert(r.at(0), r.at(1));
    const QString exceptions = base.filePath(QStringLiteral("reading-exceptions.tsv"));
    if (QFile::exists(exceptions)) {
        Reader list(out, exceptions);
        for (const TsvRow &r : list.rows(1))
            out.readingExceptions.insert(r.at(0));
    }
    const QDir pairs(base.filePath(QStringLiteral("wordpairs")));
    // antonyms.tsv decides whether any word-pair table is read. When it exists, synonyms.tsv and
    // readings.tsv are opened as well, and a missing one is reported.
    if (pairs.exists(QStringLiteral("antonyms.tsv"))) {
        for (const char *table : {"antonyms.tsv", "synonyms.tsv"}) {
            Reader list(out, pairs.filePath(QString::fromLatin1(table)));
            for (const TsvRow &r : list.rows(3))
                if (!out.questionWords.contains(r.at(1)))
                    out.questionWords.append(r.at(1));
        }
        Reader readings(out, pairs.filePath(QStringLiteral("readings.tsv")));
        for (const TsvRow &r : readings.rows(2))
            out.questionReadings.insert(r.at(0), r.at(1));
    }
    out.papers = readPaperMaterial(root);
    // Paper errors follow the source errors in the combined list.
    out.errors << out.papers.errors;
    return out;
}

QString TextSource::characters() const
{
    // The author is not included; only the title and the lines, in order.
    QString all = title.text;
    for (const TextPart &p : lines)
        all += p.text;
    return all;
}

} // namespace pack
