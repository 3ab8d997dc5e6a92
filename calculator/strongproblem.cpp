#include "algorithms.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace calculator {

namespace {

// No one of n people is alone on their birthday. By inclusion and exclusion over the set S of
// days held by exactly one person, with p_S the chance of S and m its size,
//   P = sum_S (-1)^m n!/(n - m)! prod_{i in S} p_i (1 - p_S)^(n - m).
// Days of one weight are alike, so S is counted by how many days it takes of each weight: a term
// for each choice (i_g) with i_g from 0 to the days of weight g, multiplied by prod C(days, i_g).
class StrongProblem : public Column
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

    explicit StrongProblem(std::vector<DayGroup> groups) : m_groups(std::move(groups))
    {
        for (const DayGroup &group : m_groups) {
            fmpz_addmul_ui(get(m_total), get(group.weight), group.days);
            m_dayCount += double(group.days);
        }
    }

    double exactCost(const Integer &n) const override
    {
        return activeTerms(n.toDouble()) * (n.toDouble() + 1) * log2Of(m_total);
    }

    double valueBits(const Integer &n) const override
    {
        return 2 * (n.toDouble() * log2Of(m_total) + 64); // a numerator and T^n
    }

    Rational exact(const Integer &n) const override
    {
        const ulong people = toWord(n);
        Integer sum;
        for (const Choice &choice : choices(people)) {
            // n!/(n - m)! (T - s)^(n - m)
            Integer term(1);
            if (choice.m > 0)
                fmpz_rfac_uiui(get(term), people - choice.m + 1, choice.m);
            term = term * choice.factor * power(m_total - choice.s, people - choice.m);
            fmpz_add(get(sum), get(sum), get(term));
        }
        return Rational(sum, power(m_total, people));
    }

    std::optional<double> passSteps(const Integer &last, slong) const override
    {
        const double sizes = last.toDouble() + 1;
        // Equal days: a term for each number of days used, up to half the group, two steps where
        // its factors fit a word (and a half for the rest), else four.
        if (m_groups.size() == 1) {
            const bool wordFactors = sizes < 4294967296.0 && m_dayCount < 4294967296.0;
            return sizes * std::min(sizes / 2 + 1, m_dayCount) * (wordFactors ? 2.5 : 4);
        }
        // Each size carries every term started so far: three steps, and one to add it up.
        return sizes * activeTerms(sizes) * 4;
    }

    // The terms reach about e^(D/e) before they cancel to a probability: carry that many bits.
    // Equal days' terms are all positive, and need only the digits and a margin.
    slong passPrecision(int digits) const override
    {
        if (m_groups.size() == 1)
            return 64 + precisionForDigits(digits);
        return 128 + slong(1.45 * m_dayCount / 2.718281828) + precisionForDigits(digits);
    }

    // Carries each term t = factor n!/(n - m)! (T - s)^(n - m) / T^n from one n to the next:
    // t(n + 1) = t(n) (n + 1)/(n + 1 - m) (T - s)/T; a term starts at n = m, as factor m!/T^m.
    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override
    {
        if (m_groups.size() == 1) {
            equalDaysPass(first, last, prec, found, budget);
            return;
        }
        const ulong most = toWord(last);
        const std::vector<Choice> all = choices(most);
        const Ball total = Ball::of(m_total);
        std::vector<Ball> terms;
        std::vector<Ball> ratios; // (T - s)/T
        std::size_t started = 0;
        for (ulong n = 0;; ++n) {
            budget.poll();
            for (std::size_t i = 0; i < terms.size(); ++i) {
                arb_mul_ui(terms[i].get(), terms[i].get(), n, prec);
                arb_div_ui(terms[i].get(), terms[i].get(), n - all[i].m, prec);
                arb_mul(terms[i].get(), terms[i].get(), ratios[i].get(), prec);
            }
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
            if (Integer(n) < first)
                continue;
            Ball sum;
            for (const Ball &term : terms)
                arb_add(sum.get(), sum.get(), term.get(), prec);
            if (!found(Integer(n), sum) || n == most)
                return;
        }
    }

