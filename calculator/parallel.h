#pragma once

// Two halves of one large computation at once, where the process has a core to spare: the
// multiplications, divisions and decimal conversions of numbers of many megabits, which FLINT
// and GMP make on one core.

#include <functional>
#include <future>
#include <system_error>
#include <type_traits>

namespace calculator {

// Numbers of this many bits and more are worth their halves made on two cores; below, a thread
// costs more than it gains.
inline constexpr unsigned long kSplitBits = 1UL << 23;

// Runs first on a thread of its own and second on the calling thread, and returns once both have
// ended; where no core is spare or no thread can be had, runs them in turn. An exception from
// either is thrown here once both have ended (the first's where both throw).
void bothAtOnce(const std::function<void()> &first, const std::function<void()> &second);

// Gives back, when it ends, the memory FLINT keeps for a thread of its own (ownThread).
struct ThreadMemory
{
    bool ownThread = false;
    ~ThreadMemory();
};

// Returns work's result to come: computed on a thread of its own where apart, else (and where no
// thread can be had) when it is asked for. An exception is thrown when the result is asked for.
template<class Work> std::future<std::invoke_result_t<Work>> later(bool apart, Work work)
{
    const auto start = [&work](std::launch launch) {
        return std::async(launch, [work, launch] {
            const ThreadMemory release {launch == std::launch::async};
            return work();
        });
    };
    try {
        return start(apart ? std::launch::async : std::launch::deferred);
    } catch (const std::system_error &) {
        return start(std::launch::deferred);
    }
}

// Returns by how much halves on the spare cores shorten a product or a decimal conversion of the
// given bits, for its estimate: 1 below kSplitBits, else as measured at 50 million bits, 1.8
// times on two cores and 3.4 on four or more.
double splitSpeedup(double bits);

} // namespace calculator
