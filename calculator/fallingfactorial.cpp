#include "algorithms.h"

#include <algorithm>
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

    Rational exact(const Integer &n) const override
    {
        if (const auto special = certainValue(n))
            return *special;
        const ulong people = toWord(n);
        Integer arrangements;
        fmpz_rfac_ui(arrangements.get(), lowestFactor(n).get(), people - 1);
        return oneMinus(Rational(arrangements, power(m_days, people - 1)));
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

protected:
    std::optional<Integer> certainAt() const override
    {
        // Beyond d/(W + 1) people the gaps cannot all be W + 1 days; but one person shares
        // nothing, however few the days.
        Integer n;
        fmpz_fdiv_q(n.get(), m_days.get(), gap().get());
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
