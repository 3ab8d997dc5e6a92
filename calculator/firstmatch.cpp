#include "firstmatch.h"

#include "algorithms.h"
#include "fractiontext.h"
#include "rounding.h"

#if __has_include(<flint/acb_calc.h>)
#include <flint/acb_calc.h>
#else
#include <acb_calc.h>
#endif

#include <cmath>
#include <stdexcept>

namespace calculator {

namespace {

// The event's first person: the chance that it has come with person n and not before is the
// event's chance for n people less its chance for n - 1. Its quantiles are the event's targets.
class FirstMatch : public Column
{
public:
    explicit FirstMatch(std::unique_ptr<Column> event) : m_event(std::move(event)) { }

    double prepareBits(const Integer &largest) const override
    {
        return m_event->prepareBits(largest);
    }
    double prepareSeconds(const Integer &largest) const override
    {
        return m_event->prepareSeconds(largest);
    }
    void prepare(const Integer &largest, const Budget &budget) override
    {
        m_event->prepare(largest, budget);
    }

    double exactCost(const Integer &n) const override { return 2 * m_event->exactCost(n); }
    double exactSeconds(const Integer &n) const override { return 2 * m_event->exactSeconds(n); }
    double exactMemoryBits(const Integer &n) const override
    {
        return 2 * m_event->exactMemoryBits(n);
    }
    double valueBits(const Integer &n) const override { return 2 * m_event->valueBits(n); }
    Rational exact(const Integer &n) const override
    {
        if (n <= Integer(0))
            return Rational();
        return m_event->exact(n) - m_event->exact(n - Integer(1));
    }

    bool canEnclose() const override { return m_event->canEnclose(); }
    double encloseSteps(const Integer &n) const override { return 2 * m_event->encloseSteps(n); }
    Ball enclose(const Integer &n, slong prec) const override
    {
        if (n <= Integer(0))
            return Ball::of(Integer(0));
        Ball value = m_event->enclose(n, prec);
        const Ball before = m_event->enclose(n - Integer(1), prec);
        arb_sub(value.get(), value.get(), before.get(), prec);
        return value;
    }

    std::optional<double> passSteps(const Integer &last, slong prec) const override
    {
        return m_event->passSteps(last, prec);
    }
    slong passPrecision(int digits) const override { return m_event->passPrecision(digits); }
    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override
    {
        // From the size before the first, whose value the first's is taken from.
        std::optional<Ball> before;
        const Integer start = first > Integer(0) ? first - Integer(1) : first;
        m_event->pass(
            start, last, prec,
            [&](const Integer &n, const Ball &value) {
                if (n < first) {
                    before = value;
                    return true;
                }
                Ball difference = value;
                if (before)
                    arb_sub(difference.get(), value.get(), before->get(), prec);
                before = value;
                return found(n, difference);
            },
            budget);
    }

