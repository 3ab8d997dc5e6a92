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

TEST(Factored, CountsAPrimeInARisingFactorialAsDividingFindsIt)
{
    struct Case
    {
        ulong low;
        ulong count;
        ulong prime;
    };
    const Case cases[] = {{1, 1000, 2},
                          {1, 1000, 3},
                          {1, 1, 5},
                          {7, 0, 7},
                          {24, 1, 2},
                          {25, 50, 5},
                          {999, 3, 37},
                          {1ul << 40, 4096, 2},
                          {995896908136ul - 658340, 2000, 13},
                          {123456789, 5000, 7098541}};
    for (const Case &c : cases) {
        Integer product = risingFactorial(Integer(c.low), c.count);
        const Integer p(c.prime);
        const ulong divided = ulong(fmpz_remove(get(product), get(product), get(p)));
        EXPECT_EQ(risingValuation(Integer(c.low), c.count, c.prime), divided)
            << c.prime << " in " << c.count << " factors from " << c.low;
    }
    // Valuations given take the primes out as dividing does.
    const Integer low(995896908136ul - 3000);
    const Integer product = risingFactorial(low, 2999);
    const auto primes = primePowersOf(Integer(995896908136ul));
    ASSERT_TRUE(primes);
    std::vector<ulong> valuations;
    for (const PrimePower &p : *primes)
        valuations.push_back(risingValuation(low, 2999, p.prime));
    const std::vector<PrimePower> powers = raised(*primes, 2999);
    EXPECT_EQ(overPowers(product, powers, valuations).value, overPowers(product, powers).value);
}

} // namespace
} // namespace calculator
