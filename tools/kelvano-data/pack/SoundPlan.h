#pragma once
// Which sounds the pack holds and what each one says.
#include "pack/PackSources.h"
#include "pack/Recorder.h"

namespace pack {

// Data\sound: one recording per distinct reading of every character (all its
// readings) and per lesson word, named by the stored pinyin; for volumes 1 to 4
// (grades 1 and 2) also the compound words (their syllables joined) and the
// sentences (their syllables separated by spaces); and every question word of
// the word-pair quiz, named by the word itself. Each name once.
QList<SoundJob> recordingJobs(const PackSources &sources, const QString &soundDir);
// Data\sndsoft: the start-up greeting, one hover sound per toolbar hint, the
// drill, dictation and marking voices, the click, the praise and the tune.
QList<SoundJob> interfaceSoundJobs(const QString &sndsoftDir);
// The hints of the toolbar buttons, each the name of its hover sound.
QStringList toolbarHints();

} // namespace pack
