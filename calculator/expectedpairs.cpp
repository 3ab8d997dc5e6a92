#include "algorithms.h"

#include <functional>
#include <optional>
#include <utility>

namespace calculator {

namespace {

// The expected number of K-member subsets of the group whose birthdays all fall together:
// C(n, K) times the chance that K given people do.
class ExpectedPairs : public Column
{
public:
    ExpectedPairs(std::function<Rational()> chance, double chanceBits, ulong atLeast)
        : m_makeChance(std::move(chance)), m_chanceBits(chanceBits), m_atLeast(atLeast)
    { }

    double exactCost(const Integer &n) const override
    {
        return double(m_atLeast) * log2Of(n) + m_chanceBits + 1;
    }

    Rational exact(const Integer &n) const override
    {
        // Made once it is wanted: for a large K in a long year it takes hundreds of megabits,
        // which a request refused for its size should not pay for.
        if (!m_chance)
            m_chance = m_makeChance();
        Rational result(binomial(n, m_atLeast));
        fmpq_mul(get(result), get(result), get(*m_chance));
        return result;
    }

    Estimate searchEstimate(const Rational &, const Budget &) const override
    {
        throw Refusal(Refusal::Code::TargetNeedsProbability);
    }

private:
    std::function<Rational()> m_makeChance;
    double m_chanceBits;
    ulong m_atLeast;
    mutable std::optional<Rational> m_chance;
};

} // namespace

std::unique_ptr<Column> makeExpectedPairs(std::function<Rational()> chance, double chanceBits,
                                          ulong atLeast)
{
    return std::make_unique<ExpectedPairs>(std::move(chance), chanceBits, atLeast);
}

} // namespace calculator
