// The search for the smallest group whose probability reaches a target, for columns whose
// probability never falls as the group grows.

#include "column.h"

namespace calculator {

Integer Column::smallestGroupReaching(const Rational &target, const Budget &budget)
{
    // Double the group until it reaches the target, then bisect.
    Integer low(0);
    Integer high(1);
    const std::optional<Integer> certain = certainAt();
    while (!reaches(high, target, budget)) {
        if (certain && high >= *certain)
            throw std::logic_error("a certain probability is below the target");
        low = high;
        fmpz_mul_2exp(high.get(), high.get(), 1);
        if (certain && high > *certain)
            high = *certain;
        if (high.bits() > 2048)
            throw Refusal(Refusal::Code::NoGroupReaches, {}, {}, 2048);
        budget.poll();
    }
    while (high - low > Integer(1)) {
        Integer middle;
        fmpz_add(middle.get(), low.get(), high.get());
        fmpz_fdiv_q_2exp(middle.get(), middle.get(), 1);
        (reaches(middle, target, budget) ? high : low) = middle;
        budget.poll();
    }
    return high;
}

} // namespace calculator