    Estimate searchEstimate(const Rational &target, const Budget &budget) const override
    {
        return m_event->searchEstimate(target, budget);
    }
    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
    {
        return m_event->smallestGroupReaching(target, budget);
    }

private:
    std::unique_ptr<Column> m_event;
};

// Equally likely days from which the mean is an integral rather than a sum of its terms.
bool byIntegral(const Model &model)
{
    return model.days.bits() > 16;
}

bool classic(const Model &model, ulong atLeast, ulong within)
{
    return model.equallyLikely() && atLeast == 2 && within == 0;
}

// For two sharing in d equally likely days the mean is sum_{n=0}^{d} q_n, q_n the chance that n
// people share nothing, q_n = q_{n-1} (d - n + 1) / d: exactly, from the innermost term out, as
// X / d^m.
Rational exactClassicMean(const Integer &days, const Budget &budget)
{
    // 1 + (d/d)(1 + ((d-1)/d)(1 + ... (1 + (1/d)))): from the inside, X / d^m becomes
    // (d^(m+1) + (d - i) X) / d^(m+1).
    Integer numerator(1);
    Integer scale(1);
    const ulong count = days.toUnsigned();
    for (ulong i = count; i-- > 0;) {
        fmpz_mul(get(scale), get(scale), get(days));
        Integer factor = days - Integer(i);
        fmpz_mul(get(numerator), get(numerator), get(factor));
        fmpz_add(get(numerator), get(numerator), get(scale));
        if (i % 64 == 0)
            budget.poll();
    }
    return Rational(numerator, scale);
}

// The same sum in balls, its terms after the last one added bounded by q_N (d - N) / N, as
// each falls from the one before by (d - N) / d at most.
Ball classicMeanBySum(const Integer &days, slong prec, const Budget &budget)
{
    Ball sum = Ball::of(Integer(2));
    Ball term = Ball::of(Integer(1));
    const Ball d = Ball::of(days);
    const ulong count = days.toUnsigned();
    for (ulong n = 2; n <= count; ++n) {
        const Ball factor = Ball::of(Integer(count - n + 1));
        arb_mul(term.get(), term.get(), factor.get(), prec);
        arb_div(term.get(), term.get(), d.get(), prec);
        arb_add(sum.get(), sum.get(), term.get(), prec);
        if (arb_is_zero(term.get()))
            break;
        Ball rest;
        arb_mul_ui(rest.get(), term.get(), count - n, prec);
        arb_div_ui(rest.get(), rest.get(), n, prec);
        if (arf_cmpabs_2exp_si(arb_midref(rest.get()), -prec - 16) < 0) {
            mag_t bound;
            mag_init(bound);
            arb_get_mag(bound, rest.get());
            mag_add(arb_radref(sum.get()), arb_radref(sum.get()), bound);
            mag_clear(bound);
            break;
        }
        if (n % 256 == 0)
            budget.poll();
    }
    return sum;
}

struct Integrand
{
    Ball root; // the square root of the days
    Integer daysLessOne;
};

// e^(-x) (1 + x/d)^(d-1) at x = t sqrt(d): e^((d - 1) L(u) - u) for u = t / sqrt(d), where
// L(u) = log(1 + u) - u = -u^2/2 + u^3/3 - ..., summed until |u|^j is below the precision and
// its rest, at most 2 |u|^j for |u| < 1/2, added to the ball. Where |u| may reach 1/2 it gives
// an indeterminate value, so that the integrator takes shorter pieces.
int integrand(acb_ptr out, const acb_t t, void *param, slong order, slong prec)
{
    if (order > 1)
        return 1; // never asked of it: the integrator asks for values alone
    const auto &p = *static_cast<const Integrand *>(param);
    acb_t u, sum, power, term;
    acb_init(u);
    acb_init(sum);
    acb_init(power);
    acb_init(term);
    mag_t size, rest;
    mag_init(size);
    mag_init(rest);
    acb_div_arb(u, t, p.root.get(), prec);
    acb_get_mag(size, u);
    if (mag_cmp_2exp_si(size, -1) >= 0) {
        acb_indeterminate(out);
    } else {
        // |u| = 2^-b: (prec + 8) / b terms leave a rest below 2^-(prec + 8).
        const double b = std::max(1.0, -mag_get_d_log2_approx(size));
        const slong terms = slong(std::ceil((double(prec) + 8) / b)) + 2;
        acb_mul(power, u, u, prec);
        for (slong j = 2; j < terms; ++j) {
            acb_div_si(term, power, j % 2 == 0 ? -j : j, prec);
            acb_add(sum, sum, term, prec);
            acb_mul(power, power, u, prec);
        }
        mag_pow_ui(rest, size, ulong(terms));
        mag_mul_2exp_si(rest, rest, 1);
        acb_add_error_mag(sum, rest);
        acb_mul_fmpz(sum, sum, get(p.daysLessOne), prec);
        acb_sub(sum, sum, u, prec);
        acb_exp(out, sum, prec);
    }
    mag_clear(rest);
    mag_clear(size);
    acb_clear(term);
    acb_clear(power);
    acb_clear(sum);
    acb_clear(u);
    return 0;
}

// The mean 1 + Q(d), with Ramanujan's Q(d) = int_0^inf e^(-x) (1 + x/d)^(d-1) dx, which is
// sqrt(d) int_0^inf e^((d-1) L(u) - u) dt for u = t / sqrt(d). For 0 <= u <= 1,
// L(u) <= -u^2/6, so the integrand is at most e^(-t^2/12) and its part beyond T at most
// (6/T) e^(-T^2/12); beyond t = sqrt(d), L(u) <= -0.3 u and the part is e^(-d/7) at most,
// which for d > 2^16 the first bound covers twice over.
Ball classicMeanByIntegral(const Integer &days, slong prec)
{
    const slong working = prec + 32;
    Integrand p {Ball::of(days), days - Integer(1)};
    arb_sqrt(p.root.get(), p.root.get(), working);
    const double rootBits = double(days.bits()) / 2;
    const double end = std::sqrt(12 * std::log(2.0) * (double(prec) + 16 + rootBits));
    acb_t from, to, result;
    acb_init(from);
    acb_init(to);
    acb_init(result);
    acb_set_d(to, end);
    acb_calc_integrate_opt_t options;
    acb_calc_integrate_opt_init(options);
    mag_t tolerance, tail;
    mag_init(tolerance);
    mag_init(tail);
    mag_set_ui_2exp_si(tolerance, 1, -slong(prec + rootBits) - 8);
    acb_calc_integrate(result, integrand, &p, from, to, working, tolerance, options, working);
    mag_set_d(tail, 12 / end * std::exp(-end * end / 12));
    Ball mean;
    arb_set(mean.get(), acb_realref(result));
    mag_add(arb_radref(mean.get()), arb_radref(mean.get()), arb_radref(acb_imagref(result)));
    mag_add(arb_radref(mean.get()), arb_radref(mean.get()), tail);
    arb_mul(mean.get(), mean.get(), p.root.get(), working);
    arb_add_ui(mean.get(), mean.get(), 1, working);
    mag_clear(tail);
    mag_clear(tolerance);
    acb_clear(result);
    acb_clear(to);
    acb_clear(from);
    return mean;
}

// The mean as the sum of the chances that the event has not come with n people, for n below
// the first size at which it is certain.
Rational exactMean(Column &event, const Integer &certain, const Budget &budget)
{
    event.prepare(certain, budget);
    Rational sum;
    for (Integer n(0); n < certain; n = n + Integer(1)) {
        sum = sum + oneMinus(event.exact(n));
        budget.poll();
    }
    return sum;
}

// The size the event is certain from, which a mean summed term by term reaches: meanEstimate()
// refuses a mean without one in reach before any work.
Integer certainSize(const Column &event)
{
    const auto certain = event.certainty();
    if (!certain || certain->bits() > 62)
        throw std::logic_error("a mean summed term by term has no size in reach to end at");
    return *certain;
}

} // namespace

std::unique_ptr<Column> makeFirstMatch(std::unique_ptr<Column> event)
{
    return std::make_unique<FirstMatch>(std::move(event));
}

Estimate meanEstimate(const Model &model, ulong atLeast, ulong within, Column &event, bool exact,
                      const Budget &budget)
{
    const double allowed = std::chrono::duration<double>(budget.limits().time).count();
    Estimate estimate;
    if (classic(model, atLeast, within)) {
        const double days = model.days.toDouble();
        // The exact sum: d products of numbers growing to d log2 d bits, a nanosecond a word.
        if (exact)
            estimate = {days * days * std::log2(days) / 64 * 1e-9, days * std::log2(days)};
        else
            estimate.seconds = byIntegral(model) ? 0.01 : std::sqrt(days) * 40 * 1e-7;
    } else if (const auto certain = event.certainty()) {
        // A term for each size below the certain one, each an exact value.
        const double sizes = certain->toDouble();
        estimate.seconds = event.prepareSeconds(*certain) +
            sizes * (event.exactSeconds(*certain) + event.valueBits(*certain) * 1e-9);
        estimate.bits = event.prepareBits(*certain) + event.valueBits(*certain);
    } else {
        estimate.seconds = HUGE_VAL;
    }
    if (estimate.seconds > allowed)
        throw Refusal(Refusal::Code::TooSlow, {}, "the mean", estimate.seconds, allowed);
    if (estimate.bits > budget.limits().bits)
        throw Refusal(Refusal::Code::TooMuchMemory, {}, {}, estimate.bits, budget.limits().bits);
    return estimate;
}

MeanCell expectedPeople(const Model &model, ulong atLeast, ulong within, Column &event, bool exact,
                        int digits, char separator, const Budget &budget,
                        const std::optional<Rational> &rate)
{
    const auto text = [&](const Rational &x) {
        return exact ? fractionText(x, budget) : roundedDecimal(x, digits, separator);
    };
    const auto exactCell = [&](const Rational &mean) {
        MeanCell cell {text(mean), mean.toDouble(), {}, 0};
        if (rate) {
            const Rational seconds = mean / *rate;
            cell.seconds = text(seconds);
            cell.secondsFigure = seconds.toDouble();
        }
        return cell;
    };
    if (!classic(model, atLeast, within))
        return exactCell(exactMean(event, certainSize(event), budget));
    if (exact)
        return exactCell(exactClassicMean(model.days, budget));
    for (slong prec = precisionForDigits(digits) + slong(model.days.bits()) / 2;
         prec <= kMostPrecision; prec *= 2) {
        const Ball mean = byIntegral(model) ? classicMeanByIntegral(model.days, prec)
                                            : classicMeanBySum(model.days, prec, budget);
        auto meanText = roundedDecimal(mean, digits, separator);
        std::optional<std::string> secondsText;
        Ball seconds;
        if (rate) {
            const Ball perSecond = Ball::of(*rate, prec);
            arb_div(seconds.get(), mean.get(), perSecond.get(), prec);
            secondsText = roundedDecimal(seconds, digits, separator);
        }
        if (meanText && (!rate || secondsText))
            return {*meanText, arf_get_d(arb_midref(mean.get()), ARF_RND_NEAR),
                    secondsText.value_or(""), arf_get_d(arb_midref(seconds.get()), ARF_RND_NEAR)};
        budget.poll();
    }
    throw Refusal(Refusal::Code::Undecidable, {}, "the mean");
}

} // namespace calculator
