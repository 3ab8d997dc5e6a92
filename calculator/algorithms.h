#pragma once

// The algorithms behind the columns, one file each; columns.cpp picks one for a question and a
// model of the year.

#include "column.h"
#include "model.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace calculator {

// Some day holds two of n people, or with within > 0 two birthdays of n people lie at most W days
// apart, in d equally likely days around a circular year: a falling factorial
// (fallingfactorial.cpp).
std::unique_ptr<Column> makeFallingFactorial(Integer days, ulong within);

// Some day holds at least K of n people, for days grouped by weight: the coefficients of a
// product of truncated power series (polynomialproduct.cpp).
std::unique_ptr<Column> makePolynomialProduct(std::vector<DayGroup> groups, ulong atLeast);

// Some day holds at least K >= 3 of n people in d equally likely days, for any d: the counts of
// placements that leave every day below K, by a recurrence (equaldays.cpp).
std::unique_ptr<Column> makeEqualDays(Integer days, ulong atLeast);

// Returns p^m truncated to its first `terms` coefficients, exactly, for p with a constant term
// above zero (truncatedpower.cpp); the budget is polled as it goes.
IntegerPolynomial truncatedPower(const IntegerPolynomial &p, ulong m, slong terms,
                                 const Budget &budget);
// Returns p^m (m above 0) truncated to its first `terms` coefficients, in balls at prec bits; the
// budget is polled between products, so that a stop waits for one product at the most.
BallPolynomial truncatedPower(const BallPolynomial &p, ulong m, slong terms, slong prec,
                              const Budget &budget);

// Returns p^m (m above 0) from the top bit of m down, squaring and multiplying by p where a bit
// is set, so that one factor of each product stays short; times(a, b) returns a b, or nothing
// to give up. The budget is polled between bits.
template<typename Factor, typename Times>
std::optional<Factor> powerOf(const Factor &p, ulong m, const Times &times, const Budget &budget)
{
    std::optional<Factor> result = p;
    for (int bit = 62 - __builtin_clzl(m); bit >= 0 && result; --bit) {
        result = times(*result, *result);
        if (result && (m >> bit) & 1)
            result = times(*result, p);
        budget.poll();
    }
    return result;
}

// Days alike for the given person's birthday: the share of the given person's chance that falls
// on them, and the chance q = reachable / outOf that one member of the group lands within reach
// of such a day.
struct Reach
{
    Rational share;
    Integer reachable;
    Integer outOf;
};
// At least K - 1 of n people land within reach of the given person's birthday: binomial tails
// (givenperson.cpp).
std::unique_ptr<Column> makeGivenPerson(std::vector<Reach> reaches, ulong atLeast);

// Returns the number of terms the strong problem's sum has for groups, without making them.
double strongProblemTerms(const std::vector<DayGroup> &groups);
// Everyone in the group shares a birthday with someone else: inclusion and exclusion over the
// days held by one person alone (strongproblem.cpp).
std::unique_ptr<Column> makeStrongProblem(std::vector<DayGroup> groups);
// The same for equally likely days of any number, from 1 to 2^256: a term for each count of
// days held by one person alone, up to the group's size (strongproblem.cpp).
std::unique_ptr<Column> makeManyEqualDays(Integer days);
// The same for days grouped by weight, as a product of a truncated power series for each weight
// (everyoneseries.cpp): short where the choices of single days among the weights are many.
std::unique_ptr<Column> makeEveryoneSeries(std::vector<DayGroup> groups);

// The expected number of K-member subsets of the group that share a birthday, given the chance
// that K given people do, made by chance when it is first wanted (with its denominator's primes
// where they are known), the bits of its denominator and the seconds making it takes
// (expectedpairs.cpp).
std::unique_ptr<Column> makeExpectedPairs(std::function<Factored()> chance, double chanceBits,
                                          double chanceSeconds, ulong atLeast);

// The estimated seconds of a power of a whole number with the given bits: about 2.5 ns a bit,
// measured up to 17 million bits.
inline double powerSeconds(double bits)
{
    return 2.5e-9 * bits;
}

// Balls for the logarithms the algorithms take (loggamma.cpp): ln Gamma(x), ln x, and 1 - e^x
// without the cancellation of 1 - exp(x) for x near 0.
Ball lgammaOf(const Integer &x, slong prec);
Ball logOf(const Integer &x, slong prec);
Ball oneMinusExp(const Ball &x, slong prec);
// Returns ln(x!) in doubles, for estimates.
double logFactorial(double x);
// The ball steps a log-gamma takes, roughly, for the estimates.
inline constexpr double kLogGammaSteps = 600;

} // namespace calculator
