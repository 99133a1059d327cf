#pragma once
// Our second recogniser: the written strokes matched against the stroke medians
// of known characters (from hanzi-writer-data), in writing order. Both sides are
// normalised to their bounding box, every stroke resampled to a fixed number of
// points; strokes are aligned by dynamic programming so that a missing, extra or
// joined stroke costs a penalty instead of ruling the character out.
#include "pad/Candidate.h"
#include "pad/Strokes.h"

#include <QHash>
#include <QJsonArray>
#include <optional>
#include <utility>
#include <vector>

namespace pad {

class MedianMatcher
{
public:
    // strokes: the character's medians in the 1000 × 1000 box, y downwards.
    void add(const QString &character, const Strokes &strokes);
    qsizetype size() const { return qsizetype(m_templates.size()); }
    bool contains(const QString &character) const;

    // Up to count candidates, best first; score = −distance.
    Candidates classify(const Strokes &strokes, int count) const;
    // The distance to one character (infinite for an unknown one).
    double distance(const Strokes &strokes, const QString &character) const;

    // The table the data folder carries: one line per character,
    // "字<TAB>x y x y …;x y …" (integers in the 1000 box). Lines that do not
    // read are skipped. False when the file cannot be read.
    bool loadTable(const QString &path);
    // The characters of such a table with their medians, in the table's order;
    // nothing when the file cannot be read.
    using Table = QList<std::pair<QString, Strokes>>;
    static std::optional<Table> readTable(const QString &path);
    static QByteArray tableLine(const QString &character, const Strokes &strokes);
    // The medians of a hanzi-writer-data character file (1024 box, y upwards
    // from a baseline of 900) in the 1000 box, y downwards.
    static Strokes fromHanziWriter(const QJsonArray &medians);

private:
    using Points = std::vector<QPointF>;
    // Normalised, resampled strokes, and each stroke joined with the next (as a
    // pen that did not lift would write them).
    struct Shape
    {
        std::vector<Points> strokes;
        std::vector<Points> pairs;
    };
    struct Template
    {
        QString character;
        Shape shape;
    };
    static Shape normalise(const Strokes &strokes);
    static double match(const Shape &written, const Shape &known);

    std::vector<Template> m_templates;
    QHash<QString, qsizetype> m_index;
};

} // namespace pad
