#include "algorithms.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace calculator {

namespace {

// At least K - 1 of n people land within reach of the given person's birthday: for each kind of
// day, the upper tail of a binomial distribution, weighed by the share of that kind.
class GivenPerson : public Column
{
public:
    GivenPerson(std::vector<Reach> reaches, ulong atLeast)
        : m_reaches(std::move(reaches)), m_atLeast(atLeast)
    { }

    // With one kind of day, the group in which K - 1 land within reach about as often as not is
    // near (K - 1)/q, and the target's a few binomial deviations, sqrt(K)/q, from it.
    std::optional<Guess> groupGuess(const Rational &) const override
    {
        if (m_reaches.size() != 1 || m_atLeast < 1000)
            return std::nullopt;
        const double q =
            m_reaches.front().reachable.toDouble() / m_reaches.front().outOf.toDouble();
        const double k = double(m_atLeast - 1);
        return Guess {k / q, 8 * std::sqrt(k) / q + 10};
    }

    double exactCost(const Integer &n) const override
    {
        double cost = 0;
        const double terms = std::min(double(m_atLeast - 1), n.toDouble() + 1);
        for (const Reach &reach : m_reaches)
            cost += n.toDouble() * log2Of(reach.outOf) * terms;
        return cost;
    }

    double valueBits(const Integer &n) const override
    {
        // Over the kinds' outOf^n and the shares' denominators.
        double bits = 64;
        for (const Reach &reach : m_reaches)
            bits = std::max(bits,
                            n.toDouble() * log2Of(reach.outOf) +
                                double(fmpz_bits(fmpq_denref(get(reach.share)))));
        return 2 * bits;
    }

    // The kinds' chances share the denominator outOf^n, and mostly their shares one too: their
    // numerators are added as whole numbers and reduced once, where adding fractions would
    // take a greatest common divisor of the growing sum for each kind.
    Rational exact(const Integer &n) const override
    {
        const ulong people = toWord(n);
        const ulong below = std::min(m_atLeast - 2, people); // the most within reach that miss
        Integer shares(1); // the shares' common denominator
        for (const Reach &reach : m_reaches)
            fmpz_lcm(get(shares), get(shares), fmpq_denref(get(reach.share)));
        Rational miss; // the chance that fewer than K - 1 are within reach
        std::optional<Integer> outOf;
        Integer sum; // of the kinds whose outOf is outOf's, over shares outOf^n
        const auto addSum = [&] {
            if (!outOf)
                return;
            Rational part(sum, shares * power(*outOf, people));
            fmpq_add(get(miss), get(miss), get(part));
            fmpz_zero(get(sum));
        };
        for (const Reach &reach : m_reaches) {
            if (outOf && reach.outOf != *outOf)
                addSum();
            outOf = reach.outOf;
            // sum_{j <= below} C(n, j) r^j u^(n - j) = u^(n - below) sum_j C(n, j) r^j u^(below -
            // j), with r the days within reach and u the rest.
            const Integer unreachable = reach.outOf - reach.reachable;
            Integer favourable;
            Integer choose(1);
            Integer reachablePower(1);
            for (ulong j = 0; j <= below; ++j) {
                const Integer term = choose * reachablePower * power(unreachable, below - j);
                fmpz_add(get(favourable), get(favourable), get(term));
                fmpz_mul_ui(get(choose), get(choose), people - j);
                fmpz_divexact_ui(get(choose), get(choose), j + 1);
                fmpz_mul(get(reachablePower), get(reachablePower), get(reach.reachable));
            }
            favourable = favourable * power(unreachable, people - below);
            // share favourable / outOf^n, over shares outOf^n
            Integer scale;
            fmpz_divexact(get(scale), get(shares), fmpq_denref(get(reach.share)));
            fmpz_mul(get(scale), get(scale), fmpq_numref(get(reach.share)));
            fmpz_addmul(get(sum), get(scale), get(favourable));
        }
        addSum();
        return oneMinus(miss);
    }

    bool canEnclose() const override { return true; }

