#pragma once
// The program's movie factory: content movies play in the SWF player; the
// built-in movies "lose" and "laba" are drawn natively.
#include "shell/MovieFactory.h"

class PlayerFactory : public MovieFactory
{
public:
    explicit PlayerFactory(platform::AudioOutput *audio = nullptr) : m_audio(audio) {}

    platform::MoviePlayer *createPlayer(QWidget *parent) override;
    // Names are compared without regard to case, as resource names are.
    platform::MoviePlayer *createBuiltin(const QString &name, QWidget *parent) override;

private:
    platform::AudioOutput *m_audio;
};
