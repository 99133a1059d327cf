#pragma once
// AVM1 action code of a DoAction tag or a button: stop, play, frame jumps,
// variables and fscommand (a GetURL to "FSCommand:<command>" whose target is the
// argument). The code ends with ActionEnd when taken with bytes().
#include <QByteArray>
#include <QString>

namespace platform::swfwriter {

class Actions
{
public:
    Actions &stop() { return op(0x07); }
    Actions &play() { return op(0x06); }
    Actions &nextFrame() { return op(0x04); }
    Actions &prevFrame() { return op(0x05); }
    // First frame = 0.
    Actions &gotoFrame(int frame);
    Actions &gotoAndPlay(int frame) { return gotoFrame(frame).play(); }
    Actions &gotoLabel(const QString &label);
    Actions &getUrl(const QString &url, const QString &target);
    Actions &fscommand(const QString &command, const QString &args = QString())
    {
        return getUrl(QStringLiteral("FSCommand:") + command, args);
    }
    // name = value, both strings.
    Actions &setVariable(const QString &name, const QString &value);
    // name = value of another variable.
    Actions &copyVariable(const QString &name, const QString &from);
    // Runs the following actions on another timeline ("" returns to this one).
    Actions &setTarget(const QString &target);
    Actions &pushString(const QString &s);

    bool isEmpty() const { return m_code.isEmpty(); }
    // The code followed by ActionEnd.
    QByteArray bytes() const { return m_code + QByteArray(1, '\0'); }

private:
    Actions &op(quint8 code);
    Actions &op(quint8 code, const QByteArray &payload);

    QByteArray m_code;
};

} // namespace platform::swfwriter
