/*
 * Each request is logged in its own list; windows holds the titles that count as open, and
 * postQuit removes one.
 */
#include "support/FakePrograms.h"

bool FakePrograms::open(const QString &absolutePath)
{
    opened.append(absolutePath);
    return startable;
}

bool FakePrograms::openUrl(const QString &url)
{
    urls.append(url);
    return true;
}

bool FakePrograms::windowExists(const QString &title)
{
    return windows.contains(title);
}

void FakePrograms::postQuit(const QString &title)
{
    quits.append(title);
    windows.remove(title);
}

void FakePrograms::sendTo(const QString &title, const QString &verb, const QString &argument)
{
    // The parts are joined with spaces and then trimmed, so ("Main", "close", "") gives "Main
    // close".
    sent.append(QStringList{title, verb, argument}.join(QLatin1Char(' ')).trimmed());
}
