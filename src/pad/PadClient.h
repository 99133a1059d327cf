#pragma once
// The pad's end of the link to Kelvano: connects (and reconnects) to this user's
// running Kelvano, introduces the pad's window, sends chosen characters, and
// hears the volume being studied, characters no field took, and the requests to
// come to the front and to quit.
#include <QLocalSocket>
#include <QObject>
#include <QTimer>

namespace pad {

class PadClient : public QObject
{
    Q_OBJECT
public:
    explicit PadClient(const QString &serverName, QObject *parent = nullptr);

    bool connected() const;
    // Sends the characters; false when no Kelvano is connected.
    bool sendText(const QString &text);

signals:
    void volumeChanged(int volume);
    void quitRequested();
    void raiseRequested();
    // Kelvano had no field to take the characters: they are on its clipboard.
    void copiedToClipboard(const QString &text);
    void connectionChanged(bool connected);

private:
    void tryConnect();
    void read();

    QString m_server;
    QLocalSocket m_socket;
    QTimer m_retry;
};

} // namespace pad
