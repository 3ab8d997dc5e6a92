#include "algorithms.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calculator {

namespace {

// Some day holds at least K of n people, in D equally likely days. The ways of placing n people
// so that no day holds K, c_n = n! [x^n] e(x)^D with e(x) = sum_{j<K} x^j / j!, follow from
// J. C. P. Miller's recurrence for a power, e g' = D e' g for g = e^D:
//   c_n = (1/n) sum_{k=1}^{min(n, K-1)} ((D + 1) k - n) C(n, k) c_{n-k},
// whole numbers of about n log2 D bits, however large D is; the chance that none does is
// c_n / D^n. In balls, q_n = c_n / D^n is a sum of positive terms while n <= D + 1:
//   q_n = (1/n) sum_k ((D + 1) k - n) C(n, k) D^-k q_{n-k}.
// Where the days fit a machine word's 40 bits, the product of series (polynomialproduct.cpp)
// serves the passes beyond D + 1 and the searches.
class EqualDays : public Column
{
public:
    EqualDays(Integer days, ulong atLeast)
        : m_days(std::move(days)), m_atLeast(atLeast), m_dayBits(log2Of(m_days))
    {
        if (m_days.bits() <= 40)
            m_series = makePolynomialProduct({{Integer(1), m_days.toUnsigned()}}, atLeast);
    }

    double prepareBits(const Integer &largest) const override
    {
        const double needed = std::min(largest, mostWithoutCertainty()).toDouble();
        if (needed < double(m_counts.size()))
            return 0;
        // Every count up to the largest is kept.
        return (needed + 1) * (needed * m_dayBits / 2 + 64);
    }

    double prepareSeconds(const Integer &largest) const override
    {
        const double needed = std::min(largest, mostWithoutCertainty()).toDouble();
        if (needed < double(m_counts.size()))
            return 0;
        // For each n, up to K - 1 products of a count of n log2 D bits by a factor of
        // log2((D + 1) k) + log2 C(n, k) bits; a nanosecond a word, and a word of the factor's.
        const double terms = std::min(double(m_atLeast - 1), needed);
        const double factorBits = m_dayBits + terms * std::log2(needed + 1);
        const double factorWords = std::max(1.0, factorBits / 64 / 2);
        return 1e-9 * needed * needed / 2 * terms * (m_dayBits / 64 + 1) * factorWords;
    }

    void prepare(const Integer &largest, const Budget &budget) override
    {
        const Integer needed = std::min(largest, mostWithoutCertainty());
        const ulong last = toWord(needed);
        if (last < m_counts.size())
            return;
        if (m_counts.empty())
            m_counts.emplace_back(1);
        const Integer daysAndOne = m_days + Integer(1);
        Integer sum;
        Integer choose;
        Integer factor;
        for (ulong n = m_counts.size(); n <= last; ++n) {
            budget.poll();
            fmpz_zero(get(sum));
            fmpz_one(get(choose));
            for (ulong k = 1; k <= std::min(n, m_atLeast - 1); ++k) {
                fmpz_mul_ui(get(choose), get(choose), n - k + 1);
                fmpz_divexact_ui(get(choose), get(choose), k);
                // ((D + 1) k - n) C(n, k), which is negative where n > (D + 1) k.
                fmpz_mul_ui(get(factor), get(daysAndOne), k);
                fmpz_sub_ui(get(factor), get(factor), n);
                fmpz_mul(get(factor), get(factor), get(choose));
                fmpz_addmul(get(sum), get(factor), get(m_counts[n - k]));
            }
            Integer count;
            fmpz_divexact_ui(get(count), get(sum), n);
            m_counts.push_back(std::move(count));
        }
    }

    double exactCost(const Integer &n) const override
    {
        if (n >= *certainAt())
            return 1;
        return n.toDouble() * m_dayBits + 64;
    }

