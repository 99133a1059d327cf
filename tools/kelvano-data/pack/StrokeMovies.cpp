/*
 * Builds SWF stroke-order movies for every lesson character from hanzi-writer-data JSON.
 * readStrokeData turns a JSON object into a StrokeOrderGlyph. strokeMovie reads one file, converts
 * it with the SWF writer and saves the result. makeStrokeMovies counts existing non-empty movies
 * as kept, then runs strokeMovie over the rest in parallel and records each outcome as made or as
 * a failure.
 */
#include "pack/StrokeMovies.h"

#include "platform/swfwriter/StrokeOrderMovie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace pack {
namespace {

using platform::swfwriter::StrokeOrderGlyph;

} // namespace

bool readStrokeData(const QByteArray &json, StrokeOrderGlyph &glyph)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    const QJsonArray strokes = o.value(QStringLiteral("strokes")).toArray();
    const QJsonArray medians = o.value(QStringLiteral("medians")).toArray();
    // Each stroke needs one median track, so the two arrays must be non-empty and of equal length.
    if (strokes.isEmpty() || strokes.size() != medians.size())
        return false;
    glyph = {};
    for (const QJsonValue &s : strokes)
        glyph.strokes << s.toString();
    for (const QJsonValue &m : medians) {
        std::vector<QPointF> track;
        for (const QJsonValue &p : m.toArray())
            track.emplace_back(p.toArray().at(0).toDouble(), p.toArray().at(1).toDouble());
        // A track with fewer than two points makes the whole glyph rejected.
        if (track.size() < 2)
            return false;
        glyph.medians.push_back(std::move(track));
    }
    return true;
}

QString strokeMovie(const QString &jsonPath, const QString &output)
{
    QFile in(jsonPath);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("no stroke data %1").arg(jsonPath);
    StrokeOrderGlyph glyph;
    if (!readStrokeData(in.readAll(), glyph))
        return QStringLiteral("bad stroke data %1").arg(jsonPath);
    QString error;
    const QByteArray swf = platform::swfwriter::strokeOrderMovie(glyph, {}, &error);
    if (swf.isEmpty())
        return QStringLiteral("%1: %2").arg(jsonPath, error);
    // QSaveFile only replaces the output on commit, so a failed write never leaves a partial movie
    // that the size > 0 check would later keep.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(swf) != swf.size() || !out.commit())
        return QStringLiteral("cannot write %1").arg(output);
    return {};
}

MovieResult makeStrokeMovies(const PackSources &sources, const QString &contentRoot,
                             const QString &hzbsDir, int threads, const Progress &progress)
{
    MovieResult r;
    // The JSON files are looked up as "<character>.json" under node_modules/hanzi-writer-data in
    // the content root.
    const QDir data(QDir(contentRoot).filePath(QStringLiteral("node_modules/hanzi-writer-data")));
    const QDir out(hzbsDir);
    out.mkpath(QStringLiteral("."));
    std::vector<std::pair<QString, QString>> todo; // stroke data, movie
    for (const VolumeSource &v : sources.volumes) {
        for (const CharacterSource &c : v.characters) {
            const QString movie = out.filePath(c.character + QStringLiteral(".swf"));
            if (QFileInfo(movie).size() > 0)
                ++r.kept;
            else
                todo.emplace_back(data.filePath(c.character + QStringLiteral(".json")), movie);
        }
    }
    runParallel(
        int(todo.size()), threads,
        [&todo](int i) { return strokeMovie(todo[i].first, todo[i].second); },
        [&r](int, const QString &why) {
            if (why.isEmpty())
                ++r.made;
            else
                r.failures << why;
        },
        progress);
    return r;
}

} // namespace pack
