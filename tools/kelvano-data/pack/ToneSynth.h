#pragma once
// Small synthesised sounds of the pack (no recorded material): notes with a
// soft attack and decay, mixed and written as 16-bit mono WAV.
#include <QByteArray>
#include <QList>

namespace pack {

struct Note
{
    double start{0};    // seconds
    double length{0.3}; // seconds
    double pitch{440};  // Hz
    double volume{0.5}; // 0 ... 1
};

constexpr int kSampleRate = 22050;

// Mixes the notes (a sine with two soft overtones each) into one WAV file.
QByteArray renderWav(const QList<Note> &notes, int sampleRate = kSampleRate);

// The pack's synthesised sounds.
QByteArray chimeWav(); // right answer: a bright rising third
QByteArray clickWav(); // a short tap
QByteArray tuneWav();  // the matching game's gentle looping tune (loops without a click)

} // namespace pack
