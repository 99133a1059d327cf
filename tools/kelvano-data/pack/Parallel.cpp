/*
 * Runs indexed jobs on a pool of std::threads that claim indices from one shared atomic counter.
 * Each index is therefore run exactly once, in no fixed order. Results are handed back one at a
 * time under a mutex, and the call returns only after every worker has joined.
 */
#include "pack/Parallel.h"

#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace pack {

void runParallel(int count, int threads, const std::function<QString(int)> &job,
                 const std::function<void(int, const QString &)> &finished,
                 const Progress &progress)
{
    std::atomic<int> next{0};
    std::mutex lock;
    int done = 0;
    if (progress)
        progress(0, count);
    const int n = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    std::vector<std::thread> workers;
    for (int w = 0; w < n; ++w) {
        workers.emplace_back([&] {
            // next++ hands each worker a distinct index; a worker stops once the counter reaches
            // count.
            for (int i = next++; i < count; i = next++) {
                const QString why = job(i);
                // The job itself runs unlocked; only finished, the done counter and progress are
                // serialised.
                std::lock_guard<std::mutex> g(lock);
                finished(i, why);
                if (progress)
                    progress(++done, count);
            }
        });
    }
    for (auto &t : workers)
        t.join();
}

} // namespace pack
