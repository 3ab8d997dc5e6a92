// Fractions whose denominators' primes are known: brought to lowest terms by those primes alone,
// they are the fractions a greatest common divisor gives.

#include "flint.h"

#include <gtest/gtest.h>

namespace calculator {
namespace {

TEST(Factored, ReachesTheLowestTermsAGreatestCommonDivisorReaches)
{
    // Denominators base^power; numerators and whole factors that share none, some or more of
    // its primes than it has, and zero.
    const Integer threes = power(Integer(3), 500);
    struct Case
    {
        Integer numerator;
        ulong base;
        ulong power;
        Integer whole;
    };
    const Case cases[] = {
        {Integer(365 * 400 + 97), 146097, 3, Integer(1000)}, // 3^3 7 773
        {threes * Integer(5), 146097, 100, Integer(21)}, // more threes than below
        {Integer(1), 365, 10, threes * Integer(5 * 5 * 73)}, // the whole shares them
        {Integer(0), 365, 2, Integer(9)},
        {Integer(12), 1, 5, Integer(8)}, // no primes at all
        {Integer(6), 0x8000000000000000ull, 40, power(Integer(2), 2600)},
        {Integer(77), 0xFFFFFFFFFFFFFFC5ull, 3, Integer(0)}, // a prime of 64 bits
    };
    for (const Case &c : cases) {
        const auto primes = primePowersOf(Integer(c.base));
        ASSERT_TRUE(primes);
        const Factored factored = overPowers(c.numerator, raised(*primes, c.power));
        const Rational expected(c.numerator, power(Integer(c.base), c.power));
        EXPECT_EQ(factored.value, expected) << c.base << "^" << c.power;
        EXPECT_TRUE(fmpq_is_canonical(get(factored.value)));
        const Rational product = times(c.whole, factored);
        EXPECT_EQ(product, Rational(c.whole * c.numerator, power(Integer(c.base), c.power)))
            << c.base << "^" << c.power;
        EXPECT_TRUE(fmpq_is_canonical(get(product)));
        // Without the primes, the same by a greatest common divisor.
        EXPECT_EQ(times(c.whole, Factored {expected, std::nullopt}), product);
    }
    // Only numbers of a machine word, and not zero, are factored.
    EXPECT_FALSE(primePowersOf(power(Integer(2), 64)));
    EXPECT_FALSE(primePowersOf(Integer(0)));
}

} // namespace
} // namespace calculator
