#include "positiveseries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calculator {

namespace {

using Limits = std::numeric_limits<long double>;

// A rounding moves a result by at most this much of itself, in any rounding mode.
constexpr long double kUnit = Limits::epsilon();
// Coefficients stay within 2^-kRange to 2^kRange: a product of two is then a normal number, and
// a sum of products cannot overflow.
constexpr int kRange = std::min(-Limits::min_exponent, Limits::max_exponent) / 2 - 32;
// Above this relative error the bounds' own roundings would need care.
constexpr long double kMostError = 1e-6L;

// The range's ends, 2^-kRange and 2^kRange.
const long double kSmallest = std::ldexp(1.0L, -kRange);
const long double kLargest = std::ldexp(1.0L, kRange);

bool inRange(long double x)
{
    return x >= kSmallest && x <= kLargest; // neither holds for a NaN
}

// The bits of a number read into a long double: a FLINT integer of up to 62 bits takes no memory
// of its own.
constexpr slong kReadBits = std::min(Limits::digits, 62);

// Returns the positive number x as a long double, truncated to kReadBits, or nothing where it
// lies outside the range.
std::optional<long double> nearby(const arf_t x)
{
    if (arf_sgn(x) <= 0 || !arf_is_finite(x))
        return std::nullopt;
    arf_t truncated;
    arf_init(truncated);
    arf_set_round(truncated, x, kReadBits, ARF_RND_DOWN);
    Integer mantissa;
    Integer exponent;
    arf_get_fmpz_2exp(get(mantissa), get(exponent), truncated);
    arf_clear(truncated);
    if (!fmpz_fits_si(get(exponent)) || std::abs(fmpz_get_si(get(exponent))) > 2 * kRange)
        return std::nullopt;
    const long double value = std::ldexp(static_cast<long double>(fmpz_get_ui(get(mantissa))),
                                         int(fmpz_get_si(get(exponent))));
    if (!inRange(value))
        return std::nullopt;
    return value;
}

// Sets y to the long double x exactly.
void setExactly(arf_t y, long double x)
{
    int exponent = 0;
    long double fraction = std::frexp(x, &exponent);
    // A word at a time: scaling by 2^64, taking the whole part and the rest are all exact. A
    // mantissa of one word, as the x87's, sets y directly.
    fraction = std::ldexp(fraction, 64);
    long double whole = std::floor(fraction);
    fraction -= whole;
    slong taken = 64;
    if (fraction == 0) {
        arf_set_ui(y, static_cast<ulong>(whole));
    } else {
        Integer mantissa;
        fmpz_set_ui(get(mantissa), static_cast<ulong>(whole));
        while (fraction != 0) {
            fraction = std::ldexp(fraction, 64);
            whole = std::floor(fraction);
            fmpz_mul_2exp(get(mantissa), get(mantissa), 64);
            fmpz_add_ui(get(mantissa), get(mantissa), static_cast<ulong>(whole));
            fraction -= whole;
            taken += 64;
        }
        arf_set_fmpz(y, get(mantissa));
    }
    arf_mul_2exp_si(y, y, slong(exponent) - taken);
}

} // namespace

std::optional<PositiveSeries> truncatedExponential(const Ball &c, std::size_t terms)
{
    const auto value = nearby(arb_midref(c.get()));
    if (!value || terms == 0 || arb_rel_accuracy_bits(c.get()) < Limits::digits)
        return std::nullopt;
    PositiveSeries series;
    series.coefficients.reserve(terms);
    long double coefficient = 1;
    for (std::size_t j = 0; j < terms; ++j) {
        if (!inRange(coefficient))
            return std::nullopt;
        series.coefficients.push_back(coefficient);
        coefficient = coefficient * *value / static_cast<long double>(j + 1);
    }
    series.error = exponentialError(terms, arb_rel_accuracy_bits(c.get()));
    if (!(series.error < kMostError))
        return std::nullopt;
    return series;
}

long double exponentialError(std::size_t terms, slong accurateBits)
{
    // The midpoint's truncation to kReadBits and the radius; c^j / j! takes j factors of c, each
    // within that of its own, and 2 j roundings.
    const long double error =
        std::ldexp(2.0L, 1 - int(kReadBits)) + std::ldexp(2.0L, -int(accurateBits));
    const long double last = static_cast<long double>(terms - 1);
    return last * (error + 2 * kUnit) * (1 + 1e-5L);
}

long double productError(std::size_t lengthA, long double errorA, std::size_t lengthB,
                         long double errorB)
{
    // A sum of m products, each positive, is within gamma_m = m u / (1 - m u) of itself (Higham,
    // Accuracy and Stability of Numerical Algorithms, 3.1), and the factors' errors multiply:
    // (1 + ea)(1 + eb)(1 + gamma) - 1, which is below (ea + eb + gamma)(1 + 1e-5) while that sum
    // is below 1e-6, the roundings of these few steps included.
    const long double m = static_cast<long double>(std::min(lengthA, lengthB));
    const long double gamma = m * kUnit / (1 - m * kUnit);
    return (errorA + errorB + gamma) * (1 + 1e-5L);
}

std::optional<PositiveSeries> multiply(const PositiveSeries &a, const PositiveSeries &b,
                                       std::size_t terms)
{
    const std::vector<long double> &x = a.coefficients;
    const std::vector<long double> &y = b.coefficients;
    if (x.empty() || y.empty())
        return std::nullopt;
    const std::size_t length = std::min(terms, x.size() + y.size() - 1);
    PositiveSeries product;
    product.coefficients.resize(length);
    for (std::size_t n = 0; n < length; ++n) {
        const std::size_t from = n >= y.size() ? n - y.size() + 1 : 0;
        const std::size_t to = std::min(n, x.size() - 1);
        // Four sums side by side keep the adder busy; a term still meets at most m roundings.
        long double sums[4] = {0, 0, 0, 0};
        std::size_t i = from;
        for (; i + 3 <= to; i += 4) {
            sums[0] += x[i] * y[n - i];
            sums[1] += x[i + 1] * y[n - i - 1];
            sums[2] += x[i + 2] * y[n - i - 2];
            sums[3] += x[i + 3] * y[n - i - 3];
        }
        for (; i <= to; ++i)
            sums[0] += x[i] * y[n - i];
        const long double sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
        if (!inRange(sum))
            return std::nullopt;
        product.coefficients[n] = sum;
    }
    product.error = productError(x.size(), a.error, y.size(), b.error);
    if (!(product.error < kMostError))
        return std::nullopt;
    return product;
}

BallPolynomial ballsOf(const PositiveSeries &s, slong scaleBits)
{
    BallPolynomial result;
    const slong length = slong(s.coefficients.size());
    arb_poly_fit_length(result.get(), length);
    // The true c is within e c of the computed one, so within e / (1 - e) of the computed one.
    mag_t widening;
    mag_init(widening);
    mag_set_d(widening, double(s.error / (1 - s.error)) * (1 + 1e-9));
    for (slong n = 0; n < length; ++n) {
        arb_ptr ball = result.get()->coeffs + n;
        setExactly(arb_midref(ball), s.coefficients[std::size_t(n)]);
        arf_mul_2exp_si(arb_midref(ball), arb_midref(ball), scaleBits * n);
        arf_get_mag(arb_radref(ball), arb_midref(ball));
        mag_mul(arb_radref(ball), arb_radref(ball), widening);
    }
    mag_clear(widening);
    _arb_poly_set_length(result.get(), length);
    _arb_poly_normalise(result.get());
    return result;
}

double accurateBits(const PositiveSeries &s)
{
    return -std::log2(double(s.error));
}

} // namespace calculator
