#pragma once

// How much a request may take, and the clock and stop flag that every long loop polls.

#include "refusal.h"

#include <chrono>
#include <optional>
#include <stop_token>

namespace calculator {

// The limits a request is held to, checked by estimates before any work and by the clock while
// it runs. The defaults are the command line's.
struct Limits
{
    double bits = double(1ULL << 33); // one exact value, in bits (1 GiB); all of them, 4 times that
    std::chrono::milliseconds time {10000}; // wall-clock time for the whole request
    unsigned long rows = 100000; // rows of one table
};

// Returns the bytes this process may still take: the least of what RLIMIT_AS and RLIMIT_DATA
// leave beside what it holds now, and what the memory.max of its cgroup and of each cgroup above
// it leave beside their memory.current; nullopt where nothing limits it.
std::optional<double> memoryRoom();

// Returns the default limits with bits lowered, where this process may take less than the
// values' four times bits, to a quarter of that room: a request that would not fit is refused
// from its estimates.
Limits limitsOfThisProcess();

// What answering a request, or a part of it, is estimated to take.
struct Estimate
{
    double seconds = 0;
    double bits = 0; // of exact numbers, in all
};

// The limits in force for one request, with its deadline and the caller's stop token.
class Budget
{
public:
    explicit Budget(const Limits &limits = {}, std::stop_token stop = {});

    const Limits &limits() const { return m_limits; }
    // Throws Refusal(Stopped) once a stop is requested, Refusal(OutOfTime) once the deadline has
    // passed; cheap enough to call every few microseconds.
    void poll() const;

    // Exact values up to this many bits are taken for granted: cheaper than any ball, they
    // decide every comparison at once. Lowered where many values are wanted.
    double cheapBits = double(1 << 22);

private:
    Limits m_limits;
    std::stop_token m_stop;
    std::chrono::steady_clock::time_point m_deadline;
};

// Returns the precision balls start at to give digits decimals after the point.
inline long precisionForDigits(int digits)
{
    return 64 + long(digits) * 10 / 3;
}

// Balls are refined up to this precision before the exact value has to decide.
inline constexpr long kMostPrecision = 1L << 16;

// The estimated time of one arithmetic step on balls of prec bits, in seconds, as measured on a
// typical desktop machine (about 20 ns, and 0.1 ns a bit); used to refuse slow requests at once.
double ballStepSeconds(long prec);

} // namespace calculator
