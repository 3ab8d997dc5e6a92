#include "algorithms.h"
#include "parallel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calculator {

namespace {

// The chance that none of n people share a day of d, or with W > 0 that no two birthdays lie at
// most W days apart on a circle of d days, is that of placing n gaps of at least W + 1 days
// around the circle: (d - nW - 1)! / ((d - n(W + 1))! d^(n - 1)), which for W = 0 is the falling
// factorial d (d - 1) ... (d - n + 1) / d^n.
class FallingFactorial : public Column
{
public:
    FallingFactorial(Integer days, ulong within) : m_days(std::move(days)), m_within(within) { }

    double exactCost(const Integer &n) const override
    {
        return certainValue(n) ? 1 : n.toDouble() * log2Of(m_days);
    }

    // A product of n numbers of the days' size, brought to lowest terms over d^(n - 1): about
    // 120 ns a bit of it at 4 million bits on one core, growing with the fourth root of its size
    // (measured up to 26 million bits; a power of two as the days takes about half), and shorter
    // by the spare cores.
    double exactSeconds(const Integer &n) const override
    {
        const double bits = exactCost(n);
        const bool twos = ulong(fmpz_val2(get(m_days))) + 1 == ulong(fmpz_bits(get(m_days)));
        return (twos ? 0.45 : 1) * 1.2e-7 * bits * std::max(1.0, std::pow(bits / 4e6, 0.25)) /
            splitSpeedup(bits);
    }

    // Its product's tree, its lowest terms and the fraction's text take some 35 times the
    // value's bits at once (measured at 50 million bits).
    double exactMemoryBits(const Integer &n) const override { return 35 * exactCost(n); }

    Rational exact(const Integer &n) const override
    {
        if (const auto special = certainValue(n))
            return *special;
        const ulong people = toWord(n);
        const Integer low = lowestFactor(n);
        Integer arrangements = risingFactorial(low, people - 1);
        // Lowest terms by the days' primes, where they fit a word, and their powers in the
        // product counted rather than divided out: a greatest common divisor of tens of
        // megabits, or a prime removed one power at a time, takes longer than the product.
        const auto primes = primePowersOf(m_days);
        if (!primes)
            return oneMinus(Rational(arrangements, power(m_days, people - 1)));
        std::vector<ulong> valuations;
        for (const PrimePower &p : *primes)
            valuations.push_back(risingValuation(low, people - 1, p.prime));
        return oneMinus(
            overPowers(std::move(arrangements), raised(*primes, people - 1), valuations).value);
    }

    bool canEnclose() const override { return true; }

    double encloseSteps(const Integer &) const override { return 2 * kLogGammaSteps; }

    Ball enclose(const Integer &n, slong prec) const override
    {
        if (const auto special = certainValue(n))
            return Ball::of(*special, prec);
        const Integer top = m_days - n * Integer(m_within);
        Ball logNone = lgammaOf(top, prec);
        const Ball low = lgammaOf(lowestFactor(n), prec);
        arb_sub(logNone.get(), logNone.get(), low.get(), prec);
        Ball logDays = logOf(m_days, prec);
        const Ball factors = Ball::of(n - Integer(1));
        arb_mul(logDays.get(), logDays.get(), factors.get(), prec);
        arb_sub(logNone.get(), logNone.get(), logDays.get(), prec);
        return oneMinusExp(logNone, prec);
    }

    std::optional<double> passSteps(const Integer &last, slong) const override
    {
        // Each size multiplies by W + 1 factors and divides by W of them and by d.
        return (last.toDouble() + 1) * (2 * double(m_within) + 2);
    }

    // The chance of no match, none(n), from none(n - 1): for W = 0 by (d - n + 1)/d; else by the
    // W + 1 factors (d - n(W + 1) + 1) ... (d - (n - 1)(W + 1)) over the W factors
    // (d - nW) ... (d - (n - 1)W - 1) and d, from the factorials' quotient.
    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override
    {
        const Integer certain = *certainAt();
        const Ball days = Ball::of(m_days);
        Ball none;
        arb_one(none.get());
        const ulong most = toWord(last);
        for (ulong n = 0;; ++n) {
            const Integer people(n);
            if (people >= certain) {
                arb_zero(none.get());
            } else if (n >= 2) {
                const Integer w(m_within);
                const Integer previous(n - 1);
                Integer factor = m_days - people * gap() + Integer(1);
                for (ulong i = 0; i <= m_within; ++i, factor = factor + Integer(1)) {
                    const Ball up = Ball::of(factor);
                    arb_mul(none.get(), none.get(), up.get(), prec);
                }
                factor = m_days - people * w;
                for (ulong i = 0; i < m_within; ++i, factor = factor + Integer(1)) {
                    const Ball down = Ball::of(factor);
                    arb_div(none.get(), none.get(), down.get(), prec);
                }
                arb_div(none.get(), none.get(), days.get(), prec);
            }
            if (people >= first && (!found(people, oneMinus(none, prec)) || n == most))
                return;
            if (n % 64 == 0)
                budget.poll();
        }
    }

protected:
    std::optional<Integer> certainAt() const override
    {
        // Beyond d/(W + 1) people the gaps cannot all be W + 1 days; but one person shares
        // nothing, however few the days.
        Integer n;
        fmpz_fdiv_q(get(n), get(m_days), get(gap()));
        return std::max(n + Integer(1), Integer(2));
    }

private:
    // W + 1, the least gap that keeps two birthdays apart; W is at most 10^18, so it cannot wrap.
    Integer gap() const { return Integer(m_within) + Integer(1); }

    // d - n(W + 1) + 1, the smallest of the n - 1 factors of (d - nW - 1)! / (d - n(W + 1))!.
    Integer lowestFactor(const Integer &n) const { return m_days - n * gap() + Integer(1); }

    std::optional<Rational> certainValue(const Integer &n) const
    {
        if (n <= Integer(1))
            return Rational();
        if (n >= *certainAt())
            return Rational(Integer(1));
        return std::nullopt;
    }

    Integer m_days;
    ulong m_within;
};

} // namespace

std::unique_ptr<Column> makeFallingFactorial(Integer days, ulong within)
{
    return std::make_unique<FallingFactorial>(std::move(days), within);
}

} // namespace calculator
