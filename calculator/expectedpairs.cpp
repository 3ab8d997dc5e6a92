#include "algorithms.h"
#include "fractiontext.h"
#include "parallel.h"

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
    ExpectedPairs(std::function<Factored()> chance, double chanceBits, double chanceSeconds,
                  ulong atLeast)
        : m_makeChance(std::move(chance)), m_chanceBits(chanceBits), m_chanceSeconds(chanceSeconds),
          m_atLeast(atLeast)
    { }

    // The chance is made once, for the first group of K or more.
    double prepareSeconds(const Integer &largest) const override
    {
        return m_chance || largest < Integer(m_atLeast) ? 0 : m_chanceSeconds;
    }

    double exactCost(const Integer &n) const override
    {
        if (n < Integer(m_atLeast))
            return 1;
        return double(m_atLeast) * log2Of(n) + m_chanceBits + 1;
    }

    // C(n, K) as a product of K numbers (about 17 ns a bit of it, measured), its product with
    // the chance brought to lowest terms (a few times that), and its whole part written out.
    double exactSeconds(const Integer &n) const override
    {
        if (n < Integer(m_atLeast))
            return 0;
        const double ways = double(m_atLeast) * log2Of(n);
        return (17e-9 * ways + 50e-9 * (ways + m_chanceBits)) / splitSpeedup(ways) +
            decimalTextSeconds(ways);
    }

    Rational exact(const Integer &n) const override
    {
        // Fewer people than K hold no group of K.
        if (n < Integer(m_atLeast))
            return Rational();
        // Made once it is wanted: for a large K in a long year it takes hundreds of megabits,
        // which a request refused for its size should not pay for.
        // The chance beside C(n, K) where both are of megabits; a thread costs more than a
        // small chance.
        Integer ways;
        const auto chance = [&] {
            if (!m_chance)
                m_chance = m_makeChance();
        };
        const auto count = [&] { ways = binomial(n, m_atLeast); };
        if (!m_chance && m_chanceBits >= double(kSplitBits)) {
            bothAtOnce(chance, count);
        } else {
            chance();
            count();
        }
        return times(ways, *m_chance);
    }

    Estimate searchEstimate(const Rational &, const Budget &) const override
    {
        throw Refusal(Refusal::Code::TargetNeedsProbability);
    }

private:
    std::function<Factored()> m_makeChance;
    double m_chanceBits;
    double m_chanceSeconds;
    ulong m_atLeast;
    mutable std::optional<Factored> m_chance;
};

} // namespace

std::unique_ptr<Column> makeExpectedPairs(std::function<Factored()> chance, double chanceBits,
                                          double chanceSeconds, ulong atLeast)
{
    return std::make_unique<ExpectedPairs>(std::move(chance), chanceBits, chanceSeconds, atLeast);
}

} // namespace calculator
