/*
 * Keeps a local-socket link from the pad to Kelvano's server. A two-second timer tries to connect
 * whenever the socket is unconnected. Each new connection begins with a "hello" message carrying
 * the window title. Incoming lines are decoded into a verb and an argument, and each known verb is
 * turned into a signal. sendText is the only outgoing traffic after the greeting.
 */
#include "pad/PadClient.h"

#include "shell/PadProtocol.h"

namespace pad {

PadClient::PadClient(const QString &serverName, QObject *parent)
    : QObject(parent), m_server(serverName)
{
    connect(&m_socket, &QLocalSocket::connected, this, [this] {
        m_socket.write(padlink::encode(QStringLiteral("hello"), padlink::windowTitle));
        m_socket.flush();
        emit connectionChanged(true);
    });
    connect(&m_socket, &QLocalSocket::disconnected, this,
            [this] { emit connectionChanged(false); });
    connect(&m_socket, &QLocalSocket::readyRead, this, &PadClient::read);
    // Kelvano may start after the pad, or start again: look for it every two seconds.
    m_retry.setInterval(2000);
    connect(&m_retry, &QTimer::timeout, this, &PadClient::tryConnect);
    // The timer is never stopped. tryConnect does nothing unless the socket is unconnected, so
    // ticks during a connection are harmless. The direct call avoids waiting two seconds at start.
    m_retry.start();
    tryConnect();
}

bool PadClient::connected() const
{
    return m_socket.state() == QLocalSocket::ConnectedState;
}

void PadClient::tryConnect()
{
    if (m_socket.state() == QLocalSocket::UnconnectedState)
        m_socket.connectToServer(m_server);
}

bool PadClient::sendText(const QString &text)
{
    if (!connected())
        return false;
    m_socket.write(padlink::encode(QStringLiteral("text"), text));
    // Success means the flush wrote bytes, or nothing was left queued.
    return m_socket.flush() || m_socket.bytesToWrite() == 0;
}

void PadClient::read()
{
    while (m_socket.canReadLine()) {
        // canReadLine ensures a complete line is waiting. chopped(1) removes its final byte, the
        // newline, before decoding. Unknown verbs are ignored, and a volume that is not a number
        // is read as 0.
        const padlink::Message m = padlink::decode(m_socket.readLine(4096).chopped(1));
        if (m.verb == QStringLiteral("quit"))
            emit quitRequested();
        else if (m.verb == QStringLiteral("volume"))
            emit volumeChanged(m.argument.toInt());
        else if (m.verb == QStringLiteral("raise"))
            emit raiseRequested();
        else if (m.verb == QStringLiteral("copied"))
            emit copiedToClipboard(m.argument);
    }
}

} // namespace pad
