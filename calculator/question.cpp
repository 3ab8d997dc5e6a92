#include "question.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace calculator {

namespace {

double log2Of(const Integer &value)
{
    return std::max(1.0, double(value.bits()));
}

Integer fromUnsigned(ulong value)
{
    return Integer::fromUnsigned(value);
}

ulong toWord(const Integer &value)
{
    if (!value.fitsUnsigned())
        throw Refusal(Refusal::TooLarge, "the numbers are too large to compute exactly");
    return value.toUnsigned();
}

Rational one()
{
    return Rational(Integer(1));
}

Rational oneMinus(const Rational &x)
{
    return one() - x;
}

Ball oneMinus(const Ball &x, slong prec)
{
    Ball result;
    arb_sub_si(result.get(), x.get(), 1, prec);
    arb_neg(result.get(), result.get());
    return result;
}

// -expm1(x) = 1 - e^x, without the cancellation of 1 - exp(x) for x near 0.
Ball oneMinusExp(const Ball &x, slong prec)
{
    Ball result;
    arb_expm1(result.get(), x.get(), prec);
    arb_neg(result.get(), result.get());
    return result;
}

Ball lgammaOf(const Integer &x, slong prec)
{
    Ball result;
    const Ball argument = Ball::of(x);
    arb_lgamma(result.get(), argument.get(), prec);
    return result;
}

Ball logOf(const Integer &x, slong prec)
{
    Ball result;
    const Ball argument = Ball::of(x);
    arb_log(result.get(), argument.get(), prec);
    return result;
}

// Some day holds two of n people, or two birthdays of n people lie at most W days apart on a
// circular year of d equally likely days. The chance that none do is that of placing n gaps of at
// least W + 1 days around the circle: (d - nW - 1)! / ((d - n(W + 1))! d^(n - 1)).
class EqualDaysAny : public Column
{
public:
    EqualDaysAny(Integer days, ulong within) : m_days(std::move(days)), m_within(within) { }

    double exactCost(const Integer &n) const override
    {
        return certainValue(n) ? 1 : n.toDouble() * log2Of(m_days);
    }

    Rational exact(const Integer &n) const override
    {
        if (const auto special = certainValue(n))
            return *special;
        const ulong people = toWord(n);
        Integer low = lowestFactor(n);
        Integer arrangements;
        fmpz_rfac_ui(arrangements.get(), low.get(), people - 1);
        return oneMinus(Rational(arrangements, power(m_days, people - 1)));
    }

    bool canEnclose() const override { return true; }

    Ball enclose(const Integer &n, slong prec) const override
    {
        if (const auto special = certainValue(n))
            return Ball::of(*special, prec);
        Integer top = m_days - n * fromUnsigned(m_within);
        Ball logNone = lgammaOf(top, prec);
        const Ball low = lgammaOf(lowestFactor(n), prec);
        arb_sub(logNone.get(), logNone.get(), low.get(), prec);
        Ball logDays = logOf(m_days, prec);
        const Ball factors = Ball::of(n - 1);
        arb_mul(logDays.get(), logDays.get(), factors.get(), prec);
        arb_sub(logNone.get(), logNone.get(), logDays.get(), prec);
        return oneMinusExp(logNone, prec);
    }

protected:
    std::optional<Integer> certainAt() const override
    {
        // Beyond d/(W + 1) people the gaps cannot all be W + 1 days; but one person shares
        // nothing, however few the days.
        Integer n;
        fmpz_fdiv_q_ui(n.get(), m_days.get(), m_within + 1);
        return std::max(n + 1, Integer(2));
    }

private:
    // d - n(W + 1) + 1, the smallest of the n - 1 factors of (d - nW - 1)! / (d - n(W + 1))!.
    Integer lowestFactor(const Integer &n) const
    {
        return m_days - n * fromUnsigned(m_within + 1) + 1;
    }

    std::optional<Rational> certainValue(const Integer &n) const
    {
        if (n <= 1)
            return Rational();
        if (n >= *certainAt())
            return one();
        return std::nullopt;
    }

