/*
 * PadLink serves a local socket name unless another instance already answers on it. Each
 * connection starts with an empty title. A "hello" line gives it a title and replays the last
 * message sent to that title. A "text" line from a titled connection is typed into the focused
 * field, or else put on the clipboard and answered with "copied". send writes to every connection
 * with the given title.
 */
#include "shell/PadLink.h"

#include "shell/PadProtocol.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

PadLink::PadLink(const QString &serverName, QObject *parent) : QObject(parent)
{
    // Another Kelvano of this user that answers keeps the name; a stale socket
    // file left by a crash is removed.
    QLocalSocket probe;
    probe.connectToServer(serverName);
    // An answer within 200 ms means another instance is live; no server is made and listening
    // stays false.
    if (probe.waitForConnected(200)) {
        probe.disconnectFromServer();
        return;
    }
    // Only reached when nothing answers, so the only thing removed is a leftover socket.
    QLocalServer::removeServer(serverName);
    m_server = new QLocalServer(this);
    // Restricts the socket to the user running the program.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // On failure m_server stays null, so accept and readFrom are never connected.
    if (!m_server->listen(serverName)) {
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &PadLink::accept);
}

PadLink::~PadLink() = default;

bool PadLink::listening() const
{
    return m_server && m_server->isListening();
}

bool PadLink::connected(const QString &title) const
{
    for (auto it = m_titles.cbegin(); it != m_titles.cend(); ++it)
        if (it.value() == title && it.key()->state() == QLocalSocket::ConnectedState)
            return true;
    return false;
}

void PadLink::send(const QString &title, const QString &verb, const QString &argument)
{
    const QByteArray line = padlink::encode(verb, argument);
    // "quit" is not remembered, so a pad that connects again is not told to quit at once.
    if (verb != QStringLiteral("quit"))
        m_last.insert(title, line);
    for (auto it = m_titles.cbegin(); it != m_titles.cend(); ++it)
        if (it.value() == title) {
            it.key()->write(line);
            it.key()->flush();
        }
}

void PadLink::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // An empty title means text from this socket is ignored until its "hello".
        m_titles.insert(socket, QString());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_titles.remove(socket);
            socket->deleteLater();
        });
        // Lines already buffered when the connection was accepted are read now, since readyRead
        // may not fire for them again.
        readFrom(socket);
    }
}

void PadLink::readFrom(QLocalSocket *socket)
{
    while (socket->canReadLine()) {
        const padlink::Message m = padlink::decode(socket->readLine(4096).chopped(1));
        if (m.verb == QStringLiteral("hello")) {
            m_titles.insert(socket, m.argument);
            // The remembered line lets a pad that starts late show what was last sent to its
            // title.
            if (m_last.contains(m.argument))
                socket->write(m_last.value(m.argument));
        } else if (m.verb == QStringLiteral("text") && !m_titles.value(socket).isEmpty()) {
            if (typeIntoFocusedField(m.argument)) {
                emit textTyped(m.argument);
            } else {
                // No blank takes it: the character is kept on the clipboard, and the
                // pad tells the child so.
                QApplication::clipboard()->setText(m.argument);
                socket->write(padlink::encode(QStringLiteral("copied"), m.argument));
                socket->flush();
            }
        }
    }
    // A line longer than any message is not from our pad.
    if (socket->bytesAvailable() > 4096)
        socket->abort();
}

bool typeIntoFocusedField(const QString &text)
{
    if (text.isEmpty())
        return false;
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        // With no focus widget, the active window is tried, then the first visible top-level
        // window that has a focus widget.
        QWidget *window = QApplication::activeWindow();
        if (!window)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->focusWidget()) {
                    window = w;
                    break;
                }
        target = window ? window->focusWidget() : nullptr;
    }
    // The input-method attribute is taken as the sign of a field that accepts typed text.
    if (!target || !target->isEnabled() || !target->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    // A key code of 0 carries the text alone; a widget that accepts the press has taken the
    // character.
    return press.isAccepted();
}