    Rational exact(const Integer &n) const override
    {
        if (n >= *certainAt())
            return Rational(Integer(1));
        const ulong people = toWord(n);
        if (people >= m_counts.size())
            throw std::logic_error("the counts are not prepared for " + n.toString() + " people");
        return oneMinus(overPowerOf(m_counts[people], m_days, people).value);
    }

    std::optional<double> passSteps(const Integer &last, slong prec) const override
    {
        if (byRecurrence(last, prec))
            return recurrenceSteps(last);
        if (m_series)
            return m_series->passSteps(last, prec);
        return std::nullopt;
    }

    slong passPrecision(int digits) const override
    {
        return m_series ? m_series->passPrecision(digits) : precisionForDigits(digits);
    }

    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override
    {
        if (byRecurrence(last, prec))
            recurrence(first, last, prec, found, budget);
        else
            m_series->pass(first, last, prec, found, budget);
    }

    // A search takes the sizes in turn from one person up, by the recurrence in balls, where the
    // group it expects lies within D + 1 people; else it is the product of series' search.
    Estimate searchEstimate(const Rational &target, const Budget &budget) const override
    {
        const double people = expectedGroup(target);
        if (m_series && !searchesByRecurrence(target))
            return m_series->searchEstimate(target, budget);
        const double seconds = 1.25 * recurrenceSteps(Integer(ulong(std::min(people, 1e18)))) *
            ballStepSeconds(kSearchPrecision + 2 * slong(std::log2(people + 2)) + 16);
        const double allowed = std::chrono::duration<double>(budget.limits().time).count();
        if (people > 1e18 || seconds > allowed)
            throw Refusal(Refusal::Code::TooSlow, {}, "a search", seconds, allowed);
        return {seconds, 0};
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        if (m_series && !searchesByRecurrence(target))
            return m_series->smallestGroupReaching(target, budget);
        // The chance grows with the group. Where a ball cannot decide, the scan starts again at
        // twice the bits, and last the exact value decides.
        const Integer last = std::min(mostWithoutCertainty(), m_days + Integer(1));
        for (slong prec = kSearchPrecision; prec <= kMostPrecision; prec *= 2) {
            std::optional<Integer> reached;
            std::optional<Integer> undecided;
            recurrence(
                Integer(1), last, prec,
                [&](const Integer &n, const Ball &chance) {
                    const auto decided = atLeast(chance, target, prec);
                    if (!decided)
                        undecided = n;
                    else if (*decided)
                        reached = n;
                    return decided == false;
                },
                budget);
            if (reached)
                return *reached;
            if (!undecided) // beyond D + 1, where the recurrence stops
                return m_series ? m_series->smallestGroupReaching(target, budget)
                                : throw Refusal(Refusal::Code::NoGroupReaches, {}, last.toString());
            if (2 * prec > kMostPrecision && prepareBits(*undecided) <= budget.limits().bits) {
                prepare(*undecided, budget);
                if (compare(exact(*undecided), target) >= 0)
                    return *undecided;
            }
        }
        throw Refusal(Refusal::Code::Undecidable);
    }

protected:
    std::optional<Integer> certainAt() const override
    {
        return mostWithoutCertainty() + Integer(1);
    }

private:
    // (K - 1) D people can still leave every day below K; one more cannot.
    Integer mostWithoutCertainty() const { return Integer(m_atLeast - 1) * m_days; }

    static constexpr slong kSearchPrecision = 128;

    // Returns the group size at which the expected number of days that hold K, C(n, K) / D^(K-1)
    // for n well below D, is -ln(1 - target): about the target's group, a guess in doubles.
    double expectedGroup(const Rational &target) const
    {
        const double t = target.numerator().toDouble() / target.denominator().toDouble();
        const double k = double(m_atLeast);
        const double logDays = std::log(m_days.toDouble());
        const double logPeople =
            (std::log(-std::log1p(-t)) + logFactorial(k) + (k - 1) * logDays) / k;
        return std::exp(std::min(logPeople, 700.0)) + k;
    }