    Estimate searchEstimate(const Rational &target, const Budget &budget) const override
    {
        // A year of different weights takes a term for each choice of single days among them;
        // one of equal days a term for each count of them, priced below like any other.
        const double terms = strongProblemTerms(m_groups);
        if (m_groups.size() > 1 && (m_dayCount > 1e6 || terms > 1e6))
            throw Refusal(Refusal::Code::TooManyTerms, {}, {}, std::max(m_dayCount, terms), 1e6);
        const double steps = *passSteps(Integer(ulong(searchBound(target))), passPrecision(0));
        const double seconds = steps * ballStepSeconds(passPrecision(0));
        const double allowed = std::chrono::duration<double>(budget.limits().time).count();
        if (seconds > allowed)
            throw Refusal(Refusal::Code::TooSlow, {}, "a search", seconds, allowed);
        return {seconds, 0};
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        // The chance is not monotone in n (1/d for two people, 1/d^2 for three in d equally
        // likely days), so the sizes are scanned in order, from one person up.
        // The bound is an estimate: the scan may go past it, with the clock to stop it.
        const Integer bound(ulong(4 * searchBound(target)));
        for (slong prec = passPrecision(0); prec <= kMostPrecision; prec *= 2) {
            const Ball goal = Ball::of(target, prec);
            std::optional<Integer> reached;
            bool tooCoarse = false;
            pass(
                Integer(1), bound, prec,
                [&](const Integer &n, const Ball &sum) {
                    if (mag_cmp_2exp_si(arb_radref(sum.get()), -32) > 0) {
                        tooCoarse = true;
                        return false;
                    }
                    if (arb_lt(sum.get(), goal.get()))
                        return true;
                    if (arb_ge(sum.get(), goal.get()) || compare(exact(n), target) >= 0) {
                        reached = n;
                        return false;
                    }
                    return true;
                },
                budget);
            if (reached)
                return *reached;
            if (!tooCoarse)
                throw Refusal(Refusal::Code::NoGroupReaches, {}, bound.toString());
        }
        throw Refusal(Refusal::Code::Undecidable);
    }

private:
    // Equal days, D of them, without the inclusion and exclusion's cancellation: the ways of
    // placing n people on k days used, two or more each, are b_k(n) = D!/(D - k)! S(n, k), with
    // S the partitions into k blocks of two or more, S(n, k) = k S(n - 1, k) + (n - 1)
    // S(n - 2, k - 1); so b_k(n) = k b_k(n - 1) + (n - 1)(D - k + 1) b_(k-1)(n - 2), all positive,
    // and the chance is sum_k b_k(n) / D^n.
    void equalDaysPass(const Integer &first, const Integer &last, slong prec,
                       const std::function<bool(const Integer &, const Ball &)> &found,
                       const Budget &budget) const
    {
        const ulong most = toWord(last);
        const ulong days = m_groups.front().days;
        // b(n - 2), b(n - 1) and b(n), each as long as its group can use days: kept between the
        // sizes and turned round, so that no ball is made anew.
        std::vector<Ball> older;
        std::vector<Ball> old(1);
        std::vector<Ball> now(1);
        arb_one(now[0].get());
        Ball scale = Ball::of(Integer(1)); // D^n
        Ball joined;
        Ball sum;
        for (ulong n = 0;; ++n) {
            budget.poll();
            if (n > 0) {
                const std::size_t used = std::size_t(std::min<ulong>(n / 2, days));
                if (now.size() < used + 1)
                    now.resize(used + 1);
                arb_zero(now[0].get());
                // (n - 1)(D - k + 1) in one word where it fits, so that a term takes two steps.
                const bool wordFactors = n < (1UL << 32) && days < (1UL << 32);
                for (std::size_t k = 1; k <= used; ++k) {
                    if (k < old.size())
                        arb_mul_ui(now[k].get(), old[k].get(), k, prec);
                    else
                        arb_zero(now[k].get());
                    if (k - 1 >= older.size())
                        continue;
                    if (wordFactors) {
                        arb_addmul_ui(now[k].get(), older[k - 1].get(), (n - 1) * (days - k + 1),
                                      prec);
                    } else {
                        arb_mul_ui(joined.get(), older[k - 1].get(), n - 1, prec);
                        arb_mul_ui(joined.get(), joined.get(), days - k + 1, prec);
                        arb_add(now[k].get(), now[k].get(), joined.get(), prec);
                    }
                }
                now.resize(used + 1);
                arb_mul_ui(scale.get(), scale.get(), days, prec);
            }
            if (Integer(n) >= first) {
                arb_zero(sum.get());
                for (const Ball &ways : now)
                    arb_add(sum.get(), sum.get(), ways.get(), prec);
                arb_div(sum.get(), sum.get(), scale.get(), prec);
                if (!found(Integer(n), sum) || n == most)
                    return;
            }
            std::swap(older, old);
            std::swap(old, now);
        }
    }

    // Returns the number of terms started by n people: those with m at most n.
    double activeTerms(double n) const
    {
        return std::min(strongProblemTerms(m_groups), std::pow(n + 1, double(m_groups.size())));
    }

