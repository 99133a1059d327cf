#pragma once
// The stroke-order movies DATA\hzbs\<character>.swf of every character of the
// pack, from the stroke outlines and medians of hanzi-writer-data (installed by
// npm in content/node_modules), drawn by the movie writer.
#include "pack/PackSources.h"
#include "pack/Parallel.h"

#include <QStringList>

namespace platform::swfwriter {
struct StrokeOrderGlyph;
}

namespace pack {

struct MovieResult
{
    int made{0};
    int kept{0}; // existed already
    QStringList failures;
};

// hanzi-writer-data's JSON of one character ({"strokes": [...], "medians": [...]})
// -> the movie writer's glyph; false when it is malformed.
bool readStrokeData(const QByteArray &json, platform::swfwriter::StrokeOrderGlyph &glyph);
// One movie from its stroke data; empty on success, else why not.
QString strokeMovie(const QString &jsonPath, const QString &output);
// Every character's movie that does not exist yet, on `threads` workers (0: one per core).
MovieResult makeStrokeMovies(const PackSources &sources, const QString &contentRoot,
                             const QString &hzbsDir, int threads = 0,
                             const Progress &progress = {});

} // namespace pack
