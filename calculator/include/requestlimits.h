#pragma once

// How much a request may take, and what answering one is estimated to take.

#include <chrono>
#include <optional>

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

} // namespace calculator
