/*
 * Checks DecoderDevice, which serves an Mp3Decoder's PCM through QIODevice reads, by pulling it in
 * fixed periods the way an audio output would. openDevice gives null when the decoder cannot open
 * the fixture or the range, and it opens the device unbuffered so that each read reaches it
 * directly.
 */
#include "platform/audio/DecoderDevice.h"
#include "AudioFixtures.h"

#include <gtest/gtest.h>

using platform::DecoderDevice;
using platform::Mp3Decoder;
using namespace audiotest;

namespace {
std::unique_ptr<DecoderDevice> openDevice(bool loop, qint64 offset = 0, qint64 length = 0)
{
    auto decoder = std::make_unique<Mp3Decoder>();
    if (!decoder->open(toneMp3(), offset, length))
        return nullptr;
    auto device = std::make_unique<DecoderDevice>(std::move(decoder), loop);
    device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return device;
}

// Pulls as an output would, in periods of the given size, up to a byte budget.
qint64 pull(DecoderDevice &device, qint64 period, qint64 budget)
{
    QByteArray buffer(period, Qt::Uninitialized);
    qint64 total = 0;
    while (total < budget) {
        const qint64 n = device.read(buffer.data(), period);
        if (n <= 0)
            break;
        total += n;
    }
    return total;
}
} // namespace

TEST(DecoderDevice, OnceThroughEndsAfterTheRange)
{
    auto device = openDevice(false);
    ASSERT_TRUE(device);
    // 4410-byte periods of 16-bit mono: exactly 44100 bytes, one second, arrive, although the
    // budget is 16 MiB.
    EXPECT_EQ(pull(*device, 4410, 1 << 24), 2 * ToneRate);
    EXPECT_TRUE(device->atEnd());
    EXPECT_EQ(device->restarts(), 0);
}

TEST(DecoderDevice, LoopingNeverRunsDryAndStartsOver)
{
    struct Case
    {
        qint64 period;
        qint64 offset, length;
    } cases[] = {{4410, 0, 0}, {3, 0, 0}, {1 << 16, 0, 0}, {4410, 2000, 500}};
    for (const Case &c : cases) {
        auto device = openDevice(true, c.offset, c.length);
        ASSERT_TRUE(device);
        // 220,500 bytes need at least four restarts when one pass lasts one second or less.
        const qint64 budget = 5 * 2 * ToneRate; // five seconds
        EXPECT_GE(pull(*device, c.period, budget), budget) << c.period;
        EXPECT_FALSE(device->atEnd());
        EXPECT_GE(device->restarts(), 4) << c.period;
    }
}

TEST(DecoderDevice, NothingToDecodeIsAtEndAtOnce)
{
    // The decoder is never opened.
    DecoderDevice device(std::make_unique<Mp3Decoder>(), true);
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    char buffer[100];
    EXPECT_TRUE(device.atEnd());
    EXPECT_LE(device.read(buffer, sizeof buffer), 0);
}
