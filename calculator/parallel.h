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

// Returns by how much halves on the spare cores shorten a product or a decimal conversion of the
// given bits, for its estimate: 1 below the size that is split, else as measured at 50 million
// bits, 1.8 times on two cores and 3.4 on four or more.
double splitSpeedup(double bits);

} // namespace calculator