    Integer m_days;
    ulong m_within;
};

// Days alike for the given person's birthday: the share of the given person's chance that falls
// on them, and the chance q that one member of the group lands within reach of such a day.
struct Reach
{
    Rational share;
    Integer reachable; // q = reachable / out of
    Integer outOf;
};

// At least K - 1 of n people land within reach of the given person's birthday: for each kind of
// day, the upper tail of a binomial distribution, weighed by the share of that kind.
class Given : public Column
{
public:
    Given(std::vector<Reach> reaches, ulong atLeast)
        : m_reaches(std::move(reaches)), m_atLeast(atLeast)
    { }

    double exactCost(const Integer &n) const override
    {
        double cost = 0;
        const double terms = std::min(double(m_atLeast - 1), n.toDouble() + 1);
        for (const Reach &reach : m_reaches)
            cost += n.toDouble() * log2Of(reach.outOf) * terms;
        return cost;
    }

    Rational exact(const Integer &n) const override
    {
        const ulong people = toWord(n);
        Rational miss; // the chance that fewer than K - 1 are within reach
        for (const Reach &reach : m_reaches) {
            const Integer unreachable = reach.outOf - reach.reachable;
            Integer favourable;
            for (ulong j = 0; j < m_atLeast - 1 && j <= people; ++j) {
                const Integer term =
                    binomial(n, j) * power(reach.reachable, j) * power(unreachable, people - j);
                fmpz_add(favourable.get(), favourable.get(), term.get());
            }
            Rational part(favourable, power(reach.outOf, people));
            fmpq_mul(part.get(), part.get(), reach.share.get());
            fmpq_add(miss.get(), miss.get(), part.get());
        }
        return oneMinus(miss);
    }

    bool canEnclose() const override { return true; }

    Ball enclose(const Integer &n, slong prec) const override
    {
        Ball total;
        const Ball people = Ball::of(n);
        for (const Reach &reach : m_reaches) {
            // log(1 - q), from log1p(-q) so that a tiny q keeps its digits.
            Ball q = Ball::of(Rational(reach.reachable, reach.outOf), prec);
            Ball logMiss;
            arb_neg(logMiss.get(), q.get());
            arb_log1p(logMiss.get(), logMiss.get(), prec);
            Ball hit;
            if (reach.reachable == reach.outOf) {
                // Everyone lands within reach: certain once there are K - 1 people.
                arb_set_ui(hit.get(), n >= fromUnsigned(m_atLeast - 1) ? 1 : 0);
            } else if (m_atLeast == 2) {
                arb_mul(hit.get(), logMiss.get(), people.get(), prec);
                hit = oneMinusExp(hit, prec);
            } else {
                // C(n, j) q^j (1 - q)^(n - j) for j = 0, 1, ..., each from the one before by
                // (n - j + 1)/j q/(1 - q); the first through logarithms, as n may be huge.
                Ball term;
                arb_mul(term.get(), logMiss.get(), people.get(), prec);
                arb_exp(term.get(), term.get(), prec);
                Ball odds = oneMinus(q, prec);
                arb_div(odds.get(), q.get(), odds.get(), prec);
                Ball fewer = term;
                for (ulong j = 1; j < m_atLeast - 1 && n >= fromUnsigned(j); ++j) {
                    const Ball factor = Ball::of(n - fromUnsigned(j - 1));
                    arb_mul(term.get(), term.get(), factor.get(), prec);
                    arb_div_ui(term.get(), term.get(), j, prec);
                    arb_mul(term.get(), term.get(), odds.get(), prec);
                    arb_add(fewer.get(), fewer.get(), term.get(), prec);
                }
                hit = oneMinus(fewer, prec);
            }
            const Ball share = Ball::of(reach.share, prec);
            arb_addmul(total.get(), hit.get(), share.get(), prec);
        }
        return total;
    }

protected:
    std::optional<Integer> certainAt() const override
    {
        for (const Reach &reach : m_reaches) {
            if (reach.reachable != reach.outOf)
                return std::nullopt;
        }
        return fromUnsigned(m_atLeast - 1);
    }

private:
    std::vector<Reach> m_reaches;
    ulong m_atLeast;
};

// The expected number of K-member subsets of the group whose birthdays all fall together:
// C(n, K) times the chance that K given people do.
class Pairs : public Column
{
public:
    Pairs(Rational chance, ulong atLeast) : m_chance(std::move(chance)), m_atLeast(atLeast) { }

