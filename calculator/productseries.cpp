#include "polynomialproduct.h"

#include <algorithm>
#include <cmath>

namespace calculator {

namespace {

// A group's exact power is made where its coefficients have at most this many bits.
constexpr double kExactPowerBits = double(1 << 16);

// Returns the factor of a group of several days in the series, in balls at prec bits, made
// from its exact power where that is small: (sum_{j<=h} h!/j! w^j x^j)^days takes J. C. P.
// Miller's few products of a large by a small number a coefficient, where squaring in balls
// multiplies long series. Its coefficient of x^n is then divided by h!^days T^n.
std::optional<BallPolynomial> exactPower(const GroupedDays &year, const DayGroup &group,
                                         ulong length, slong prec, const Ball &total,
                                         const Budget &budget)
{
    if (group.days < 2)
        return std::nullopt;
    const ulong highest = std::min(year.atLeast - 1, length - 1);
    const Integer scale = factorial(highest);
    const IntegerPolynomial day = dayFactor(group.weight, highest, scale);
    // The factor's value at 1, whose power bounds the coefficients.
    Integer atOne;
    fmpz_poly_evaluate_fmpz(get(atOne), day.get(), get(Integer(1)));
    if (double(group.days) * log2Of(atOne) > kExactPowerBits)
        return std::nullopt;
    const IntegerPolynomial power = truncatedPower(day, group.days, slong(length), budget);
    Ball divisor;
    arb_set_fmpz(divisor.get(), get(scale));
    arb_pow_ui(divisor.get(), divisor.get(), group.days, prec);
    BallPolynomial result;
    const slong terms = fmpz_poly_length(power.get());
    arb_poly_fit_length(result.get(), terms);
    for (slong n = 0; n < terms; ++n) {
        arb_ptr coefficient = result.get()->coeffs + n;
        arb_set_fmpz(coefficient, power.get()->coeffs + n);
        arb_div(coefficient, coefficient, divisor.get(), prec);
        arb_mul(divisor.get(), divisor.get(), total.get(), prec);
    }
    _arb_poly_set_length(result.get(), terms);
    _arb_poly_normalise(result.get());
    return result;
}

// Returns a day's factor of the series, sum_{j < K} (w x / T)^j / j!, up to x^(length - 1),
// in balls at prec bits.
BallPolynomial dayInBalls(const GroupedDays &year, const DayGroup &group, ulong length,
                          const Ball &total, slong prec)
{
    BallPolynomial day;
    Ball coefficient;
    arb_one(coefficient.get());
    Ball chance = Ball::of(group.weight);
    arb_div(chance.get(), chance.get(), total.get(), prec);
    for (ulong j = 0; j < year.atLeast && j < length; ++j) {
        arb_poly_set_coeff_arb(day.get(), slong(j), coefficient.get());
        arb_mul(coefficient.get(), coefficient.get(), chance.get(), prec);
        arb_div_ui(coefficient.get(), coefficient.get(), j + 1, prec);
    }
    return day;
}

} // namespace

// The estimated seconds of the series up to length terms: in extended floating point where
// that is good to enough bits, its products term by term; else in balls at prec bits, a few
// products of series of that length for each doubling of a group's power, and for each level
// of the product of the groups (about 0.25 us a term and a doubling of it). Both measured.
double seriesSeconds(const GroupedDays &year, double length, slong prec, slong enough)
{
    if (const auto fast = fastSeriesSeconds(year, ulong(length), enough))
        return *fast;
    double products = std::log2(double(year.groups.size()) + 1) + 1;
    for (const DayGroup &group : year.groups)
        products = std::max(products, 2 * std::log2(double(group.days) + 1));
    return 2.5e-7 * length * std::log2(length + 1) * products * double(std::max<slong>(prec, 128)) / 128;
}

// Returns the series prod_days (sum_{j < K} (w x / T)^j / j!) up to x^(length - 1) in balls
// at prec bits, or good to at least enough bits: its coefficient of x^n times n! is the
// chance that no day holds K of n.
BallPolynomial productSeries(const GroupedDays &year, ulong length, slong prec, slong enough,
                             const Budget &budget)
{
    if (auto fast = fastSeries(year, length, enough, budget))
        return std::move(*fast);
    std::vector<BallPolynomial> factors;
    const Ball total = Ball::of(year.total);
    for (const DayGroup &group : year.groups) {
        if (auto power = exactPower(year, group, length, prec, total, budget)) {
            factors.push_back(std::move(*power));
            continue;
        }
        factors.push_back(truncatedPower(dayInBalls(year, group, length, total, prec), group.days,
                                         slong(length), prec, budget));
    }
    const auto times = [length, prec](const BallPolynomial &a, const BallPolynomial &b) {
        std::optional<BallPolynomial> product(std::in_place);
        arb_poly_mullow(product->get(), a.get(), b.get(), slong(length), prec);
        return product;
    };
    return *productOf(std::move(factors), times, budget);
}

} // namespace calculator
