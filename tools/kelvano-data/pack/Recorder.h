#pragma once
// Makes the pack's MP3 files: speech from tone-numbered pinyin through espeak-ng
// (voice cmn-latn-pinyin) and lame, and sounds the pack synthesises as WAV.
// Jobs run on all cores; a file that exists already is not made again.
#include "pack/Parallel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

struct SoundJob
{
    QString output; // path of the .mp3 to write
    QString speech; // tone-numbered pinyin to speak; empty when wav is given
    QByteArray wav; // a synthesised sound to encode instead
};

struct RecordResult
{
    int made{0};
    int kept{0};          // existed already
    QStringList failures; // "<output>: <why>"
};

// Runs the jobs on `threads` workers (0 = one per core), telling progress how many are done. Output
// files are written under a temporary name and renamed when complete, so a stopped build never
// leaves a truncated file behind that a later build would keep.
RecordResult makeSounds(const QList<SoundJob> &jobs, int threads = 0,
                        const Progress &progress = {});

} // namespace pack
