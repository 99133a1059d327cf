#pragma once
// The line protocol between Kelvano and its handwriting pad over a local socket.
// Kelvano listens; the pad connects, introduces itself with its window title and
// sends what the child chose. One message per line, UTF-8:
//   pad -> Kelvano   "hello <window title>", "text <characters>"
//   Kelvano -> pad   "volume <1-12>" (the volume being studied), "raise" (come to
//                    the front), "copied <characters>" (no field took them: they
//                    are on the clipboard), "quit"
#include <QByteArray>
#include <QString>

namespace padlink {

// The title of the pad's window, by which the program asks for it.
inline const QString windowTitle = QStringLiteral("手写输入");

// The socket name of this user's Kelvano (one per user).
QString serverName();

struct Message
{
    QString verb; // "hello", "text", "volume", "raise", "copied", "quit"; empty: none
    QString argument;
};

QByteArray encode(const QString &verb, const QString &argument = QString());
// One line without its line break.
Message decode(const QByteArray &line);

} // namespace padlink