    double encloseSteps(const Integer &) const override
    {
        return double(m_reaches.size()) * (2 * kLogGammaSteps + 4 * double(m_atLeast));
    }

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
                arb_set_ui(hit.get(), n >= Integer(m_atLeast - 1) ? 1 : 0);
            } else if (m_atLeast == 2) {
                arb_mul(hit.get(), logMiss.get(), people.get(), prec);
                hit = oneMinusExp(hit, prec);
            } else if (m_atLeast > kShortTail) {
                hit = oneMinus(fewerThan(n, q, logMiss, prec), prec);
            } else {
                // C(n, j) q^j (1 - q)^(n - j) for j = 0, 1, ..., each from the one before by
                // (n - j + 1)/j q/(1 - q); the first through logarithms, as n may be huge.
                Ball term;
                arb_mul(term.get(), logMiss.get(), people.get(), prec);
                arb_exp(term.get(), term.get(), prec);
                Ball odds = oneMinus(q, prec);
                arb_div(odds.get(), q.get(), odds.get(), prec);
                Ball fewer = term;
                for (ulong j = 1; j < m_atLeast - 1 && n >= Integer(j); ++j) {
                    const Ball factor = Ball::of(n - Integer(j - 1));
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

    // Returns the chance that fewer than K - 1 of n land within reach, each with chance q
    // (logMiss = log(1 - q)), from the top term j = K - 2 down: C(n, j) q^j (1 - q)^(n - j)
    // through logarithms, then each term from the one above by j/(n - j + 1) (1 - q)/q. Below
    // the binomial's mode each ratio is smaller than the one before, so once a term is below the
    // sum by the precision the rest are at most term r/(1 - r), a bound added to the ball; near
    // the target that leaves some sqrt(K) terms of K.
    Ball fewerThan(const Integer &n, const Ball &q, const Ball &logMiss, slong prec) const
    {
        const Integer top = std::min(n, Integer(m_atLeast - 2));
        const ulong highest = top.toUnsigned();
        Ball term = lgammaOf(n + Integer(1), prec);
        Ball part = lgammaOf(top + Integer(1), prec);
        arb_sub(term.get(), term.get(), part.get(), prec);
        part = lgammaOf(n - top + Integer(1), prec);
        arb_sub(term.get(), term.get(), part.get(), prec);
        Ball logHit;
        arb_log(logHit.get(), q.get(), prec);
        arb_addmul(term.get(), logHit.get(), Ball::of(top).get(), prec);
        arb_addmul(term.get(), logMiss.get(), Ball::of(n - top).get(), prec);
        arb_exp(term.get(), term.get(), prec);
        Ball odds = oneMinus(q, prec); // (1 - q)/q
        arb_div(odds.get(), odds.get(), q.get(), prec);
        Ball sum = term;
        Ball ratio;
        Ball rest;
        mag_t small;
        mag_init(small);
        for (ulong j = highest; j > 0; --j) {
            // The ratio of term j - 1 to term j.
            const Ball below = Ball::of(n - Integer(j - 1));
            arb_mul_ui(ratio.get(), odds.get(), j, prec);
            arb_div(ratio.get(), ratio.get(), below.get(), prec);
            arb_mul(term.get(), term.get(), ratio.get(), prec);
            arb_add(sum.get(), sum.get(), term.get(), prec);
            // Past the mode, and the term below the sum by the precision: bound the rest.
            if (arb_lt(ratio.get(), Ball::of(Integer(1)).get())) {
                arb_get_mag(small, term.get());
                mag_mul_2exp_si(small, small, prec + 16);
                mag_t whole;
                mag_init(whole);
                arb_get_mag_lower(whole, sum.get());
                const bool negligible = mag_cmp(small, whole) < 0;
                mag_clear(whole);
                if (negligible) {
                    Ball oneLess = oneMinus(ratio, prec); // 1 - r, above 0
                    arb_mul(rest.get(), term.get(), ratio.get(), prec);
                    arb_div(rest.get(), rest.get(), oneLess.get(), prec);
                    mag_t bound;
                    mag_init(bound);
                    arb_get_mag(bound, rest.get());
                    arb_add_error_mag(sum.get(), bound);
                    mag_clear(bound);
                    break;
                }
            }
        }
        mag_clear(small);
        return sum;
    }

    // Tails of more terms than this are summed from their top term down.
    static constexpr ulong kShortTail = 2000;

    std::optional<double> passSteps(const Integer &last, slong) const override
    {
        return (last.toDouble() + 1) * double(m_reaches.size()) * 5;
    }

    // With F(n) the chance that at most k = K - 2 of n people are within reach and b(n) that
    // exactly k are: F(n + 1) = F(n) - q b(n), since n + 1 people pass k only where n hold k and
    // the last is within reach; and b(n + 1) = b(n) (n + 1)/(n + 1 - k) (1 - q). So each group
    // size costs a few steps for each kind of day, where a row alone costs K - 1.
    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override
    {
        const ulong k = m_atLeast - 2;
        struct State
        {
            Ball q, notQ, share, atMost, exactly;
        };
        std::vector<State> states(m_reaches.size());
        for (std::size_t r = 0; r < m_reaches.size(); ++r) {
            State &state = states[r];
            state.q = Ball::of(Rational(m_reaches[r].reachable, m_reaches[r].outOf), prec);
            state.notQ = oneMinus(state.q, prec);
            state.share = Ball::of(m_reaches[r].share, prec);
            arb_one(state.atMost.get());
            arb_pow_ui(state.exactly.get(), state.q.get(), k, prec);
        }
        const ulong most = toWord(last);
        for (ulong n = 0;; ++n) {
            if (Integer(n) >= first) {
                Ball miss;
                for (const State &state : states)
                    arb_addmul(miss.get(), state.atMost.get(), state.share.get(), prec);
                if (!found(Integer(n), oneMinus(miss, prec)) || n == most)
                    return;
            }
            if (n % 16 == 0)
                budget.poll();
            if (n < k)
                continue; // F stays 1 while there are k people or fewer
            for (State &state : states) {
                arb_submul(state.atMost.get(), state.q.get(), state.exactly.get(), prec);
                arb_mul_ui(state.exactly.get(), state.exactly.get(), n + 1, prec);
                arb_div_ui(state.exactly.get(), state.exactly.get(), n + 1 - k, prec);
                arb_mul(state.exactly.get(), state.exactly.get(), state.notQ.get(), prec);
            }
        }
    }

protected:
    std::optional<Integer> certainAt() const override
    {
        for (const Reach &reach : m_reaches) {
            if (reach.reachable != reach.outOf)
                return std::nullopt;
        }
        return Integer(m_atLeast - 1);
    }

private:
    std::vector<Reach> m_reaches;
    ulong m_atLeast;
};

} // namespace

std::unique_ptr<Column> makeGivenPerson(std::vector<Reach> reaches, ulong atLeast)
{
    return std::make_unique<GivenPerson>(std::move(reaches), atLeast);
}

} // namespace calculator
