#include "column.h"

#include <algorithm>

namespace calculator {

double Column::prepareBits(const Integer &) const
{
    return 0;
}

double Column::prepareSeconds(const Integer &largest) const
{
    // A nanosecond a byte of what is made, about what FLINT's products of large numbers take.
    return prepareBits(largest) / 8 * 1e-9;
}

void Column::prepare(const Integer &, const Budget &) { }

double Column::encloseSteps(const Integer &) const
{
    return 0;
}

Ball Column::enclose(const Integer &n, slong prec) const
{
    return Ball::of(exact(n), prec);
}

std::optional<double> Column::passSteps(const Integer &, slong) const
{
    return std::nullopt;
}

void Column::pass(const Integer &, const Integer &, slong,
                  const std::function<bool(const Integer &, const Ball &)> &, const Budget &) const
{ }

Estimate Column::searchEstimate(const Rational &, const Budget &) const
{
    // Doubling and bisecting: a few dozen values, each a ball or a cheap exact value.
    return {64 * encloseSteps(Integer(1)) * ballStepSeconds(128), 0};
}

bool Column::reaches(const Integer &n, const Rational &target, const Budget &budget) const
{
    return compared(n, target, budget, false);
}

bool Column::exceeds(const Integer &n, const Rational &target, const Budget &budget) const
{
    return compared(n, target, budget, true);
}

bool Column::compared(const Integer &n, const Rational &target, const Budget &budget,
                      bool strictly) const
{
    const auto exactly = [&] {
        const int sign = compare(exact(n), target);
        return strictly ? sign > 0 : sign >= 0;
    };
    // A search compares some dozens of values with the target; exact ones of more than a few
    // thousand words cost more than balls that mostly decide at once.
    constexpr double kCheapComparisonBits = double(1 << 16);
    if (exactCost(n) <= std::min(budget.cheapBits, kCheapComparisonBits) || !canEnclose())
        return exactly();
    for (slong prec = 128; prec <= kMostPrecision; prec *= 2) {
        const Ball value = enclose(n, prec);
        const Ball goal = Ball::of(target, prec);
        if (strictly ? arb_gt(value.get(), goal.get()) : arb_ge(value.get(), goal.get()))
            return true;
        if (strictly ? arb_le(value.get(), goal.get()) : arb_lt(value.get(), goal.get()))
            return false;
        budget.poll();
    }
    if (exactCost(n) <= budget.limits().bits)
        return exactly();
    throw Refusal(Refusal::Code::Undecidable, {}, n.toString());
}

std::optional<bool> atLeast(const Ball &value, const Rational &target, slong prec)
{
    const Ball goal = Ball::of(target, prec);
    if (arb_ge(value.get(), goal.get()))
        return true;
    if (arb_lt(value.get(), goal.get()))
        return false;
    return std::nullopt;
}

Rational oneMinus(const Rational &x)
{
    return Rational(Integer(1)) - x;
}

Ball oneMinus(const Ball &x, slong prec)
{
    Ball result;
    arb_sub_si(result.get(), x.get(), 1, prec);
    arb_neg(result.get(), result.get());
    return result;
}

ulong toWord(const Integer &value)
{
    if (!value.fitsUnsigned())
        throw Refusal(Refusal::Code::TooMuchMemory, {}, value.toString(), value.toDouble() * 64, 0);
    return value.toUnsigned();
}

double log2Of(const Integer &value)
{
    return std::max(1.0, double(value.bits()));
}

} // namespace calculator
