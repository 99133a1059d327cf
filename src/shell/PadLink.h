#pragma once
// Kelvano's end of the link to its handwriting pad: a local socket server that
// only this user can reach. The pad says hello with its window title; characters
// it sends are typed into the focused text field of the program (with no field to
// take them they go to the clipboard, and the pad hears "copied"); the program can
// tell it the volume being studied, raise it and ask it to quit.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

class PadLink : public QObject
{
    Q_OBJECT
public:
    explicit PadLink(const QString &serverName, QObject *parent = nullptr);
    ~PadLink() override;

    // False when another running Kelvano of this user already serves the name.
    bool listening() const;
    // A pad whose window has this title is connected.
    bool connected(const QString &title) const;
    // Send one message to the window with this title; the last message is kept
    // and sent again when such a window connects later.
    void send(const QString &title, const QString &verb, const QString &argument = QString());

signals:
    // Emitted after the characters were typed into the focused field.
    void textTyped(const QString &text);

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QLocalServer *m_server{};
    QHash<QLocalSocket *, QString> m_titles;
    QHash<QString, QByteArray> m_last;
};

// Types text into the text field that has the keyboard focus (the focused widget
// of the active window, or of the last window that had one), as key presses.
// False when no widget takes it.
bool typeIntoFocusedField(const QString &text);
