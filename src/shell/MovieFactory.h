#pragma once
// Makes the movie players of the windows: SWF players for content movies and
// the built-in movies "lose" and "laba". Tests hand in a factory of recording doubles.
#include <QString>

class QWidget;
namespace platform { class MoviePlayer; class AudioOutput; }

class MovieFactory
{
public:
    virtual ~MovieFactory() = default;
    // A player for movie files and streams (lesson pages, stroke order, game movies).
    virtual platform::MoviePlayer *createPlayer(QWidget *parent) = 0;
    // A built-in movie by its resource name ("lose", "laba"); an unknown name gives
    // an empty player.
    virtual platform::MoviePlayer *createBuiltin(const QString &name, QWidget *parent) = 0;
};
