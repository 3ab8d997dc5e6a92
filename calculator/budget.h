#pragma once

// The clock and stop flag that every long loop polls, within the limits of a request.

#include "refusal.h"
#include "requestlimits.h"

#include <chrono>
#include <optional>
#include <stop_token>

namespace calculator {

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
