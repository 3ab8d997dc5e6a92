#pragma once

// Some day holds at least K of n people, for days grouped by weight. By the exponential
// generating function of the days' counts, the chance that none does is
//   n! [x^n] prod_days (sum_{j<K} (w x)^j / j!) / T^n,
// which over the integers is n! [x^n] prod_days (sum_{j<=h} h!/j! (w x)^j) / (h!^D T^n), with
// h = min(K - 1, n): the terms of higher degree do not reach x^n. The product is made exactly
// (polynomialproduct.cpp), or as a series in balls (productseries.cpp), the quickest of which is
// in extended floating point (fastseries.cpp); a search for a target runs on the series
// (productsearch.cpp).

#include "algorithms.h"

#include <optional>
#include <utility>
#include <vector>

namespace calculator {

// What the product is made of: the days grouped by weight, K, and the sum of the weights T.
struct GroupedDays
{
    std::vector<DayGroup> groups;
    ulong atLeast = 2;
    Integer total;
};

// Returns a day's factor over the integers, sum_{j<=h} h!/j! (w x)^j, for weight w and h highest,
// with scale = h!.
IntegerPolynomial dayFactor(const Integer &weight, ulong highest, const Integer &scale);

// Returns the product of factors (at least one), balanced so that the factors of each
// multiplication stay alike in size, with times as for powerOf (algorithms.h).
template<typename Factor, typename Times>
std::optional<Factor> productOf(std::vector<Factor> factors, const Times &times,
                                const Budget &budget)
{
    while (factors.size() > 1) {
        std::vector<Factor> products;
        for (std::size_t i = 0; i + 1 < factors.size(); i += 2) {
            auto product = times(factors[i], factors[i + 1]);
            if (!product)
                return std::nullopt;
            products.push_back(std::move(*product));
        }
        if (factors.size() % 2 == 1)
            products.push_back(std::move(factors.back()));
        factors = std::move(products);
        budget.poll();
    }
    return std::move(factors.front());
}

// Returns the series prod_days (sum_{j < K} (w x / T)^j / j!) up to x^(length - 1) in balls at
// prec bits, or good to at least enough bits: its coefficient of x^n times n! is the chance that
// no day holds K of n.
BallPolynomial productSeries(const GroupedDays &year, ulong length, slong prec, slong enough,
                             const Budget &budget);
// Returns the estimated seconds of productSeries up to length terms.
double seriesSeconds(const GroupedDays &year, double length, slong prec, slong enough);

// Returns the series as productSeries() does, from its product in extended floating point, or
// nothing where that leaves its range or is good to fewer than enough bits.
std::optional<BallPolynomial> fastSeries(const GroupedDays &year, ulong length, slong enough,
                                         const Budget &budget);
// Returns the estimated seconds of fastSeries up to length terms, or nothing where it would not
// be good to enough bits.
std::optional<double> fastSeriesSeconds(const GroupedDays &year, ulong length, slong enough);

// The whole product prod_days (sum_{j < K} (w x / T)^j / j!), of degree D (K - 1), from its
// values at a power of two of points, more than its degree, around the circle |x| = c: their
// inverse discrete Fourier transform is each coefficient a_n times c^n, in balls whose radius is
// about 2^-prec of the sum of all of them. The terms a_n c^n peak near n = c, where the chances
// are good to nearly prec bits, and fall away from it, where they are good to fewer.
class CircleCoefficients
{
public:
    // Returns the points the transforms take, or nothing where they would take too many.
    static std::optional<ulong> points(const GroupedDays &year);
    // Returns the estimated seconds of making the coefficients at prec bits, or nothing where
    // the transforms would take too many points.
    static std::optional<double> seconds(const GroupedDays &year, slong prec);

    // Makes the coefficients about the circle of radius centre (at least 1), where points()
    // gives a number.
    CircleCoefficients(const GroupedDays &year, ulong centre, slong prec, const Budget &budget);

    // Returns the chance that no day holds K of n people, n! a_n.
    Ball none(ulong n) const;
    ulong centre() const { return m_centre; }
    slong precision() const { return m_precision; }

private:
    ulong m_centre;
    slong m_precision;
    std::vector<Ball> m_terms; // a_n c^n
};

class PolynomialProduct : public Column
{
public:
    PolynomialProduct(std::vector<DayGroup> groups, ulong atLeast);

    double prepareBits(const Integer &largest) const override;
    void prepare(const Integer &largest, const Budget &budget) override;
    double exactCost(const Integer &n) const override;
    Rational exact(const Integer &n) const override;
    std::optional<double> passSteps(const Integer &last, slong prec) const override;
    // The series in balls holds the chance that no day holds K for every size up to its length,
    // each as a sum of positive terms: its error stays relative, so the pass needs only the
    // digits' precision and the bits the products lose.
    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override;
    Estimate searchEstimate(const Rational &target, const Budget &budget) const override;
    // The chance grows with the group. The search runs on the series in balls, which holds the
    // chance for every size up to its length: the length grows until the target is reached,
    // then the first size that reaches it is bisected for. Where a ball cannot decide, the
    // precision doubles, and last the exact value decides.
    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override;

protected:
    std::optional<Integer> certainAt() const override;

private:
    static constexpr slong kSearchPrecision = 64;
    // The circle's balls lose the bits of the terms' spread and of the transforms.
    static constexpr slong kCirclePrecision = 128;
    // A pass's and a search's precision is the bits their digits need and 64 more: a series good
    // to 16 of those 64 rounds all but a few rows in 2^16 directly.
    static constexpr slong kBitsBeyondDigits = 48;
    static constexpr slong kShortFactor = 8;
    static constexpr slong kRunningTerms = 128;

    // Returns the length of the search's first series, from the Poisson estimate.
    double searchLength(const Rational &target) const;
    double poissonEstimate(const Rational &target) const;
    // Returns whether the chance for n people (n below the series' length) is at least target:
    // from the series where its ball decides, else from the series at more bits, else exactly.
    bool decide(ulong n, const Rational &target, slong &prec, const Budget &budget);
    // Returns whether the chance for n people reaches target, where balls cannot decide it.
    bool decideExactly(ulong n, const Rational &target, const Budget &budget);
    // The search on the coefficients about a circle: out from the estimate in growing steps
    // until the group is bracketed, then by halves, each size decided on the circle about it.
    Integer circleSearch(const Rational &target, const Budget &budget);
    // Returns the estimated seconds of that search, or nothing where it cannot run.
    std::optional<double> circleSeconds() const;
    // (K - 1) D people can still leave every day below K; one more cannot.
    Integer mostWithoutCertainty() const
    {
        return Integer(m_year.atLeast - 1) * Integer(m_dayCount);
    }
    // An upper bound on the bits of the coefficients of the product up to x^n.
    double coefficientBits(double n) const;

    GroupedDays m_year;
    ulong m_dayCount = 0;
    ulong m_singleDays = 0; // in groups of one day
    double m_dayWeightBits = 0; // the sum over the days of log2 of their weights
    double m_heaviestBits = 1; // log2 of the heaviest weight, and at least 1
    double m_totalBits = 0;
    ulong m_highest = 0; // the highest power of x that a day's factor has
    IntegerPolynomial m_product;
    Integer m_scale;
    Integer m_prepared {-1};
    BallPolynomial m_series; // the last series in balls the search made
    ulong m_seriesLength = 0; // and its length
};

} // namespace calculator
