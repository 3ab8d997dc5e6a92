#include "threads.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace simulation {

void onThreads(unsigned threads, std::atomic<bool> &failed,
               const std::function<void(unsigned)> &work)
{
    std::exception_ptr first;
    std::mutex firstGuard;
    const auto guarded = [&](unsigned thread) {
        try {
            work(thread);
        } catch (...) {
            const std::lock_guard lock(firstGuard);
            if (!first)
                first = std::current_exception();
            failed = true;
        }
    };
    std::vector<std::thread> helpers;
    try {
        helpers.reserve(threads);
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(guarded, t);
    } catch (const std::exception &) {
        // A thread that cannot be made (a small ulimit -v has no room for its stack) leaves its
        // share of the work to the others.
    }
    guarded(0);
    for (std::thread &helper : helpers)
        helper.join();
    if (first)
        std::rethrow_exception(first);
}

} // namespace simulation
