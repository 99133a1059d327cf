#pragma once
// The lesson readings DATA\lessonread\<lesson code>.mp3: every passage of a
// lesson spoken by espeak-ng, a pause after each, encoded in one piece by lame
// without bit reservoir so that every passage starts on an MP3 frame of its own
// and plays alone from its byte range. An index beside the readings
// (<cache>/<code>.json) keeps the byte ranges and times and the hash of what was
// spoken, so a reading is made again only when its text changes.
#include "pack/LessonPlans.h"

namespace pack {

struct PassageSpan
{
    qint64 start{0}; // byte offset of the passage's first frame
    qint64 end{0};   // byte offset after its last frame (the next passage's start)
    double from{0};  // seconds from the start of the reading when the voice starts
    double to{0};    // ... and ends
};

struct LessonReading
{
    QString code;
    QList<PassageSpan> passages; // one per passage of the plan
    double seconds{0};
};

struct ReadingResult
{
    QHash<QString, LessonReading> readings; // by lesson code
    int made{0};
    int kept{0};
    QStringList failures;
};

// Frame-aligned layout of passages of these lengths (samples at `rate`): where
// each starts in the PCM, with the pause and padding before the next one.
struct PcmLayout
{
    QList<qint64> starts; // sample offset of each passage
    qint64 total{0};
};
PcmLayout layoutPassages(const QList<qint64> &lengths, int rate);

// Makes or keeps the reading of every plan on `threads` workers (0: one per core).
ReadingResult makeLessonReadings(const QList<LessonPlan> &plans, const QString &lessonreadDir,
                                 const QString &cacheDir, int threads = 0);

} // namespace pack
