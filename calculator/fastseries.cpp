#include "polynomialproduct.h"
#include "positiveseries.h"

#include <algorithm>
#include <cmath>

namespace calculator {

namespace {

// The series in extended floating point is good to about 50 bits, and its classical products are
// the quicker up to about this length.
constexpr slong kFastBits = 48;
constexpr ulong kFastLength = 2048;
// The bits a day's chance is taken to before it goes into extended floating point.
constexpr slong kLeafBits = 128;
// A product of two coefficients and its sum, in extended floating point (measured).
constexpr double kFastProductSeconds = 2e-9;

// The product of the series in extended floating point without its numbers: a factor's length
// and bound, and the products of coefficients that made it.
struct Shape
{
    std::size_t length = 1;
    long double error = 0;
    double products = 0; // of two coefficients
};

// Returns the shape of the series' product up to length terms, as fastSeries makes it.
Shape shapeOf(const GroupedDays &year, ulong length)
{
    const auto times = [length](const Shape &a, const Shape &b) -> std::optional<Shape> {
        const std::size_t terms = std::min<std::size_t>(length, a.length + b.length - 1);
        const double n = double(terms);
        return Shape {terms, productError(a.length, a.error, b.length, b.error),
                      a.products + b.products + n * double(std::min(a.length, b.length))};
    };
    const std::size_t terms = std::min<ulong>(year.atLeast, length);
    // A day's chance is good to its bits but for the rounding of one division.
    const Shape day {terms, exponentialError(terms, kLeafBits - 2)};
    const Budget unlimited;
    std::vector<Shape> factors;
    factors.reserve(year.groups.size());
    for (const DayGroup &group : year.groups)
        factors.push_back(group.days == 1 ? day : *powerOf(day, group.days, times, unlimited));
    return *productOf(std::move(factors), times, unlimited);
}

// Returns whether the series in extended floating point, of the given shape, is good to
// enough bits.
bool fastEnough(const Shape &shape, slong enough)
{
    return shape.length <= kFastLength && enough <= kFastBits && shape.error < 1e-6L &&
        -std::log2(double(shape.error)) >= double(enough);
}

} // namespace

std::optional<double> fastSeriesSeconds(const GroupedDays &year, ulong length, slong enough)
{
    const Shape shape = shapeOf(year, length);
    if (!fastEnough(shape, enough))
        return std::nullopt;
    return kFastProductSeconds * shape.products;
}

// Returns the series as productSeries() does, from its product in extended floating point, or
// nothing where that leaves its range or is good to fewer than enough bits. Its products of
// positive numbers make no error of their own beyond the roundings, so they need no balls.
std::optional<BallPolynomial> fastSeries(const GroupedDays &year, ulong length, slong enough,
                                         const Budget &budget)
{
    if (!fastEnough(shapeOf(year, length), enough))
        return std::nullopt;
    // x = y / 2^s keeps the coefficients near 1 in scale up to y^length, where the chance
    // that no day holds K is n! times that of x^n: (2^s)^n / n! peaks at e^(2^s) when n is
    // 2^s, and is near 1 again at n = e 2^s.
    const slong scaleBits = std::max<slong>(0, std::lround(std::log2(double(length) / 2.72)));
    const Ball total = Ball::of(year.total);
    const auto times = [length](const PositiveSeries &a, const PositiveSeries &b) {
        return multiply(a, b, length);
    };
    std::vector<PositiveSeries> factors;
    for (const DayGroup &group : year.groups) {
        Ball chance = Ball::of(group.weight);
        arb_div(chance.get(), chance.get(), total.get(), kLeafBits);
        arb_mul_2exp_si(chance.get(), chance.get(), scaleBits);
        const auto day = truncatedExponential(chance, std::min<ulong>(year.atLeast, length));
        if (!day)
            return std::nullopt;
        auto power = powerOf(*day, group.days, times, budget);
        if (!power)
            return std::nullopt;
        factors.push_back(std::move(*power));
    }
    const auto product = productOf(std::move(factors), times, budget);
    if (!product || accurateBits(*product) < double(enough))
        return std::nullopt;
    return ballsOf(*product, -scaleBits);
}

} // namespace calculator
