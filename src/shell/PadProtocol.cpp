/*
 * Builds this user's socket name and converts messages to and from single UTF-8 lines: the verb,
 * then optionally a space and the argument, ended by a line feed.
 */
#include "shell/PadProtocol.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStringList>

namespace padlink {

QString serverName()
{
    // The home folder tells users apart on every platform; the hash keeps the name short.
    const QByteArray who = QDir::homePath().toUtf8();
    return QStringLiteral("kelvano-pad-") +
           QString::fromLatin1(
               QCryptographicHash::hash(who, QCryptographicHash::Sha1).toHex().left(12));
}

QByteArray encode(const QString &verb, const QString &argument)
{
    QString line = verb;
    if (!argument.isEmpty()) {
        // Line breaks are dropped so that an argument cannot split one message into two. An empty
        // argument leaves just the verb, so encode("raise") gives "raise\n".
        QString arg = argument;
        arg.remove(QLatin1Char('\n'));
        arg.remove(QLatin1Char('\r'));
        line += QLatin1Char(' ') + arg;
    }
    return line.toUtf8() + '\n';
}

Message decode(const QByteArray &line)
{
    static const QStringList verbs{QStringLiteral("hello"),  QStringLiteral("text"),
                                   QStringLiteral("volume"), QStringLiteral("raise"),
                                   QStringLiteral("copied"), QStringLiteral("quit")};
    QString text = QString::fromUtf8(line);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // Only the first space splits the line, so "text a b" gives verb "text" and argument "a b". An
    // unknown verb yields an empty Message.
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString verb = space < 0 ? text : text.left(space);
    if (!verbs.contains(verb))
        return {};
    return {verb, space < 0 ? QString() : text.mid(space + 1)};
}

} // namespace padlink
