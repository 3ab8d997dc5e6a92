/*
 * Turns closed formulas for a shared birthday into balls. A caller takes the formulas for its K
 * from approximationsFor, the day count from effectiveDays, and passes both to approximate for
 * each group size. There each formula only fills in an exponent x, and one shared ending turns x
 * into 1 - e^(-x). No state is kept between calls.
 */
#include "approximation.h"

namespace calculator {

std::vector<Approximation> approximationsFor(ulong atLeast)
{
    if (atLeast == 2)
        return {Approximation::PairCount, Approximation::Square};
    return {Approximation::DiaconisMosteller};
}

std::string approximationName(Approximation approximation)
{
    switch (approximation) {
    case Approximation::PairCount:
        return "n(n-1)/2d";
    case Approximation::Square:
        return "n^2/2d";
    case Approximation::DiaconisMosteller:
        return "DM";
    }
    return {};
}

Rational effectiveDays(const Model &model)
{
    // Equal days keep their count as it is; the sums below are only for uneven weights.
    if (model.equallyLikely())
        return Rational(model.days);
    Integer squares;
    for (const DayGroup &group : model.groups) {
        Integer square = group.weight * group.weight;
        fmpz_mul_ui(get(square), get(square), group.days);
        fmpz_add(get(squares), get(squares), get(square));
    }
    // With p = w/T, 1 / sum p^2 is T^2 / sum w^2. Two days of weight 1 and one of weight 2 give
    // 16/6 = 8/3 days.
    const Integer total = model.totalWeight();
    return Rational(total * total, squares);
}

std::optional<Ball> approximate(Approximation approximation, const Rational &days, ulong atLeast,
                                const Integer &n, slong prec)
{
    Ball result;
    const Ball people = Ball::of(n);
    const Ball d = Ball::of(days, prec);
    Ball exponent;
    switch (approximation) {
    case Approximation::PairCount:
    case Approximation::Square: {
        // The subtraction is exact, before any rounding. For 23 people and 365 days x is 23 * 22 /
        // 730 = 0.69315, a chance just above 0.5.
        Ball other = approximation == Approximation::Square ? people : Ball::of(n - Integer(1));
        arb_mul(exponent.get(), people.get(), other.get(), prec);
        arb_div(exponent.get(), exponent.get(), d.get(), prec);
        arb_mul_2exp_si(exponent.get(), exponent.get(), -1);
        break;
    }
    case Approximation::DiaconisMosteller: {
        // Leaves before ln n, which is not finite at 0.
        if (fmpz_is_zero(get(n)))
            return result;
        const ulong k = atLeast;
        Rational limit;
        fmpq_mul_ui(get(limit), get(days), k + 1);
        // Compared exactly, so the logarithm's argument below is above zero: for K = 3 and 365
        // days, 1459 people pass and 1460 do not.
        if (compare(Rational(n), limit) >= 0)
            return std::nullopt;
        // ln L = ln n - n/(dK) - ln(1 - n/(d(K+1)))/K, defined while n < d(K+1).
        Ball fraction;
        arb_div(fraction.get(), people.get(), d.get(), prec);
        Ball rest;
        arb_div_ui(rest.get(), fraction.get(), k + 1, prec);
        arb_neg(rest.get(), rest.get());
        arb_add_ui(rest.get(), rest.get(), 1, prec);
        Ball logL;
        arb_log(logL.get(), people.get(), prec);
        Ball term;
        arb_div_ui(term.get(), fraction.get(), k, prec);
        arb_sub(logL.get(), logL.get(), term.get(), prec);
        arb_log(term.get(), rest.get(), prec);
        arb_div_ui(term.get(), term.get(), k, prec);
        arb_sub(logL.get(), logL.get(), term.get(), prec);
        // exp(K ln L - (K-1) ln d - ln K!)
        arb_mul_ui(exponent.get(), logL.get(), k, prec);
        arb_log(term.get(), d.get(), prec);
        arb_submul_ui(exponent.get(), term.get(), k - 1, prec);
        Ball factorialTerm;
        arb_set_ui(factorialTerm.get(), k + 1);
        // ln K! is ln Gamma(K + 1), hence the k + 1 above.
        arb_lgamma(factorialTerm.get(), factorialTerm.get(), prec);
        arb_sub(exponent.get(), exponent.get(), factorialTerm.get(), prec);
        arb_exp(exponent.get(), exponent.get(), prec);
        break;
    }
    }
    arb_neg(exponent.get(), exponent.get());
    // expm1 keeps the digits of a tiny chance, which 1 - exp(-x) would lose to cancellation.
    arb_expm1(result.get(), exponent.get(), prec);
    arb_neg(result.get(), result.get());
    return result;
}

} // namespace calculator