    double exactCost(const Integer &n) const override
    {
        return double(m_atLeast) * log2Of(n) + double(fmpz_bits(fmpq_denref(m_chance.get())) + 1);
    }

    Rational exact(const Integer &n) const override
    {
        Rational result(binomial(n, m_atLeast));
        fmpq_mul(result.get(), result.get(), m_chance.get());
        return result;
    }

    Integer smallestGroupReaching(const Rational &, const Budget &) override
    {
        throw Refusal(Refusal::Unsupported, "an expected number has no target probability");
    }

private:
    Rational m_chance;
    ulong m_atLeast;
};

// Returns p^m truncated to its first `terms` coefficients, for p with a constant term above zero.
// By the recurrence that p g' = m p' g gives for g = p^m (J. C. P. Miller's), each coefficient
// takes deg p products of a large by a small number, where squaring would multiply large
// polynomials: g_n = sum_{k=1}^{deg p} ((m + 1) k - n) p_k g_{n-k} / (n p_0).
IntegerPolynomial truncatedPower(const IntegerPolynomial &p, ulong m, slong terms)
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
class PolynomialAny : public Column
{
public:
    PolynomialAny(std::vector<DayGroup> groups, ulong atLeast)
        : m_groups(std::move(groups)), m_atLeast(atLeast)
    {
        for (const DayGroup &group : m_groups) {
            fmpz_addmul_ui(m_total.get(), group.weight.get(), group.days);
            m_dayCount += group.days;
        }
    }

    void prepare(const Integer &largest, const Budget &budget) override
    {
        const Integer most = mostWithoutCertainty();
        const Integer needed = std::min(largest, most);
        if (needed <= m_prepared)
            return;
        const double length = needed.toDouble() + 1;
        // Multiplying polynomials takes several times the room of the product.
        if (needed.bits() > 40 || length * coefficientBits(needed.toDouble()) > budget.bits / 8)
            throw Refusal(Refusal::TooLarge,
                          "at least " + std::to_string(m_atLeast) +
                              " sharing among so many people needs more memory than 1 GiB");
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
            factors.push_back(truncatedPower(day, group.days, terms));
            budget.checkTime();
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
            budget.checkTime();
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
            return one();
        if (n > m_prepared)
            throw std::logic_error("the product is not prepared for " + n.toString() + " people");
        const ulong people = toWord(n);
        Integer ways = factorial(people) * m_product.coefficient(slong(people));
        return oneMinus(Rational(ways, m_scale * power(m_total, people)));
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        prepare(mostWithoutCertainty(), budget);
        // The chance grows with the group: bisect for the first size that reaches the target.
        Integer low(0); // does not reach it
        Integer high = *certainAt(); // reaches it
        while (high - low > 1) {
            Integer middle;
            fmpz_add(middle.get(), low.get(), high.get());
            fmpz_fdiv_q_2exp(middle.get(), middle.get(), 1);
            (compare(exact(middle), target) >= 0 ? high : low) = middle;
        }
        return high;
    }

protected:
    std::optional<Integer> certainAt() const override { return mostWithoutCertainty() + 1; }

private:
    // (K - 1) D people can still leave every day below K; one more cannot.
    Integer mostWithoutCertainty() const
    {
        return fromUnsigned(m_atLeast - 1) * fromUnsigned(m_dayCount);
    }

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
    Integer m_prepared = -1;
};

// No one of n people is alone on their birthday. By inclusion and exclusion over the set S of
// days held by exactly one person, with p_S the chance of S and m its size,
//   P = sum_S (-1)^m n!/(n - m)! prod_{i in S} p_i (1 - p_S)^(n - m).
// Days of one weight are alike, so S is counted by how many days it takes of each weight: a term
// for each choice (i_g) with i_g from 0 to the days of weight g, multiplied by prod C(days, i_g).
class Everyone : public Column
{
public:
    // The choices of single days, with m = sum i_g, s = sum i_g w_g and the term's factor
    // (-1)^m prod C(days, i_g) w_g^i_g, apart from n!/(n - m)!.
    struct Choice
    {
        ulong m = 0;
        Integer s;
        Integer factor;
    };

