/*
 * Starts a private pulseaudio daemon whose home, runtime and config folders all point into a
 * temporary folder, with one null sink and a Unix socket, then records that sink's monitor with
 * parec. clientEnvironment gives any client process the variables that send its sound to this
 * daemon. PulseServer::start must succeed before a MonitorRecorder starts, and the recorder holds
 * a reference to its server, so the server has to outlive it. Every wait is bounded. The helper
 * end stops a process, and failures come back as false with a reason in m_why rather than as
 * exceptions.
 */
#include "PulseRecorder.h"

#include "AudioFixtures.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

namespace audiotest {

namespace {
// Stops a process in two stages: terminate and up to 3 s to exit, then kill and another 3 s wait.
// A process that never started or has already exited is left alone. Both destructors and start's
// timeout path use it.
void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}
} // namespace

PulseServer::~PulseServer()
{
    end(m_process);
}

bool PulseServer::start()
{
    // Both tools are looked up on PATH. A missing one is reported through why() before anything is
    // started.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        m_why = QStringLiteral("pulseaudio or parec is not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return false;
    }
    // Redirecting HOME and the XDG folders makes the daemon's config and runtime files land in the
    // temporary folder, which is deleted with m_dir. PULSE_RUNTIME_PATH gets its own "run"
    // subfolder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("run")));
    m_process.setProcessEnvironment(env);
    // The daemon's stderr goes to the test's own output for diagnosis, and its stdout is
    // discarded.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    // The daemon stays in the foreground so QProcess owns it. -n skips the default script, so only
    // the two --load modules exist. It never exits when idle and writes no pid file. The null sink
    // is named "nul", whose monitor the recorder reads. The native protocol listens, without
    // authentication, on the socket file in the temporary folder.
    m_process.start(program, {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                              QStringLiteral("--exit-idle-time=-1"),
                              QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=0"),
                              QStringLiteral("--load=module-null-sink sink_name=nul"),
                              QStringLiteral("--load=module-native-protocol-unix "
                                             "auth-anonymous=1 socket=") +
                                  socket});
    QElapsedTimer clock;
    clock.start();
    // Polls for up to 5 s. Each pass waits at most 50 ms for the process to exit, and an exit at
    // any point means failure. The socket file appearing is taken as readiness.
    while (clock.elapsed() < 5000) {
        // The state check matters because waitForFinished returns false at once on a process that
        // is not running. Without the check, a failed start would spin here for the full 5 s.
        if (m_process.state() == QProcess::NotRunning || m_process.waitForFinished(50)) {
            m_why = QStringLiteral("pulseaudio did not start");
            return false;
        }
        if (QFileInfo::exists(socket))
            return true;
    }
    // The daemon is still running but useless, so it is stopped before reporting.
    m_why = QStringLiteral("pulseaudio opened no socket within 5 s");
    end(m_process);
    return false;
}

// PULSE_SERVER names the same socket that start handed to the native-protocol module. HOME and the
// XDG folders are redirected the same way, so client-side files also stay in the temporary folder.
QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native")));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    return env;
}

MonitorRecorder::~MonitorRecorder()
{
    end(m_process);
}

bool MonitorRecorder::start()
{
    // parec reaches the private daemon through clientEnvironment. -d nul.monitor selects the
    // monitor of the null sink loaded in PulseServer::start.
    m_process.setProcessEnvironment(m_server.clientEnvironment());
    // Raw signed 16-bit little-endian mono at Rate means two bytes per sample. At 22050 Hz one
    // second is 44100 bytes.
    m_process.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), QStringLiteral("nul.monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    // Recording has begun once the first samples arrive.
    return m_process.waitForStarted(3000) && m_process.waitForReadyRead(3000);
}

// Keeps reading for a fixed 300 ms in 50 ms waits, then stops parec. The bytes read by
// waitForReadyRead stay in QProcess's buffer, so readAllStandardOutput after end still returns the
// whole recording.
QByteArray MonitorRecorder::stop()
{
    // Let the tail of the sound reach the monitor first.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        m_process.waitForReadyRead(50);
    end(m_process);
    return m_process.readAllStandardOutput();
}

} // namespace audiotest
