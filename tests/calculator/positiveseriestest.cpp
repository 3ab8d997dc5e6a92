// Products of positive series in extended floating point against the same products in exact
// fractions: every coefficient must lie within the bound the product claims, and the balls made
// from it must hold the exact value.

#include "positiveseries.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using calculator::PositiveSeries;

namespace {

mpq_class exactly(long double x)
{
    int exponent = 0;
    long double fraction = std::frexp(x, &exponent);
    mpz_class mantissa;
    int taken = 0;
    while (fraction != 0) {
        fraction = std::ldexp(fraction, 32);
        const long double whole = std::floor(fraction);
        mantissa = mantissa * 4294967296UL + static_cast<unsigned long>(whole);
        fraction -= whole;
        taken += 32;
    }
    mpq_class value(mantissa);
    const int shift = exponent - taken;
    if (shift >= 0)
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), mp_bitcnt_t(shift));
    else
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), mp_bitcnt_t(-shift));
    return value;
}

std::vector<mpq_class> exactly(const PositiveSeries &s)
{
    std::vector<mpq_class> values;
    for (const long double c : s.coefficients)
        values.push_back(exactly(c));
    return values;
}

std::vector<mpq_class> product(const std::vector<mpq_class> &a, const std::vector<mpq_class> &b,
                               std::size_t terms)
{
    std::vector<mpq_class> c(std::min(terms, a.size() + b.size() - 1));
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size() && i + j < c.size(); ++j)
            c[i + j] += a[i] * b[j];
    }
    return c;
}

// Expects each coefficient of s within its error of the true one, and ballsOf(s) to hold it.
void expectWithinBound(const PositiveSeries &s, const std::vector<mpq_class> &truth)
{
    ASSERT_EQ(s.coefficients.size(), truth.size());
    const mpq_class error = exactly(s.error);
    EXPECT_GT(calculator::accurateBits(s), 40);
    constexpr slong kScale = -3;
    const calculator::BallPolynomial balls = calculator::ballsOf(s, kScale);
    for (std::size_t n = 0; n < truth.size(); ++n) {
        const mpq_class off = abs(exactly(s.coefficients[n]) - truth[n]);
        EXPECT_LE(off, error * truth[n]) << "x^" << n;
        mpq_class scaled = truth[n];
        mpq_div_2exp(scaled.get_mpq_t(), scaled.get_mpq_t(), mp_bitcnt_t(-kScale * slong(n)));
        calculator::Rational value;
        fmpq_set_mpq(get(value), scaled.get_mpq_t());
        EXPECT_TRUE(arb_contains_fmpq(balls.get()->coeffs + n, get(value))) << "x^" << n;
    }
}

// Random positive coefficients whose exponents spread over +-spread.
PositiveSeries randomSeries(std::mt19937_64 &random, std::size_t length, int spread)
{
    std::uniform_real_distribution<long double> mantissa(1, 2);
    std::uniform_int_distribution<int> exponent(-spread, spread);
    PositiveSeries s;
    for (std::size_t n = 0; n < length; ++n)
        s.coefficients.push_back(std::ldexp(mantissa(random), exponent(random)));
    return s;
}

TEST(PositiveSeries, ProductsStayWithinTheirBound)
{
    struct Case
    {
        const char *name;
        std::size_t lengths[3];
        std::size_t terms;
        int spread;
    };
    // Lengths alike and unlike, products cut short or whole, coefficients of one scale and of
    // many (a sum of terms of unlike scale rounds away the small ones).
    const Case cases[] = {
        {"constants", {1, 1, 1}, 1, 0},           {"short_factors", {2, 4, 3}, 100, 4},
        {"alike_whole", {60, 60, 60}, 200, 8},    {"unlike_cut_short", {150, 7, 90}, 120, 40},
        {"wide_scales", {40, 40, 40}, 100, 1000},
    };
    std::mt19937_64 random(20261224);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PositiveSeries a = randomSeries(random, c.lengths[0], c.spread);
        const PositiveSeries b = randomSeries(random, c.lengths[1], c.spread);
        const PositiveSeries d = randomSeries(random, c.lengths[2], c.spread);
        const auto ab = calculator::multiply(a, b, c.terms);
        ASSERT_TRUE(ab);
        const std::vector<mpq_class> exactAb = product(exactly(a), exactly(b), c.terms);
        expectWithinBound(*ab, exactAb);
        // A product of products carries its factors' errors as well as its own.
        const auto abd = calculator::multiply(*ab, d, c.terms);
        ASSERT_TRUE(abd);
        expectWithinBound(*abd, product(exactAb, exactly(d), c.terms));
    }
}

TEST(PositiveSeries, TruncatedExponentialHoldsItsTerms)
{
    for (const auto &[numerator, denominator, terms] :
         {std::tuple {1, 3, 40}, {4, 1461, 4}, {100000, 7, 30}, {1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(numerator) + "/" + std::to_string(denominator));
        const calculator::Rational c {calculator::Integer(numerator),
                                      calculator::Integer(denominator)};
        const auto s =
            calculator::truncatedExponential(calculator::Ball::of(c, 128), std::size_t(terms));
        ASSERT_TRUE(s);
        std::vector<mpq_class> truth;
        mpq_class term(1);
        for (int j = 0; j < terms; ++j) {
            truth.push_back(term);
            term = term * mpq_class(numerator, denominator) / (j + 1);
        }
        expectWithinBound(*s, truth);
    }
}

TEST(PositiveSeries, WhatLeavesTheRangeIsRefused)
{
    using Limits = std::numeric_limits<long double>;
    const long double huge = std::ldexp(1.0L, Limits::max_exponent * 2 / 5);
    const PositiveSeries big {{1, huge}, 0};
    EXPECT_FALSE(calculator::multiply(big, big, 3));
    EXPECT_TRUE(calculator::multiply(big, big, 1));
    const PositiveSeries tiny {{1 / huge}, 0};
    EXPECT_FALSE(calculator::multiply(tiny, tiny, 1));
    // A chance of nought has no positive terms; a ball that holds nought has no sign.
    EXPECT_FALSE(calculator::truncatedExponential(calculator::Ball::of(calculator::Integer(0)), 3));
    calculator::Ball unsure = calculator::Ball::of(calculator::Integer(1));
    arb_add_error_2exp_si(unsure.get(), 0);
    EXPECT_FALSE(calculator::truncatedExponential(unsure, 3));
}

} // namespace
