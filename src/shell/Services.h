#pragma once
// The services every window uses, owned by the application (or by a test) and
// handed to the main window by reference.
#include "platform/audio/AudioOutput.h"
#include "shell/AnswerRecord.h"
#include "shell/DataPaths.h"
#include "shell/Dialogs.h"
#include "shell/MovieFactory.h"
#include "shell/Programs.h"
#include "shell/RandomSource.h"

// The audio slots of the program. The movie players keep slots 3 and 4 for their
// event and stream sounds (platform::MovieSoundSlot, MovieStreamSlot).
enum AudioSlot : int { SoundSlot = 0, ReadingSlot = 1, MusicSlot = 2 };

struct Services
{
    Dialogs &dialogs;
    platform::AudioOutput &audio;
    MovieFactory &movies;
    Programs &programs;
    RandomSource &random;
    DataPaths &paths;
    // The child's record: every answered question goes here (none() keeps nothing).
    AnswerRecord &answers = AnswerRecord::none();
};
