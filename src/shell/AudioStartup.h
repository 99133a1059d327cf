#pragma once
// Start-up of the sound output: initialise it once and, when that fails, tell the
// user in an error box without owner. Start-up goes on either way.
#include "platform/audio/AudioOutput.h"

class Dialogs;

platform::AudioInitResult startAudio(platform::AudioOutput &audio, Dialogs &dialogs);
