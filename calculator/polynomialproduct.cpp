#include "algorithms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calculator {

namespace {

// Returns p^m truncated to its first `terms` coefficients, for p with a constant term above zero.
// By the recurrence that p g' = m p' g gives for g = p^m (J. C. P. Miller's), each coefficient
// takes deg p products of a large by a small number, where squaring would multiply large
// polynomials: g_n = sum_{k=1}^{deg p} ((m + 1) k - n) p_k g_{n-k} / (n p_0).
IntegerPolynomial truncatedPower(const IntegerPolynomial &p, ulong m, slong terms,
                                 const Budget &budget)
{
    IntegerPolynomial g;
    const slong degree = fmpz_poly_degree(p.get());
    fmpz_poly_fit_length(g.get(), terms);
    const fmpz *pc = p.get()->coeffs;
    fmpz *gc = g.get()->coeffs;
    fmpz_pow_ui(gc + 0, pc + 0, m);
    Integer sum;
    Integer factor;
    for (slong n = 1; n < terms; ++n) {
        if (n % 32 == 0)
            budget.poll();
        fmpz_zero(sum.get());
        for (slong k = 1; k <= std::min(n, degree); ++k) {
            // ((m + 1) k - n) p_k, which may be negative.
            fmpz_set_ui(factor.get(), m + 1);
            fmpz_mul_si(factor.get(), factor.get(), k);
            fmpz_sub_si(factor.get(), factor.get(), n);
            fmpz_mul(factor.get(), factor.get(), pc + k);
            fmpz_addmul(sum.get(), factor.get(), gc + n - k);
        }
        fmpz_mul_si(factor.get(), pc + 0, n);
        fmpz_divexact(gc + n, sum.get(), factor.get());
    }
    _fmpz_poly_set_length(g.get(), terms);
    _fmpz_poly_normalise(g.get());
    return g;
}

// Some day holds at least K of n people, for days grouped by weight. By the exponential
// generating function of the days' counts, the chance that none does is
//   n! [x^n] prod_days (sum_{j<K} (w x)^j / j!) / T^n,
// which over the integers is n! [x^n] prod_days (sum_{j<=h} h!/j! (w x)^j) / (h!^D T^n), with
// h = min(K - 1, n): the terms of higher degree do not reach x^n.
class PolynomialProduct : public Column
{
public:
    PolynomialProduct(std::vector<DayGroup> groups, ulong atLeast)
        : m_groups(std::move(groups)), m_atLeast(atLeast)
    {
        for (const DayGroup &group : m_groups) {
            fmpz_addmul_ui(m_total.get(), group.weight.get(), group.days);
            m_dayCount += group.days;
        }
    }

    double prepareBits(const Integer &largest) const override
    {
        const Integer needed = std::min(largest, mostWithoutCertainty());
        if (needed <= m_prepared)
            return 0;
        // Multiplying polynomials takes several times the room of the product.
        return 8 * (needed.toDouble() + 1) * coefficientBits(needed.toDouble());
    }

    void prepare(const Integer &largest, const Budget &budget) override
    {
        const Integer needed = std::min(largest, mostWithoutCertainty());
        if (needed <= m_prepared)
            return;
        if (needed.bits() > 40)
            throw Refusal(Refusal::Code::TooMuchMemory, {}, needed.toString(), prepareBits(needed),
                          budget.limits().bits);
        const slong terms = slong(needed.toUnsigned()) + 1;
        // A day's terms beyond x^needed cannot reach the coefficients wanted.
        m_highest = std::min(m_atLeast - 1, needed.toUnsigned());
        std::vector<IntegerPolynomial> factors;
        const Integer scale = factorial(m_highest);
        for (const DayGroup &group : m_groups) {
            IntegerPolynomial day;
            Integer weightPower(1);
            for (ulong j = 0; j <= m_highest; ++j) {
                Integer coefficient;
                fmpz_divexact(coefficient.get(), scale.get(), factorial(j).get());
                fmpz_mul(coefficient.get(), coefficient.get(), weightPower.get());
                fmpz_poly_set_coeff_fmpz(day.get(), slong(j), coefficient.get());
                fmpz_mul(weightPower.get(), weightPower.get(), group.weight.get());
            }
            factors.push_back(truncatedPower(day, group.days, terms, budget));
        }
        // A balanced product keeps the factors of each multiplication alike in size.
        while (factors.size() > 1) {
            std::vector<IntegerPolynomial> products;
            for (std::size_t i = 0; i + 1 < factors.size(); i += 2) {
                IntegerPolynomial product;
                fmpz_poly_mullow(product.get(), factors[i].get(), factors[i + 1].get(), terms);
                products.push_back(std::move(product));
            }
            if (factors.size() % 2 == 1)
                products.push_back(std::move(factors.back()));
            factors = std::move(products);
            budget.poll();
        }
        m_product = std::move(factors.front());
        m_scale = power(scale, m_dayCount);
        m_prepared = needed;
    }

