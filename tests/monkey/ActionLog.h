#pragma once
// The monkey's memory of what it did: the last actions, kept in fixed buffers so
// that a crash handler (a signal, a sanitizer's death callback, the hang watchdog)
// can print them without allocating. The replay line names the seed and the run's
// arguments, so that a failure replays exactly.
#include <QString>
#include <atomic>
#include <cstdint>

namespace monkey {

class ActionLog
{
public:
    static constexpr int kept = 50;

    // What replays this run, printed with every failure ("monkey --seed 7 ...").
    static void setReplay(const QString &command);
    // Prints every action to stdout as it is recorded.
    static void setTrace(bool on);
    // Records the action about to run (numbered from 1).
    static void record(long number, const QString &what);
    // Adds what happened during the running action (a box and its answer).
    static void note(const QString &what);
    // The number of the action running now.
    static long current();
    // Prints the failure, the replay line and the last actions to stderr.
    static void printFailure(const char *what);
    // Installs the crash reports: fatal signals (outside the sanitizers), the
    // sanitizers' death callback, and a watchdog that reports and aborts when one
    // action runs longer than stuckSeconds.
    static void installCrashReports(int stuckSeconds);
};

} // namespace monkey
