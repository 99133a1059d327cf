/*
 * The fake players keep loaded, playing and frame as plain flags and log each call as a text line
 * in calls. The factory makes a FakePlayer for both kinds of request and keeps guarded pointers,
 * so a test can find a player later by object name.
 */
#include "support/FakeMovies.h"

FakePlayer::FakePlayer(QString name, QWidget *parent)
    : platform::MoviePlayer(parent), builtin(std::move(name)), m_loaded(!builtin.isEmpty())
{
}

void FakePlayer::setMovie(const QString &path)
{
    calls.append(QStringLiteral("setMovie ") + path);
    moviePath = path;
    m_loaded = !path.isEmpty();
    m_frame = 0;
}

void FakePlayer::loadMovie(int layer, const QByteArray &data)
{
    calls.append(QStringLiteral("loadMovie %1 %2").arg(layer).arg(data.size()));
    // The layer is only logged; empty bytes leave the player unloaded, and any others load it.
    m_loaded = !data.isEmpty();
    m_frame = 0;
}

void FakePlayer::unload()
{
    calls.append(QStringLiteral("unload"));
    // Unload leaves the current frame as it was.
    m_loaded = false;
    m_playing = false;
    moviePath.clear();
}

void FakePlayer::gotoFrame(int frame)
{
    calls.append(QStringLiteral("gotoFrame %1").arg(frame));
    // No clamping: any frame, negative too, is stored.
    m_frame = frame;
}

void FakePlayer::play()
{
    calls.append(QStringLiteral("play"));
    // Play on a player with no movie stays stopped.
    m_playing = m_loaded;
}

void FakePlayer::stop()
{
    calls.append(QStringLiteral("stop"));
    m_playing = false;
}

void FakePlayer::setVariable(const QString &name, const QString &value)
{
    calls.append(QStringLiteral("setVariable %1=%2").arg(name, value));
    m_variables.insert(name, value);
}

void FakePlayer::callFrame(const QString &target, int frame)
{
    calls.append(QStringLiteral("callFrame %1 %2").arg(target).arg(frame));
}

void FakePlayer::raiseCommand(const QString &command, const QString &args)
{
    emit this->command(command, args);
}

void FakePlayer::raiseClick()
{
    emit clicked();
}

platform::MoviePlayer *FakeMovies::createPlayer(QWidget *parent)
{
    auto *player = new FakePlayer(QString(), parent);
    players.append(player);
    return player;
}

platform::MoviePlayer *FakeMovies::createBuiltin(const QString &name, QWidget *parent)
{
    auto *player = new FakePlayer(name, parent);
    players.append(player);
    return player;
}

FakePlayer *FakeMovies::player(const QString &objectName) const
{
    // Deleted players read as null through QPointer and are skipped; the first match wins.
    for (const auto &p : players)
        if (p && p->objectName() == objectName)
            return p;
    return nullptr;
}
