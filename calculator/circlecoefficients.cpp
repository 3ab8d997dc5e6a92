#include "polynomialproduct.h"

#include <algorithm>
#include <cmath>

namespace calculator {

namespace {

// More points than this take more memory and time than a search should.
constexpr ulong kMostPoints = 1UL << 20;

// Owns a vector of complex balls, which the transforms work on.
class ComplexBalls
{
public:
    explicit ComplexBalls(ulong length) : m_length(slong(length)), m_balls(_acb_vec_init(m_length))
    {
    }
    ComplexBalls(const ComplexBalls &) = delete;
    ComplexBalls &operator=(const ComplexBalls &) = delete;
    ~ComplexBalls() { _acb_vec_clear(m_balls, m_length); }

    acb_ptr get() { return m_balls; }

private:
    slong m_length;
    acb_ptr m_balls;
};

// The product's degree: each day's factor stops at x^(K - 1).
ulong degreeOf(const GroupedDays &year)
{
    ulong days = 0;
    for (const DayGroup &group : year.groups)
        days += group.days;
    return days * (year.atLeast - 1);
}

} // namespace

std::optional<ulong> CircleCoefficients::points(const GroupedDays &year)
{
    const ulong degree = degreeOf(year);
    ulong points = 2;
    while (points <= degree && points <= kMostPoints)
        points *= 2;
    if (points > kMostPoints)
        return std::nullopt;
    return points;
}

// A transform of M points takes about 0.08 us a point and a halving at 128 bits, one for each
// group and one back; raising a point to a group's days about 1.5 products a bit of the days, at
// about 0.15 us each (both measured).
std::optional<double> CircleCoefficients::seconds(const GroupedDays &year, slong prec)
{
    const auto m = points(year);
    if (!m)
        return std::nullopt;
    const double size = double(*m);
    const double scale = std::max(1.0, double(prec) / 128);
    double powers = 0;
    for (const DayGroup &group : year.groups)
        powers += 1.5 * std::log2(double(group.days) + 1) + 1;
    return scale *
        (double(year.groups.size() + 1) * 0.8e-7 * size * std::log2(size) + size * powers * 1.5e-7);
}

CircleCoefficients::CircleCoefficients(const GroupedDays &year, ulong centre, slong prec,
                                       const Budget &budget)
    : m_centre(centre), m_precision(prec)
{
    const ulong m = *points(year);
    ComplexBalls values(m);
    ComplexBalls group(m);
    ComplexBalls factor(m);
    for (ulong k = 0; k < m; ++k)
        acb_one(values.get() + k);
    const Ball total = Ball::of(year.total);
    for (const DayGroup &day : year.groups) {
        // A day's factor on the circle |x| = centre: its coefficients (w centre / T)^j / j!.
        Ball chance = Ball::of(day.weight * Integer(centre));
        arb_div(chance.get(), chance.get(), total.get(), prec);
        Ball coefficient;
        arb_one(coefficient.get());
        for (ulong j = 0; j < m; ++j)
            acb_zero(factor.get() + j);
        for (ulong j = 0; j < year.atLeast; ++j) {
            arb_set(acb_realref(factor.get() + j), coefficient.get());
            arb_mul(coefficient.get(), coefficient.get(), chance.get(), prec);
            arb_div_ui(coefficient.get(), coefficient.get(), j + 1, prec);
        }
        acb_dft(group.get(), factor.get(), slong(m), prec);
        budget.poll();
        for (ulong k = 0; k < m; ++k) {
            acb_pow_ui(group.get() + k, group.get() + k, day.days, prec);
            acb_mul(values.get() + k, values.get() + k, group.get() + k, prec);
            if (k % 4096 == 0)
                budget.poll();
        }
    }
    // More points than the degree, so the cyclic product is the product itself.
    acb_dft_inverse(factor.get(), values.get(), slong(m), prec);
    budget.poll();
    const ulong degree = degreeOf(year);
    m_terms.resize(degree + 1);
    for (ulong n = 0; n <= degree; ++n)
        arb_set(m_terms[n].get(), acb_realref(factor.get() + n));
}

Ball CircleCoefficients::none(ulong n) const
{
    if (n >= m_terms.size())
        return Ball();
    // a_n = t_n / centre^n, and the chance n! a_n.
    Ball chance = m_terms[n];
    Ball factor;
    arb_fac_ui(factor.get(), n, m_precision);
    arb_mul(chance.get(), chance.get(), factor.get(), m_precision);
    arb_ui_pow_ui(factor.get(), m_centre, n, m_precision);
    arb_div(chance.get(), chance.get(), factor.get(), m_precision);
    return chance;
}

} // namespace calculator
