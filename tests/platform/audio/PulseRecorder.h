#pragma once
// Hearing without speakers: a private PulseAudio server with one null sink, and a
// recorder of that sink's monitor. Everything is bounded in time; a machine that
// cannot start the server just reports so.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace audiotest {

class PulseServer
{
public:
    ~PulseServer();
    // Starts the server; false (with the reason in why()) when it cannot.
    bool start();
    // The environment that sends a client's sound to this server.
    QProcessEnvironment clientEnvironment() const;
    QString why() const { return m_why; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_why;
};

// Records the null sink's monitor as 16-bit mono samples.
class MonitorRecorder
{
public:
    static constexpr int Rate = 22050;
    explicit MonitorRecorder(const PulseServer &server) : m_server{server} {}
    ~MonitorRecorder();
    bool start();
    QByteArray stop();

private:
    const PulseServer &m_server;
    QProcess m_process;
};

} // namespace audiotest
