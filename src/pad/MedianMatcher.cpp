/*
 * Recognises a written character by comparing its strokes with stored median strokes. normalise
 * centres and scales all strokes by their common bounding box and resamples each one. It also
 * pairs each stroke with the next, so a written stroke can match two known ones. match aligns the
 * two stroke lists with a cost table in which a skipped, joined or split stroke adds a fixed cost.
 * classify ranks every stored template within three strokes of the written count. The table
 * functions read and write the plain-text median format that loadTable feeds to add.
 */
#include "pad/MedianMatcher.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pad {
namespace {

// Every stroke and every joined pair has this many points, so strokeDistance compares point i with
// point i.
constexpr int pointsPerStroke = 12;
// Cost of leaving out one stroke on either side (a typical stroke mismatch is
// 0.1 to 0.3 of the character's size).
constexpr double skipCost = 0.45;
// Added on top of the shape distance when one stroke stands for two. It is below skipCost, so a
// join that fits well costs less than leaving a stroke out.
constexpr double joinCost = 0.1;
// classify passes over templates whose stroke count differs from the written one by more than
// this.
constexpr int maxStrokeDifference = 3;

double pointDistance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Mean point distance over the shorter list. The max with 1 keeps an empty stroke from dividing by
// zero.
double strokeDistance(const std::vector<QPointF> &a, const std::vector<QPointF> &b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        sum += pointDistance(a[i], b[i]);
    return sum / double(std::max<size_t>(1, std::min(a.size(), b.size())));
}

// Two strokes joined into one and resampled, as a pen that did not lift.
std::vector<QPointF> joined(const std::vector<QPointF> &a, const std::vector<QPointF> &b)
{
    // The joined stroke is passed through resample again so that it has pointsPerStroke points,
    // like a single stroke.
    Stroke both(a.begin(), a.end());
    both.append(Stroke(b.begin(), b.end()));
    const Stroke r = resample(both, pointsPerStroke);
    return std::vector<QPointF>(r.begin(), r.end());
}

} // namespace

MedianMatcher::Shape MedianMatcher::normalise(const Strokes &strokes)
{
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const Stroke &s : strokes)
        for (const QPointF &p : s) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    // The longer side of the box, at least 1 so a single dot does not divide by zero. For a box
    // from (100,200) to (500,400), side is 400 and centre is (300,300), so (500,300) becomes
    // (0.5,0).
    const double side = std::max({right - left, bottom - top, 1.0});
    const QPointF centre((left + right) / 2, (top + bottom) / 2);
    Shape out;
    for (const Stroke &s : strokes) {
        // Empty strokes are dropped before resampling, so they neither count nor enter a pair.
        if (s.isEmpty())
            continue;
        Points points;
        for (const QPointF &p : resample(s, pointsPerStroke))
            points.push_back((p - centre) / side);
        out.strokes.push_back(std::move(points));
    }
    // n strokes give n − 1 pairs, with pairs[i] joining strokes i and i+1. match indexes pairs
    // this way.
    for (size_t i = 0; i + 1 < out.strokes.size(); ++i)
        out.pairs.push_back(joined(out.strokes[i], out.strokes[i + 1]));
    return out;
}

double MedianMatcher::match(const Shape &writtenShape, const Shape &knownShape)
{
    const std::vector<Points> &written = writtenShape.strokes, &known = knownShape.strokes;
    const size_t n = written.size(), m = known.size();
    if (n == 0 || m == 0)
        return std::numeric_limits<double>::infinity();
    const double inf = std::numeric_limits<double>::infinity();
    // d[i][j] is the least cost of aligning the first i written strokes with the first j known
    // ones. Cells are filled forward from d[0][0], and unreached ones stay infinite.
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, inf));
    d[0][0] = 0;
    for (size_t i = 0; i <= n; ++i)
        for (size_t j = 0; j <= m; ++j) {
            const double here = d[i][j];
            // A cell no step reaches cannot start a step.
            if (here == inf)
                continue;
            if (i < n && j < m)
                d[i + 1][j + 1] =
                    std::min(d[i + 1][j + 1], here + strokeDistance(written[i], known[j]));
            if (i < n)
                d[i + 1][j] = std::min(d[i + 1][j], here + skipCost);
            if (j < m)
                d[i][j + 1] = std::min(d[i][j + 1], here + skipCost);
            // One written stroke for two known ones (joined), and two for one (split).
            if (i < n && j + 1 < m)
                d[i + 1][j + 2] =
                    std::min(d[i + 1][j + 2],
                             here + joinCost + strokeDistance(written[i], knownShape.pairs[j]));
            if (i + 1 < n && j < m)
                d[i + 2][j + 1] =
                    std::min(d[i + 2][j + 1],
                             here + joinCost + strokeDistance(writtenShape.pairs[i], known[j]));
        }
    // d[n][m] is always reached, through skips if nothing else. The result is scaled to a
    // per-stroke cost, e.g. one written stroke joined to two known ones costs (0.1 + distance) /
    // 2.
    return d[n][m] / double(std::max(n, m));
}