    // Returns whether the search runs the recurrence: where the group expected lies within
    // D + 1 people, beyond which the recurrence's terms change sign, with a tenth to spare (a
    // scan that reaches D + 1 all the same hands the search to the product of series).
    bool searchesByRecurrence(const Rational &target) const
    {
        return expectedGroup(target) < 0.9 * m_days.toDouble();
    }

    // The ball steps of the recurrence up to last: a few for each term.
    double recurrenceSteps(const Integer &last) const
    {
        const double sizes = std::min(last, mostWithoutCertainty()).toDouble() + 1;
        return sizes * std::min(double(m_atLeast - 1), sizes) * 6;
    }

    // Returns whether a pass up to last runs the recurrence in balls: where its terms are all
    // positive, and it is cheaper than the product of series or there is none.
    bool byRecurrence(const Integer &last, slong prec) const
    {
        if (last > m_days + Integer(1))
            return false;
        if (!m_series)
            return true;
        const std::optional<double> series = m_series->passSteps(last, prec);
        return !series || recurrenceSteps(last) < *series;
    }

    // Hands found the chance for each n from first to last, from q_n in balls; found returns
    // false to end early. Only for last <= D + 1, where every term is positive.
    void recurrence(const Integer &first, const Integer &last, slong prec,
                    const std::function<bool(const Integer &, const Ball &)> &found,
                    const Budget &budget) const
    {
        const ulong most = toWord(std::min(last, mostWithoutCertainty()));
        const ulong terms = m_atLeast - 1;
        // Each q_n takes its error from the ones before it, a few roundings a size.
        const slong working = prec + 2 * slong(std::log2(double(most) + 2)) + 16;
        Ball inverseDays = Ball::of(m_days);
        arb_inv(inverseDays.get(), inverseDays.get(), working);
        const Ball daysAndOne = Ball::of(m_days + Integer(1));
        // The last K sizes' q, q_n at n mod K.
        std::vector<Ball> kept(std::min<ulong>(terms + 1, most + 1));
        arb_one(kept[0].get());
        Ball sum;
        Ball share; // C(n, k) / D^k
        Ball term;
        Ball weight; // (D + 1) k - n
        for (ulong n = 0;; ++n) {
            budget.poll();
            Ball &q = kept[n % kept.size()];
            if (n > 0) {
                arb_zero(sum.get());
                arb_one(share.get());
                for (ulong k = 1; k <= std::min(n, terms); ++k) {
                    arb_mul_ui(share.get(), share.get(), n - k + 1, working);
                    arb_div_ui(share.get(), share.get(), k, working);
                    arb_mul(share.get(), share.get(), inverseDays.get(), working);
                    arb_mul_ui(weight.get(), daysAndOne.get(), k, working);
                    arb_sub_ui(weight.get(), weight.get(), n, working);
                    arb_mul(term.get(), weight.get(), share.get(), working);
                    arb_addmul(sum.get(), term.get(), kept[(n - k) % kept.size()].get(), working);
                }
                arb_div_ui(q.get(), sum.get(), n, working);
            }
            if (Integer(n) >= first && !found(Integer(n), oneMinus(q, prec)))
                return;
            if (n == most)
                break;
        }
        // Beyond (K - 1) D people some day surely holds K.
        for (Integer n = std::max(first, Integer(most) + Integer(1)); n <= last;
             n = n + Integer(1)) {
            Ball certain;
            arb_one(certain.get());
            if (!found(n, certain))
                return;
        }
    }

    Integer m_days;
    ulong m_atLeast;
    double m_dayBits; // log2 D, and at least 1
    std::unique_ptr<Column> m_series; // the product of series, where the days fit 40 bits
    std::vector<Integer> m_counts; // c_0 up to the largest prepared
};

} // namespace

std::unique_ptr<Column> makeEqualDays(Integer days, ulong atLeast)
{
    return std::make_unique<EqualDays>(std::move(days), atLeast);
}

} // namespace calculator
