/*
 * Keeps the last ActionLog::kept actions in static fixed-size buffers and prints them to stderr,
 * with the replay line, when the run fails, crashes or hangs. record fills one ring slot per
 * action number and advances the atomic running counter, note appends to the running action's
 * slot, and report walks the ring back from that counter. Output goes straight to descriptor 2
 * through write, not through stdout's buffer.
 */
#include "ActionLog.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KELVANO_MONKEY_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

constexpr int lineSize = 240;
char replayLine[1024];
// A ring of lines: action n lives in slot n % kept, and numbers[slot] says which action the slot
// holds now.
char lines[ActionLog::kept][lineSize];
long numbers[ActionLog::kept];
// Atomic because the watchdog thread reads it while the main thread records.
std::atomic<long> running{0};
bool tracing = false;

void put(const char *text)
{
    // Best effort: a crash report has nowhere else to go.
    const ssize_t n = ::write(2, text, std::strlen(text));
    (void)n;
}

void putNumber(long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld", value);
    put(buffer);
}

void report(const char *what)
{
    put("\nmonkey: FAILED at action ");
    putNumber(running.load());
    put(": ");
    put(what);
    put("\nmonkey: replay: ");
    put(replayLine);
    put("\nmonkey: the last actions:\n");
    const long last = running.load();
    // Walks the kept most recent numbers. A slot whose stored number differs was never filled or
    // holds some other action, so it is skipped. With kept = 50 and last = 120, actions 71 to 120
    // are printed.
    for (long n = last - ActionLog::kept + 1; n <= last; ++n) {
        if (n < 1)
            continue;
        const int slot = static_cast<int>(n % ActionLog::kept);
        if (numbers[slot] != n)
            continue;
        put("  ");
        putNumber(n);
        put(" ");
        put(lines[slot]);
        put("\n");
    }
}

#ifndef KELVANO_MONKEY_SANITIZED
void onSignal(int signal)
{
    report(signal == SIGABRT ? "abort (a failed check or a heap fault)" : strsignal(signal));
    // The signal is reset to its default action and raised again, so after the report the process
    // still ends by the same signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

} // namespace

void ActionLog::setReplay(const QString &command)
{
    std::snprintf(replayLine, sizeof replayLine, "%s", command.toUtf8().constData());
}

void ActionLog::setTrace(bool on)
{
    tracing = on;
}

void ActionLog::record(long number, const QString &what)
{
    const int slot = static_cast<int>(number % kept);
    // The line is cut to 239 bytes plus the terminator.
    std::snprintf(lines[slot], lineSize, "%s", what.toUtf8().constData());
    numbers[slot] = number;
    running.store(number);
    if (tracing)
        std::printf("%ld %s\n", number, lines[slot]);
}

void ActionLog::note(const QString &what)
{
    const long n = running.load();
    char *line = lines[n % kept];
    const size_t used = std::strlen(line);
    // Appends " | what" only while a few bytes are free, and snprintf cuts the rest at the end of
    // the line.
    if (used + 4 < lineSize)
        std::snprintf(line + used, lineSize - used, " | %s", what.toUtf8().constData());
}

long ActionLog::current()
{
    return running.load();
}

void ActionLog::printFailure(const char *what)
{
    // Flushes traced stdout lines first so they come out before the report.
    std::fflush(stdout);
    report(what);
}

void ActionLog::installCrashReports(int stuckSeconds)
{
#ifdef KELVANO_MONKEY_SANITIZED
    __sanitizer_set_death_callback([] { report("sanitizer report above"); });
#else
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, onSignal);
#endif
    std::thread([stuckSeconds] {
        long seen = -1;
        int still = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long now = running.load();
            // still counts whole seconds in a row with the same action number; any new number
            // resets it to 0.
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= stuckSeconds) {
                report("hang: one action has run for too long");
                // _Exit ends the process at once with status 3, running no exit handlers.
                std::_Exit(3);
            }
        }
    }).detach();
}

} // namespace monkey
