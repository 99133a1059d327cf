/*
 * Initialises the sound output once and, for a library of the wrong version or a failed engine
 * start, shows an error box with no owner, then returns the result unchanged.
 */
#include "shell/AudioStartup.h"

#include "shell/Dialogs.h"

platform::AudioInitResult startAudio(platform::AudioOutput &audio, Dialogs &dialogs)
{
    const platform::AudioInitResult result = audio.initialise();
    switch (result) {
    case platform::AudioInitResult::BadVersion:
        dialogs.error(QString(), QStringLiteral("播放声音的库文件版本不合适!"));
        break;
    case platform::AudioInitResult::InitFailed:
        dialogs.error(QString(), QStringLiteral("发音引擎初始化错误，可能无法正常使用朗读功能!"));
        break;
    case platform::AudioInitResult::Ok:
        break;
    }
    return result;
}
