#pragma once

// Two halves of one large computation at once, where the process has a core to spare: the
// multiplications, divisions and decimal conversions of numbers of many megabits, which FLINT
// and GMP make on one core.

#include <functional>

namespace calculator {

// Runs first on a thread of its own and second on the calling thread, and returns once both have
// ended; where no core is spare or no thread can be had, runs them in turn. An exception from
// either is thrown here once both have ended (the first's where both throw).
void bothAtOnce(const std::function<void()> &first, const std::function<void()> &second);

} // namespace calculator
