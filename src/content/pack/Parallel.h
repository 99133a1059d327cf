#pragma once
// Runs job(0) ... job(count - 1) on `threads` workers (0: one per core).
// Jobs must not share unguarded state.
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace pack {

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