    explicit Everyone(std::vector<DayGroup> groups) : m_groups(std::move(groups))
    {
        for (const DayGroup &group : m_groups) {
            fmpz_addmul_ui(m_total.get(), group.weight.get(), group.days);
            m_dayCount += double(group.days);
        }
    }

    // Returns the number of terms of the sum, without making them.
    static double termCount(const std::vector<DayGroup> &groups)
    {
        double count = 1;
        for (const DayGroup &group : groups)
            count *= double(group.days) + 1;
        return count;
    }

    double exactCost(const Integer &n) const override
    {
        const double terms =
            std::min(termCount(m_groups), std::pow(n.toDouble() + 1, double(m_groups.size())));
        return terms * (n.toDouble() + 1) * log2Of(m_total);
    }

    Rational exact(const Integer &n) const override
    {
        const ulong people = toWord(n);
        Integer sum;
        for (const Choice &choice : choices(people)) {
            // n!/(n - m)! (T - s)^(n - m)
            Integer term;
            fmpz_fac_ui(term.get(), 0);
            if (choice.m > 0)
                fmpz_rfac_uiui(term.get(), people - choice.m + 1, choice.m);
            term = term * choice.factor * power(m_total - choice.s, people - choice.m);
            fmpz_add(sum.get(), sum.get(), term.get());
        }
        return Rational(sum, power(m_total, people));
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        // The chance is not monotone in n (1/d for two people, 1/d^2 for three in d equally
        // likely days), so the sizes are scanned in order. Where the expected number of people
        // alone, about n e^(-n/D), falls to -ln(target), the target is reached: that bounds the
        // scan before it starts.
        const double d = m_dayCount;
        const double t = target.numerator().toDouble() / target.denominator().toDouble();
        double n = std::max(2.0, d);
        for (int i = 0; i < 100; ++i)
            n = std::max(d, d * std::log(n / -std::log(t)));
        const double terms = termCount(m_groups);
        if (d > 1e6 || terms > 1e6 || (n + d) * std::min(n + d, terms) > 2e8)
            throw Refusal(Refusal::TooLarge,
                          "everyone sharing in so large a year would take longer than 10 s to "
                          "search for");
        const std::vector<Choice> all = choices(ulong(n + d));
        // The terms reach about e^(D/e) before they cancel to a probability: carry that many bits.
        slong prec = 192 + slong(1.45 * d / 2.718281828);
        for (;; prec *= 2) {
            if (const auto found = scan(all, target, prec, budget))
                return *found;
        }
    }

private:
    // Returns the choices with m at most most, in increasing order of m.
    std::vector<Choice> choices(ulong most) const
    {
        std::vector<Choice> result = {{0, Integer(0), Integer(1)}};
        for (const DayGroup &group : m_groups) {
            std::vector<Choice> extended;
            for (const Choice &choice : result) {
                Integer ways(1); // C(days, i) w^i (-1)^i
                for (ulong i = 0; i <= group.days && choice.m + i <= most; ++i) {
                    extended.push_back({choice.m + i, choice.s + group.weight * fromUnsigned(i),
                                        choice.factor * ways});
                    fmpz_mul_ui(ways.get(), ways.get(), group.days - i);
                    fmpz_divexact_ui(ways.get(), ways.get(), i + 1);
                    fmpz_mul(ways.get(), ways.get(), group.weight.get());
                    fmpz_neg(ways.get(), ways.get());
                }
            }
            result = std::move(extended);
        }
        std::stable_sort(result.begin(), result.end(),
                         [](const Choice &a, const Choice &b) { return a.m < b.m; });
        return result;
    }

