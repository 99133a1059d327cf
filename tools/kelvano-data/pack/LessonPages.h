#pragma once
// The lesson pages: one movie per lesson from its plan and the byte ranges and
// times of its reading, kept as <cache>/a<lesson code>.swf and packed into the
// resource library Data\lesson\book.dll (type "Flash", name "a" + lesson code)
// by tools/make-resource-dll.sh whenever a page changed.
#include "pack/LessonReadings.h"
#include "platform/swfwriter/LessonPageMovie.h"

namespace pack {

struct PageResult
{
    int pages{0};   // lesson movies in the library
    int changed{0}; // movies written anew this build
    bool libraryMade{false};
    QStringList failures;
};

// The description of one lesson's page.
platform::swfwriter::LessonPageContent
pageContent(const LessonPlan &plan, const LessonReading &reading, const QString &heading);

// Writes the page of every plan that has a reading and makes the library when a
// page changed or it is missing. script: the path of make-resource-dll.sh.
PageResult makeLessonPages(const PackSources &sources, const QList<LessonPlan> &plans,
                           const ReadingResult &readings, const QString &cacheDir,
                           const QString &library, const QString &script);

} // namespace pack