    double exactCost(const Integer &n) const override
    {
        if (n >= *certainAt())
            return 1;
        return n.toDouble() * (log2Of(m_total) + log2Of(n)) + coefficientBits(n.toDouble());
    }

    Rational exact(const Integer &n) const override
    {
        if (n >= *certainAt())
            return Rational(Integer(1));
        if (n > m_prepared)
            throw std::logic_error("the product is not prepared for " + n.toString() + " people");
        const ulong people = toWord(n);
        Integer ways = factorial(people) * m_product.coefficient(slong(people));
        return oneMinus(Rational(ways, m_scale * power(m_total, people)));
    }

    void checkSearch(const Rational &, const Budget &budget) const override
    {
        const double bits = prepareBits(mostWithoutCertainty());
        if (bits > budget.limits().bits)
            throw Refusal(Refusal::Code::TooMuchMemory, {}, mostWithoutCertainty().toString(), bits,
                          budget.limits().bits);
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        prepare(mostWithoutCertainty(), budget);
        // The chance grows with the group: bisect for the first size that reaches the target.
        Integer low(0); // does not reach it
        Integer high = *certainAt(); // reaches it
        while (high - low > Integer(1)) {
            Integer middle;
            fmpz_add(middle.get(), low.get(), high.get());
            fmpz_fdiv_q_2exp(middle.get(), middle.get(), 1);
            (compare(exact(middle), target) >= 0 ? high : low) = middle;
        }
        return high;
    }

protected:
    std::optional<Integer> certainAt() const override
    {
        return mostWithoutCertainty() + Integer(1);
    }

private:
    // (K - 1) D people can still leave every day below K; one more cannot.
    Integer mostWithoutCertainty() const { return Integer(m_atLeast - 1) * Integer(m_dayCount); }

    // An upper bound on the bits of the coefficients of the product up to x^n: at most its value
    // at 1, and at most (K-1)!^D (D w)^n / n!, as the days' factors are below (K-1)! e^(w x).
    double coefficientBits(double n) const
    {
        const double log2e = 1 / std::log(2.0);
        const double highest = std::min(double(m_atLeast - 1), n);
        const double scaleBits = std::lgamma(highest + 1) * log2e;
        double atOne = 0;
        double heaviest = 1;
        for (const DayGroup &group : m_groups) {
            atOne += double(group.days) * (scaleBits + highest * log2Of(group.weight) + 2);
            heaviest = std::max(heaviest, log2Of(group.weight));
        }
        const double bound = double(m_dayCount) * scaleBits +
            n * (std::log2(double(m_dayCount)) + heaviest) - std::lgamma(n + 1) * log2e;
        return std::min(atOne, bound) + 64;
    }

    std::vector<DayGroup> m_groups;
    ulong m_atLeast;
    Integer m_total;
    ulong m_dayCount = 0;
    ulong m_highest = 0; // the highest power of x that a day's factor has
    IntegerPolynomial m_product;
    Integer m_scale;
    Integer m_prepared {-1};
};

} // namespace

std::unique_ptr<Column> makePolynomialProduct(std::vector<DayGroup> groups, ulong atLeast)
{
    return std::make_unique<PolynomialProduct>(std::move(groups), atLeast);
}

} // namespace calculator