    // Scans n = 1, 2, ... with each term t = factor n!/(n - m)! (T - s)^(n - m) / T^n carried
    // from one n to the next: t(n + 1) = t(n) (n + 1)/(n + 1 - m) (T - s)/T. Returns nullopt
    // where prec bits are too few to tell the sum from the target.
    std::optional<Integer> scan(const std::vector<Choice> &all, const Rational &target, slong prec,
                                const Budget &budget) const
    {
        const Ball goal = Ball::of(target, prec);
        const Ball total = Ball::of(m_total);
        std::vector<Ball> terms;
        std::vector<Ball> ratios; // (T - s)/T
        std::size_t started = 0;
        for (ulong n = 0;; ++n) {
            if (n % 64 == 0)
                budget.checkTime();
            for (std::size_t i = 0; i < terms.size(); ++i) {
                arb_mul_ui(terms[i].get(), terms[i].get(), n, prec);
                arb_div_ui(terms[i].get(), terms[i].get(), n - all[i].m, prec);
                arb_mul(terms[i].get(), terms[i].get(), ratios[i].get(), prec);
            }
            // Terms start at n = m, where they are factor m! / T^m.
            for (; started < all.size() && all[started].m == n; ++started) {
                const Choice &choice = all[started];
                Ball term = Ball::of(choice.factor * factorial(choice.m));
                const Ball scale = Ball::of(power(m_total, choice.m));
                arb_div(term.get(), term.get(), scale.get(), prec);
                Ball ratio = Ball::of(m_total - choice.s);
                arb_div(ratio.get(), ratio.get(), total.get(), prec);
                terms.push_back(std::move(term));
                ratios.push_back(std::move(ratio));
            }
            if (n == 0)
                continue; // an empty group is no answer
            Ball sum;
            for (const Ball &term : terms)
                arb_add(sum.get(), sum.get(), term.get(), prec);
            if (mag_cmp_2exp_si(arb_radref(sum.get()), -32) > 0)
                return std::nullopt;
            if (arb_lt(sum.get(), goal.get()))
                continue;
            const Integer people = fromUnsigned(n);
            if (arb_ge(sum.get(), goal.get()) || compare(exact(people), target) >= 0)
                return people;
        }
    }

    std::vector<DayGroup> m_groups;
    Integer m_total;
    double m_dayCount = 0;
};

// Returns how many of d days lie at most W days from a given one, around the year: 2W + 1, or
// all d where they overlap.
Integer daysWithinReach(const Integer &days, ulong within)
{
    const Integer reach = fromUnsigned(2 * within + 1);
    return reach > days ? days : reach;
}

} // namespace

void Budget::checkTime() const
{
    if (std::chrono::steady_clock::now() > deadline)
        throw Refusal(Refusal::TooLarge, "the request took longer than 10 s");
}

void Column::prepare(const Integer &, const Budget &) { }

Ball Column::enclose(const Integer &n, slong prec) const
{
    return Ball::of(exact(n), prec);
}

bool Column::reaches(const Integer &n, const Rational &target, const Budget &budget) const
{
    if (exactCost(n) <= budget.cheapBits || !canEnclose())
        return compare(exact(n), target) >= 0;
    for (slong prec = 128; prec <= kMostPrecision; prec *= 2) {
        const Ball value = enclose(n, prec);
        const Ball goal = Ball::of(target, prec);
        if (arb_ge(value.get(), goal.get()))
            return true;
        if (arb_lt(value.get(), goal.get()))
            return false;
        budget.checkTime();
    }
    if (exactCost(n) <= budget.bits)
        return compare(exact(n), target) >= 0;
    throw Refusal(Refusal::TooLarge,
                  "the probability at " + n.toString() +
                      " people is too close to the target to decide");
}

Integer Column::smallestGroupReaching(const Rational &target, const Budget &budget)
{
    // The chance never falls as the group grows: double the group until it reaches the target,
    // then bisect.
    Integer low(0);
    Integer high(1);
    const std::optional<Integer> certain = certainAt();
    while (!reaches(high, target, budget)) {
        if (certain && high >= *certain)
            throw std::logic_error("a certain probability is below the target");
        low = high;
        fmpz_mul_2exp(high.get(), high.get(), 1);
        if (certain && high > *certain)
            high = *certain;
        if (high.bits() > 2048)
            throw Refusal(Refusal::TooLarge, "no group of fewer than 2^2048 people reaches it");
        budget.checkTime();
    }
    while (high - low > 1) {
        Integer middle;
        fmpz_add(middle.get(), low.get(), high.get());
        fmpz_fdiv_q_2exp(middle.get(), middle.get(), 1);
        (reaches(middle, target, budget) ? high : low) = middle;
        budget.checkTime();
    }
    return high;
}

