#pragma once
// The pad's end of the link to Kelvano: connects (and reconnects) to this user's
// running Kelvano, introduces the pad's window, sends chosen characters, and
// hears the volume being studied and the request to quit.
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
    void connectionChanged(bool connected);

private:
    void tryConnect();
    void read();

    QString m_server;
    QLocalSocket m_socket;
    QTimer m_retry;
};

} // namespace pad
