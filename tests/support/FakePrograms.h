#pragma once
// Outside programs for tests: records what was started and closed; windows
// "exist" when a test says so.
#include "shell/Programs.h"

#include <QSet>
#include <QStringList>

class FakePrograms : public Programs
{
public:
    bool open(const QString &absolutePath) override;
    bool openUrl(const QString &url) override;
    bool windowExists(const QString &title) override;
    void postQuit(const QString &title) override;
    void sendTo(const QString &title, const QString &verb, const QString &argument) override;

    QStringList opened;    // paths handed to open
    QStringList urls;      // addresses handed to openUrl
    QStringList quits;     // titles asked to quit
    QStringList sent;      // "title verb argument" of every message sent to a window
    QSet<QString> windows; // titles of the windows that exist
    bool startable{true};  // what open answers
};
