/*
 * Checks the WAV bytes from pack::renderWav and pack::tuneWav by reading the 44-byte RIFF header
 * at fixed little-endian offsets, then scanning the 16-bit samples that follow it.
 */
#include "pack/ToneSynth.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Reads a little-endian 32-bit header field at byte offset at; the caller keeps at + 4 within b.
quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

TEST(RenderWav, WritesAConsistentPcmHeaderForTheNotesLength)
{
    // The later note starts at 0.25 s and lasts 0.5 s, so the sound ends at 0.75 s.
    const QByteArray wav = pack::renderWav({{0.0, 0.5, 440, 0.5}, {0.25, 0.5, 660, 0.5}}, 8000);
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(u16(wav, 20), 1); // PCM
    EXPECT_EQ(u16(wav, 22), 1); // mono
    EXPECT_EQ(u32(wav, 24), 8000u);
    EXPECT_EQ(u16(wav, 34), 16); // bits
    const quint32 data = u32(wav, 40);
    EXPECT_EQ(u32(wav, 4), 36 + data);
    EXPECT_EQ(qsizetype(data), wav.size() - 44);
    // 0.75 s at 8000 Hz is 6000 samples, plus one; at two bytes each that makes 12002 data bytes.
    EXPECT_EQ(data, 2u * (6000 + 1)); // 0.75 s at 8000 Hz, one sample more for the end
}

TEST(RenderWav, LoudNotesAreClippedNotWrapped)
{
    const QByteArray wav =
        pack::renderWav({{0, 0.2, 220, 1}, {0, 0.2, 220, 1}, {0, 0.2, 220, 1}}, 8000);
    bool clipped = false;
    // Steps two bytes at a time from the end of the header; i + 1 < size leaves a trailing odd
    // byte unread.
    for (int i = 44; i + 1 < wav.size(); i += 2) {
        const qint16 v = qFromLittleEndian<qint16>(wav.constData() + i);
        // Three full-volume notes of one pitch sum past the 16-bit range, so every sample must
        // stay within ±32000 and at least one must reach that bound exactly.
        EXPECT_LE(std::abs(int(v)), 32000);
        clipped = clipped || std::abs(int(v)) == 32000;
    }
    EXPECT_TRUE(clipped);
}

TEST(PackSounds, TheTuneEndsSoftlySoItLoopsWithoutAClick)
{
    const QByteArray wav = pack::tuneWav();
    // 44 header bytes plus nine seconds of 16-bit mono samples at kSampleRate, so the tune must be
    // longer than nine seconds.
    ASSERT_GT(wav.size(), 44 + 2 * pack::kSampleRate * 9); // about ten seconds
    const qint16 first = qFromLittleEndian<qint16>(wav.constData() + 44);
    const qint16 last = qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2);
    EXPECT_LT(std::abs(int(first)), 500);
    EXPECT_LT(std::abs(int(last)), 500);
}

} // namespace
