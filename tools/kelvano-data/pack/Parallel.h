#pragma once
// The pack's worker pools: independent jobs (recordings, movies, readings) on all cores.
#include <QString>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace pack {

// How far a stage is: jobs done of all.
using Progress = std::function<void(int done, int total)>;

// Runs job(i) for every i below count on `threads` workers (0: one per core).
// finished(i, why) hears each result (why empty on success) under one lock, so it
// may collect into plain containers; progress, when given, follows each result.
void runParallel(int count, int threads, const std::function<QString(int)> &job,
                 const std::function<void(int, const QString &)> &finished,
                 const Progress &progress = {});

// Runs job(0) ... job(count - 1) on `threads` workers (0: one per core).
// Jobs must not share unguarded state.
inline void runParallel(qsizetype count, int threads, const std::function<void(qsizetype)> &job)
{
    std::atomic<qsizetype> next{0};
    const int n = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    std::vector<std::thread> workers;
    for (int w = 0; w < n; ++w)
        workers.emplace_back([&] {
            for (qsizetype i = next++; i < count; i = next++)
                job(i);
        });
    for (auto &t : workers)
        t.join();
}

} // namespace pack
