#include "algorithms.h"
#include "polynomialproduct.h"

#include <flint/fmpq_poly.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace calculator {

namespace {

// A polynomial with rational coefficients, FLINT's, over one common denominator.
class RationalPolynomial
{
public:
    RationalPolynomial() { fmpq_poly_init(m_value); }
    RationalPolynomial(const RationalPolynomial &other)
    {
        fmpq_poly_init(m_value);
        fmpq_poly_set(m_value, other.m_value);
    }
    RationalPolynomial(RationalPolynomial &&other) noexcept
    {
        fmpq_poly_init(m_value);
        fmpq_poly_swap(m_value, other.m_value);
    }
    RationalPolynomial &operator=(RationalPolynomial other) noexcept
    {
        fmpq_poly_swap(m_value, other.m_value);
        return *this;
    }
    ~RationalPolynomial() { fmpq_poly_clear(m_value); }

    fmpq_poly_struct *get() { return m_value; }
    const fmpq_poly_struct *get() const { return m_value; }

private:
    fmpq_poly_t m_value;
};

// No one of n people is alone on their birthday, for days grouped by weight. By the exponential
// generating function of each day's count, in which a day holds no one or two and more,
//   P = n! [x^n] prod_groups (e^(w x) - w x)^days / T^n,
// a product of as many truncated series as there are weights, whatever the number of their
// days: short where the strong problem's inclusion and exclusion over single days has a term
// for every choice of them among the weights.
class EveryoneSeries : public Column
{
public:
    explicit EveryoneSeries(std::vector<DayGroup> groups) : m_groups(std::move(groups))
    {
        for (const DayGroup &group : m_groups) {
            fmpz_addmul_ui(get(m_total), get(group.weight), group.days);
            m_dayCount += double(group.days);
            m_weightBits = std::max(m_weightBits, log2Of(group.weight));
        }
        m_totalBits = log2Of(m_total);
    }

    double prepareBits(const Integer &largest) const override
    {
        if (largest <= m_prepared)
            return 0;
        // A product holds its factors and their product, a few series of this many terms.
        const double terms = largest.toDouble() + 1;
        return 8 * terms * coefficientBits(terms);
    }

    // A truncated product of series of `terms` terms of b bits takes about 6 ns for each bit of
    // terms b, and the 0.35th power of that beyond 1.5 10^7 bits more (measured up to 2000
    // people on 40 weights, FLINT's fractions kept in lowest terms included); a weight's power
    // takes two products a bit of its days, and the weights one product each.
    double prepareSeconds(const Integer &largest) const override
    {
        if (largest <= m_prepared)
            return 0;
        const double terms = largest.toDouble() + 1;
        const double size = terms * coefficientBits(terms);
        const double product = 6e-9 * size * std::max(1.0, std::pow(size / 1.5e7, 0.35));
        double products = 0;
        for (const DayGroup &group : m_groups)
            products += 1 + 2 * std::floor(std::log2(double(group.days)));
        return products * product;
    }

    void prepare(const Integer &largest, const Budget &budget) override
    {
        if (largest <= m_prepared)
            return;
        if (largest.bits() > 32)
            throw Refusal(Refusal::Code::TooMuchMemory, {}, largest.toString(),
                          prepareBits(largest), budget.limits().bits);
        const slong terms = slong(largest.toUnsigned()) + 1;
        std::vector<RationalPolynomial> factors;
        for (const DayGroup &group : m_groups) {
            // e^(w x) - w x to x^(terms - 1): (w x)^j / j! for every j but 1.
            RationalPolynomial day;
            Integer power(1);
            Integer factorialOf(1);
            for (slong j = 0; j < terms; ++j) {
                if (j > 0) {
                    power = power * group.weight;
                    fmpz_mul_ui(get(factorialOf), get(factorialOf), ulong(j));
                }
                if (j == 1)
                    continue;
                fmpq_t coefficient;
                fmpq_init(coefficient);
                fmpq_set_fmpz_frac(coefficient, get(power), get(factorialOf));
                fmpq_poly_set_coeff_fmpq(day.get(), j, coefficient);
                fmpq_clear(coefficient);
            }
            RationalPolynomial raised;
            fmpq_poly_pow_trunc(raised.get(), day.get(), group.days, terms);
            factors.push_back(std::move(raised));
            budget.poll();
        }
        const auto times = [terms](const RationalPolynomial &a, const RationalPolynomial &b) {
            std::optional<RationalPolynomial> product(std::in_place);
            fmpq_poly_mullow(product->get(), a.get(), b.get(), terms);
            return product;
        };
        m_product = *productOf(std::move(factors), times, budget);
        m_prepared = largest;
    }

    double exactCost(const Integer &n) const override
    {
        return n.toDouble() * m_totalBits + coefficientBits(n.toDouble() + 1);
    }

    Rational exact(const Integer &n) const override
    {
        if (n > m_prepared)
            throw std::logic_error("the series is not prepared for " + n.toString() + " people");
        const ulong people = toWord(n);
        fmpq_t coefficient;
        fmpq_init(coefficient);
        fmpq_poly_get_coeff_fmpq(coefficient, m_product.get(), slong(people));
        const Rational scale(factorial(people), power(m_total, people));
        Rational value;
        fmpq_mul(get(value), coefficient, get(scale));
        fmpq_clear(coefficient);
        return value;
    }

    Estimate searchEstimate(const Rational &target, const Budget &budget) const override
    {
        const double seconds = prepareSeconds(Integer(ulong(searchBound(target))));
        const double allowed = std::chrono::duration<double>(budget.limits().time).count();
        if (seconds > allowed)
            throw Refusal(Refusal::Code::TooSlow, {}, "a search", seconds, allowed);
        return {seconds, prepareBits(Integer(ulong(searchBound(target))))};
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        // The chance is not monotone in n, so the sizes are scanned in order from one person.
        searchEstimate(target, budget);
        const Integer bound(ulong(searchBound(target)));
        prepare(bound, budget);
        for (Integer n(1); n <= bound; n = n + Integer(1)) {
            if (compare(exact(n), target) >= 0)
                return n;
            budget.poll();
        }
        throw Refusal(Refusal::Code::NoGroupReaches, {}, bound.toString());
    }

private:
    // The bits of the product's coefficients up to x^(terms - 1): weights to that power over
    // its factorial, on a common denominator.
    double coefficientBits(double terms) const
    {
        return terms * (m_weightBits + std::log2(std::max(terms, 2.0))) + 64;
    }

    // A group size by which the target is surely reached, as for the strong problem: where the
    // expected number of people alone has fallen below -ln(target), with room to spare, taking
    // the lightest day's chance for all.
    double searchBound(const Rational &target) const
    {
        const double lightest = m_groups.front().weight.toDouble() / m_total.toDouble();
        const double d = 1 / lightest;
        const double t = target.numerator().toDouble() / target.denominator().toDouble();
        double n = std::max(2.0, d);
        for (int i = 0; i < 100; ++i)
            n = std::max(d, d * std::log(std::max(n * m_dayCount / d, 2.0) / -std::log(t)));
        return std::min(n + d, 1e12);
    }

    std::vector<DayGroup> m_groups;
    Integer m_total;
    double m_dayCount = 0;
    double m_weightBits = 0;
    double m_totalBits = 0;
    RationalPolynomial m_product;
    Integer m_prepared = Integer(-1);
};

} // namespace

std::unique_ptr<Column> makeEveryoneSeries(std::vector<DayGroup> groups)
{
    return std::make_unique<EveryoneSeries>(std::move(groups));
}

} // namespace calculator
