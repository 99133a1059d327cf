#pragma once
// Movie players for tests: each records the calls made to it and raises movie
// commands or clicks on demand. The factory keeps every player it made.
#include "platform/movie/MoviePlayer.h"
#include "shell/MovieFactory.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

class FakePlayer : public platform::MoviePlayer
{
    Q_OBJECT
public:
    explicit FakePlayer(QString builtin, QWidget *parent);

    void setMovie(const QString &path) override;
    void loadMovie(int layer, const QByteArray &data) override;
    void unload() override;
    bool hasMovie() const override { return m_loaded; }
    void gotoFrame(int frame) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }
    int currentFrame() const override { return m_frame; }
    void setVariable(const QString &name, const QString &value) override;
    QString variable(const QString &name) const override { return m_variables.value(name); }
    void callFrame(const QString &target, int frame) override;

    // As if the movie sent fscommand(command, args) / the user clicked it.
    void raiseCommand(const QString &command, const QString &args = QString());
    void raiseClick();

    const QString builtin; // the built-in movie's name, empty for a file player
    QStringList calls;     // "setMovie <path>", "loadMovie <layer> <bytes>", "unload", ...
    QString moviePath;

private:
    bool m_loaded{false};
    bool m_playing{false};
    int m_frame{0};
    QHash<QString, QString> m_variables;
};

class FakeMovies : public MovieFactory
{
public:
    platform::MoviePlayer *createPlayer(QWidget *parent) override;
    platform::MoviePlayer *createBuiltin(const QString &name, QWidget *parent) override;

    // The player of that object name (players are named by their windows), or null.
    FakePlayer *player(const QString &objectName) const;

    QList<QPointer<FakePlayer>> players;
};