    // A group size by which the target is surely reached: where the expected number of people
    // alone, about n e^(-n/D), has fallen to -ln(target), with room to spare.
    double searchBound(const Rational &target) const
    {
        const double d = m_dayCount;
        const double t = target.numerator().toDouble() / target.denominator().toDouble();
        double n = std::max(2.0, d);
        for (int i = 0; i < 100; ++i)
            n = std::max(d, d * std::log(n / -std::log(t)));
        return n + d;
    }

    // Returns the choices with m at most most, in increasing order of m.
    std::vector<Choice> choices(ulong most) const
    {
        std::vector<Choice> result = {{0, Integer(0), Integer(1)}};
        for (const DayGroup &group : m_groups) {
            std::vector<Choice> extended;
            for (const Choice &choice : result) {
                Integer ways(1); // C(days, i) w^i (-1)^i
                for (ulong i = 0; i <= group.days && choice.m + i <= most; ++i) {
                    extended.push_back(
                        {choice.m + i, choice.s + group.weight * Integer(i), choice.factor * ways});
                    fmpz_mul_ui(get(ways), get(ways), group.days - i);
                    fmpz_divexact_ui(get(ways), get(ways), i + 1);
                    fmpz_mul(get(ways), get(ways), get(group.weight));
                    fmpz_neg(get(ways), get(ways));
                }
            }
            result = std::move(extended);
        }
        std::stable_sort(result.begin(), result.end(),
                         [](const Choice &a, const Choice &b) { return a.m < b.m; });
        return result;
    }

    std::vector<DayGroup> m_groups;
    Integer m_total;
    double m_dayCount = 0;
};

// No one of n people is alone on their birthday, in D equally likely days of any number: the
// strong problem's sum for one group of days, a term for each count j of single days,
//   P = sum_j (-1)^j C(D, j) n!/(n - j)! (D - j)^(n - j) / D^n,  j = 0 .. min(n, D),
// which is short for a small group however many days there are.
class ManyEqualDays : public Column
{
public:
    explicit ManyEqualDays(Integer days) : m_days(std::move(days)) { }

    // The sum holds a few numbers of the value's size at a time.
    double exactCost(const Integer &n) const override { return 4 * valueBits(n); }

    double valueBits(const Integer &n) const override
    {
        return 2 * (n.toDouble() * log2Of(m_days) + 64);
    }

    // A power of the value's size for each term, dearer by the size's 0.35th power beyond
    // 64,000 bits, as measured up to 10,000 people in 2^64 days.
    double exactSeconds(const Integer &n) const override
    {
        const double bits = n.toDouble() * log2Of(m_days) + 64;
        return (n.toDouble() + 1) * bits * std::max(1.0, std::pow(bits / 64000, 0.35)) * 1e-9;
    }

    Rational exact(const Integer &n) const override
    {
        const ulong people = toWord(n);
        Integer sum;
        Integer ways(1); // (-1)^j C(D, j) n!/(n - j)!
        for (ulong j = 0; j <= people && Integer(j) <= m_days; ++j) {
            const Integer term = ways * power(m_days - Integer(j), people - j);
            fmpz_add(get(sum), get(sum), get(term));
            const Integer left = m_days - Integer(j);
            fmpz_mul(get(ways), get(ways), get(left));
            fmpz_divexact_ui(get(ways), get(ways), j + 1);
            fmpz_mul_ui(get(ways), get(ways), people - j);
            fmpz_neg(get(ways), get(ways));
        }
        return Rational(sum, power(m_days, people));
    }

    Estimate searchEstimate(const Rational &, const Budget &budget) const override
    {
        // Everyone shares only once the group is about D ln D: a pass that long, at a step a
        // size, is past any limit for so many days.
        const double d = m_days.toDouble();
        const double seconds = d * std::log(d) * ballStepSeconds(precisionForDigits(0));
        const double allowed = std::chrono::duration<double>(budget.limits().time).count();
        throw Refusal(Refusal::Code::TooSlow, {}, "a search", seconds, allowed);
    }

    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        searchEstimate(target, budget);
        return Integer(0);
    }

private:
    Integer m_days;
};

} // namespace

std::unique_ptr<Column> makeManyEqualDays(Integer days)
{
    return std::make_unique<ManyEqualDays>(std::move(days));
}

double strongProblemTerms(const std::vector<DayGroup> &groups)
{
    double count = 1;
    for (const DayGroup &group : groups)
        count *= double(group.days) + 1;
    return count;
}

std::unique_ptr<Column> makeStrongProblem(std::vector<DayGroup> groups)
{
    return std::make_unique<StrongProblem>(std::move(groups));
}

} // namespace calculator
