/*
 * Runs startAudio against a fake audio backend and a dialog stub that records boxes instead of
 * showing them. For each initialisation result, it checks that audio is initialised exactly once
 * and that the result is passed back. Success shows no box, and each failure shows one error box
 * with an empty caption and its own message.
 */
#include "shell/AudioStartup.h"
#include "shell/Dialogs.h"
#include "support/FakeAudio.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Keeps each box's kind, caption and text in call order. okCancel and yesNo answer true, so any
// question asked lets the flow go on.
struct RecordedBoxes : Dialogs
{
    struct Box
    {
        QString kind, caption, text;
    };
    std::vector<Box> boxes;
    void information(const QString &caption, const QString &text) override
    {
        boxes.push_back({QStringLiteral("information"), caption, text});
    }
    void error(const QString &caption, const QString &text) override
    {
        boxes.push_back({QStringLiteral("error"), caption, text});
    }
    bool okCancel(const QString &caption, const QString &text) override
    {
        boxes.push_back({QStringLiteral("okCancel"), caption, text});
        return true;
    }
    bool yesNo(const QString &caption, const QString &text) override
    {
        boxes.push_back({QStringLiteral("yesNo"), caption, text});
        return true;
    }
};
} // namespace

TEST(AudioStartup, InitialisesOnceAndReportsFailureInAnErrorBox)
{
    using R = platform::AudioInitResult;
    struct Case
    {
        R result;
        const char *text; // null: no box
    } cases[] = {
        {R::Ok, nullptr},
        {R::BadVersion, "播放声音的库文件版本不合适!"},
        {R::InitFailed, "发音引擎初始化错误，可能无法正常使用朗读功能!"},
    };
    for (const Case &c : cases) {
        FakeAudio audio;
        audio.initResult = c.result;
        RecordedBoxes dialogs;
        EXPECT_EQ(startAudio(audio, dialogs), c.result);
        // Fails if startAudio retries or skips initialising.
        EXPECT_EQ(audio.count(FakeAudio::Call::Initialise), 1);
        if (!c.text) {
            EXPECT_TRUE(dialogs.boxes.empty());
            continue;
        }
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].kind, QStringLiteral("error"));
        EXPECT_TRUE(dialogs.boxes[0].caption.isEmpty()); // the system's default caption
        EXPECT_EQ(dialogs.boxes[0].text, QString::fromUtf8(c.text));
    }
}