std::unique_ptr<Column> makeColumn(const Model &model, const Request &request)
{
    const ulong k = request.atLeast;
    const ulong w = request.within;
    const Integer total = model.totalWeight();
    switch (request.question) {
    case Question::Any:
        if (w > 0 && !model.equallyLikely())
            throw Refusal(Refusal::Unsupported,
                          "--within is for equally likely days, not for " + model.name);
        if (w > 0 && k > 2)
            throw Refusal(Refusal::Unsupported, "--within works with --at-least 2 only");
        if (model.equallyLikely() && k == 2)
            return std::make_unique<EqualDaysAny>(model.days, w);
        if (model.equallyLikely()) {
            if (!model.days.fitsUnsigned() || model.days.bits() > 40)
                throw Refusal(Refusal::TooLarge,
                              "at least " + std::to_string(k) + " sharing in " + model.name +
                                  " days cannot be computed exactly in 1 GiB");
            return std::make_unique<PolynomialAny>(
                std::vector<DayGroup> {{Integer(1), model.days.toUnsigned()}}, k);
        }
        return std::make_unique<PolynomialAny>(model.groups, k);
    case Question::Given: {
        if (w > 0 && !model.equallyLikely())
            throw Refusal(Refusal::Unsupported,
                          "--within is for equally likely days, not for " + model.name);
        std::vector<Reach> reaches;
        if (model.equallyLikely()) {
            reaches.push_back({one(), daysWithinReach(model.days, w), model.days});
        } else {
            for (const DayGroup &group : model.groups) {
                Integer groupWeight = group.weight * fromUnsigned(group.days);
                reaches.push_back({Rational(groupWeight, total), group.weight, total});
            }
        }
        return std::make_unique<Given>(std::move(reaches), k);
    }
    case Question::Everyone: {
        if (k > 2 || w > 0)
            throw Refusal(Refusal::Unsupported,
                          "--question everyone works with neither --at-least nor --within");
        if (model.equallyLikely() && (!model.days.fitsUnsigned() || model.days.bits() > 40))
            throw Refusal(Refusal::TooLarge,
                          "everyone sharing in " + model.name +
                              " days cannot be computed exactly in 1 GiB");
        std::vector<DayGroup> groups = model.groups;
        if (model.equallyLikely())
            groups.push_back({Integer(1), model.days.toUnsigned()});
        // One term for every way of taking single days from each weight.
        if (Everyone::termCount(groups) > 1e7)
            throw Refusal(Refusal::Unsupported,
                          "--question everyone is for years with a few weights of day, not for " +
                              model.name);
        return std::make_unique<Everyone>(std::move(groups));
    }
    case Question::Pairs: {
        if (w > 0 && (!model.equallyLikely() || k > 2))
            throw Refusal(Refusal::Unsupported,
                          "--within with --question pairs is for equally likely days and "
                          "--at-least 2");
        Rational chance; // that K given people share a birthday (or two lie within W days)
        if (model.equallyLikely() && w > 0) {
            chance = Rational(daysWithinReach(model.days, w), model.days);
        } else if (model.equallyLikely()) {
            chance = Rational(Integer(1), power(model.days, k - 1));
        } else {
            Integer sum;
            for (const DayGroup &group : model.groups) {
                Integer term = power(group.weight, k);
                fmpz_mul_ui(term.get(), term.get(), group.days);
                fmpz_add(sum.get(), sum.get(), term.get());
            }
            chance = Rational(sum, power(total, k));
        }
        return std::make_unique<Pairs>(std::move(chance), k);
    }
    }
    throw Refusal(Refusal::Unsupported, "unknown question");
}

} // namespace calculator
