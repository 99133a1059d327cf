#pragma once
// Compiles the content sources into a data folder: checks, catalog and
// character files, recordings, interface sounds, pictures, stroke-order movies,
// lesson readings and lesson pages. Incremental: sounds and movies that exist
// are kept, a lesson reading is made again only when its text changes (its
// index lives in the data folder's ".pack" folder with the page movies); the XML
// files, pictures and the page library are rewritten only when they change.
#include "pack/PackChecks.h"
#include "pack/Recorder.h"
#include "pack/TestFiles.h"

#include <QTextStream>
#include <functional>

namespace pack {

struct BuildOptions
{
    QString sources;    // content/
    QString output;     // the data folder (…/Data)
    QString unihanPath; // Unihan_Readings.txt(.bz2); empty: the installed one
    int threads{0};     // 0: one per core
    // How far the long stages are ("sounds", "movies"): jobs done of all.
    std::function<void(const QString &stage, int done, int total)> progress;
};

struct BuildReport
{
    bool ok{false};
    CheckResult checks;
    RecordResult sounds;
    int movies{0};
    int readingsMade{0}, readingsKept{0};
    int pages{0};
    TestFigures tests;
    QStringList errors;
};

BuildReport buildPack(const BuildOptions &options, QTextStream &log);

// Writes bytes to path unless the file holds them already; creates folders.
// Returns false when the file cannot be written.
bool writeIfChanged(const QString &path, const QByteArray &bytes);

} // namespace pack
