#include "algorithms.h"

namespace calculator {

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