void MedianMatcher::add(const QString &character, const Strokes &strokes)
{
    Shape normalised = normalise(strokes);
    // A character whose strokes are all empty is not stored.
    if (normalised.strokes.empty())
        return;
    // A character that is already known keeps its slot and gets the new shape, so its index entry
    // stays valid.
    if (auto it = m_index.constFind(character); it != m_index.constEnd()) {
        m_templates[size_t(*it)].shape = std::move(normalised);
        return;
    }
    m_index.insert(character, qsizetype(m_templates.size()));
    m_templates.push_back({character, std::move(normalised)});
}

bool MedianMatcher::contains(const QString &character) const
{
    return m_index.contains(character);
}

Candidates MedianMatcher::classify(const Strokes &strokes, int count) const
{
    const Shape written = normalise(strokes);
    if (written.strokes.empty() || count <= 0)
        return {};
    const int n = int(written.strokes.size());
    Candidates all;
    for (const Template &t : m_templates) {
        if (std::abs(int(t.shape.strokes.size()) - n) > maxStrokeDifference)
            continue;
        // Scores are negated distances, so sorting highest first puts the nearest template first.
        all.append({t.character, -match(written, t.shape)});
    }
    // Fewer templates than count pass the stroke test, so the list can be shorter than count.
    const qsizetype keep = std::min<qsizetype>(count, all.size());
    std::partial_sort(all.begin(), all.begin() + keep, all.end(),
                      [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    all.resize(keep);
    return all;
}

double MedianMatcher::distance(const Strokes &strokes, const QString &character) const
{
    const auto it = m_index.constFind(character);
    if (it == m_index.constEnd())
        return std::numeric_limits<double>::infinity();
    // Empty written strokes give an infinite distance through match.
    return match(normalise(strokes), m_templates[size_t(*it)].shape);
}

bool MedianMatcher::loadTable(const QString &path)
{
    const std::optional<Table> table = readTable(path);
    if (!table)
        return false;
    // Rows are added in table order, so a repeated character ends with its last row.
    for (const auto &[character, strokes] : *table)
        add(character, strokes);
    return true;
}

std::optional<MedianMatcher::Table> MedianMatcher::readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Table table;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const qsizetype tab = line.indexOf('\t');
        // A line with no tab, or with a tab at position 0, has no character and is skipped.
        if (tab <= 0)
            continue;
        const QString character = QString::fromUtf8(line.left(tab));
        Strokes strokes;
        bool ok = true;
        for (const QByteArray &s : line.mid(tab + 1).split(';')) {
            const QList<QByteArray> numbers = s.simplified().split(' ');
            // A stroke with no numbers or an odd count spoils the whole line, e.g. "字<TAB>" alone
            // gives one empty stroke and is dropped.
            if (numbers.size() < 2 || numbers.size() % 2) {
                ok = false;
                break;
            }
            Stroke stroke;
            for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
                bool okX = false, okY = false;
                const int x = numbers[i].toInt(&okX), y = numbers[i + 1].toInt(&okY);
                // A number that does not parse clears ok but the stroke is still read to its end.
                // The line is dropped at the end.
                ok = ok && okX && okY;
                stroke.append(QPointF(x, y));
            }
            strokes.append(stroke);
        }
        if (ok && character.size() >= 1)
            table.append({character, strokes});
    }
    return table;
}

QByteArray MedianMatcher::tableLine(const QString &character, const Strokes &strokes)
{
    QByteArray line = character.toUtf8() + '\t';
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        if (s)
            line += ';';
        for (qsizetype i = 0; i < strokes[s].size(); ++i) {
            if (i)
                line += ' ';
            // Coordinates are rounded to integers, as readTable reads them back with toInt.
            line += QByteArray::number(qRound(strokes[s][i].x())) + ' ' +
                    QByteArray::number(qRound(strokes[s][i].y()));
        }
    }
    return line + '\n';
}

Strokes MedianMatcher::fromHanziWriter(const QJsonArray &medians)
{
    Strokes strokes;
    for (const QJsonValue &s : medians) {
        Stroke stroke;
        for (const QJsonValue &p : s.toArray()) {
            const QJsonArray xy = p.toArray();
            if (xy.size() == 2)
                stroke.append(QPointF(xy[0].toDouble() * boxSize / 1024.0,
                                      (900.0 - xy[1].toDouble()) * boxSize / 1024.0));
        }
        // Points that are not [x, y] pairs are skipped, and a stroke left with no points is
        // dropped.
        if (!stroke.isEmpty())
            strokes.append(stroke);
    }
    return strokes;
}

} // namespace pad
