#include "algorithms.h"

#include <cmath>

namespace calculator {

double logFactorial(double x)
{
    // std::lgamma sets the global signgam, on which threads answering requests at once would
    // race; lgamma_r leaves the sign in a variable of its own.
    int sign = 0;
    return lgamma_r(x + 1, &sign);
}

Ball lgammaOf(const Integer &x, slong prec)
{
    Ball result;
    const Ball argument = Ball::of(x);
    arb_lgamma(result.get(), argument.get(), prec);
    return result;
}

Ball logOf(const Integer &x, slong prec)
{
    Ball result;
    const Ball argument = Ball::of(x);
    arb_log(result.get(), argument.get(), prec);
    return result;
}

Ball oneMinusExp(const Ball &x, slong prec)
{
    Ball result;
    arb_expm1(result.get(), x.get(), prec);
    arb_neg(result.get(), result.get());
    return result;
}

} // namespace calculator
