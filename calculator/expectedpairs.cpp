#include "algorithms.h"

#include <utility>

namespace calculator {

namespace {

// The expected number of K-member subsets of the group whose birthdays all fall together:
// C(n, K) times the chance that K given people do.
class ExpectedPairs : public Column
{
public:
    ExpectedPairs(Rational chance, ulong atLeast) : m_chance(std::move(chance)), m_atLeast(atLeast)
    { }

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

    Estimate searchEstimate(const Rational &, const Budget &) const override
    {
        throw Refusal(Refusal::Code::TargetNeedsProbability);
    }

private:
    Rational m_chance;
    ulong m_atLeast;
};

} // namespace

std::unique_ptr<Column> makeExpectedPairs(Rational chance, ulong atLeast)
{
    return std::make_unique<ExpectedPairs>(std::move(chance), atLeast);
}

} // namespace calculator
