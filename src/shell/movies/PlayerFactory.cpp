/*
 * createPlayer gives each content movie an SWF player that shares the factory's audio output.
 * createBuiltin maps a name, ignoring case, to a drawn movie, and any other name to an empty one.
 */
#include "PlayerFactory.h"

#include "EmptyMovie.h"
#include "LabaMovie.h"
#include "LoseMovie.h"
#include "platform/swf/SwfPlayerWidget.h"

platform::MoviePlayer *PlayerFactory::createPlayer(QWidget *parent)
{
    return new platform::SwfPlayerWidget(parent, m_audio);
}

platform::MoviePlayer *PlayerFactory::createBuiltin(const QString &name, QWidget *parent)
{
    if (name.compare(QLatin1String("lose"), Qt::CaseInsensitive) == 0)
        return new LoseMovie(parent);
    if (name.compare(QLatin1String("laba"), Qt::CaseInsensitive) == 0)
        return new LabaMovie(parent);
    return new EmptyMovie(parent);
}
