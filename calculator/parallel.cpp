#include "parallel.h"

#include "calculator.h"
#include "cores.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>

namespace calculator {

namespace {

// The CPUs this process may run on, as taskset or a cgroup's cpuset leaves them.
int usableCores()
{
    return int(process::usableCores());
}

// Threads of bothAtOnce() running now, across every request: no more than the cores beside the
// calling one, so that nested halves stop splitting once every core has work.
std::atomic<int> helpers {0};

} // namespace

ThreadMemory::~ThreadMemory()
{
    if (ownThread)
        releaseThreadMemory();
}

double splitSpeedup(double bits)
{
    static const double cores = double(std::min(usableCores(), 4));
    return bits < double(kSplitBits) ? 1 : std::pow(cores, 0.88);
}

void bothAtOnce(const std::function<void()> &first, const std::function<void()> &second)
{
    static const int spare = usableCores() - 1;
    if (helpers.fetch_add(1) >= spare) {
        --helpers;
        first();
        second();
        return;
    }
    // The helper leaves the count when first() ends, on its thread or, where none could be had,
    // on this one when asked for.
    std::future<void> other = later(true, [&first] {
        struct Leave
        {
            ~Leave() { --helpers; }
        } leave;
        first();
    });
    std::exception_ptr failed;
    try {
        second();
    } catch (...) {
        failed = std::current_exception();
    }
    other.get(); // throws the first's exception, if any
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace calculator
