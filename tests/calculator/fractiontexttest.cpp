// Exact fractions written out in decimal: the same text as FLINT's own, halves joined with
// their zeros, and a stop or the clock seen between the halves of a large number.

#include "fractiontext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>

namespace calculator {
namespace {

// Returns 2^bits - 1, then with a run of zeros in the middle of its decimal digits.
Integer allOnes(ulong bits)
{
    Integer x;
    fmpz_one(get(x));
    fmpz_mul_2exp(get(x), get(x), bits);
    fmpz_sub_ui(get(x), get(x), 1);
    return x;
}

TEST(FractionText, WritesWhatFlintWrites)
{
    // Whole numbers and fractions, small and beyond the size written in one call, with zeros
    // where the halves meet: 10^k exactly, and numbers just above and below powers of ten.
    Integer tenToMillion = power(Integer(10), 1000000);
    const Integer big = allOnes(5000000);
    // Beyond the size whose halves are written at once, on two threads.
    const Integer huge = allOnes(9000000);
    const Rational cases[] = {
        Rational(Integer(0)),
        Rational(Integer(-7), Integer(3)),
        Rational(Integer(1), Integer(365)),
        Rational(big),
        Rational(tenToMillion),
        Rational(tenToMillion + Integer(1), big),
        Rational(Integer(-1), tenToMillion - Integer(1)),
        Rational(big * tenToMillion + Integer(42), Integer(1)),
        Rational(huge * tenToMillion + Integer(42), Integer(1)),
        Rational(huge * tenToMillion - Integer(1), huge),
    };
    // Writing these takes seconds, and longer on a loaded machine: the clock is not what is
    // tested here, so the budget has a day.
    Limits unhurried;
    unhurried.time = std::chrono::hours(24);
    const Budget budget(unhurried);
    for (const Rational &x : cases) {
        const std::string expected = x.toString();
        EXPECT_EQ(fractionText(x, budget), expected) << expected.size() << " characters";
    }
    const Integer whole = huge * tenToMillion + Integer(7);
    EXPECT_EQ(decimalText(whole), whole.toString());
}

TEST(FractionText, StopsBetweenHalves)
{
    const Rational x(allOnes(1 << 24), allOnes((1 << 24) + 1));
    std::stop_source stop;
    stop.request_stop();
    try {
        fractionText(x, Budget({}, stop.get_token()));
        FAIL() << "not stopped";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.code(), Refusal::Code::Stopped);
    }
    Limits none;
    none.time = std::chrono::milliseconds(0);
    try {
        fractionText(x, Budget(none));
        FAIL() << "the clock was not seen";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.code(), Refusal::Code::OutOfTime);
    }
}

} // namespace
} // namespace calculator
