// The search for the smallest group whose probability reaches a target, for columns whose
// probability never falls as the group grows.

#include "column.h"

namespace calculator {

Integer Column::smallestGroupReaching(const Rational &target, const Budget &budget)
{
    // Bracket the answer, then bisect: from a guess, where there is one, the bracket around it,
    // widened until it holds the answer; else the group doubled from one person until it reaches
    // the target.
    Integer low(0);
    Integer high(1);
    const std::optional<Integer> certain = certainAt();
    const std::optional<Guess> guess = groupGuess(target);
    if (guess && guess->people > 2 * guess->spread && guess->people + guess->spread < 1e18 &&
        !certain) {
        const auto at = [](double people) { return Integer(ulong(std::max(1.0, people))); };
        double spread = std::max(1.0, guess->spread);
        high = at(guess->people + spread);
        while (!reaches(high, target, budget)) {
            spread *= 4;
            if (guess->people + spread > 1e18)
                throw Refusal(Refusal::Code::NoGroupReaches, {}, {}, 60);
            high = at(guess->people + spread);
            budget.poll();
        }
        spread = std::max(1.0, guess->spread);
        low = at(guess->people - spread);
        while (low > Integer(1) && reaches(low, target, budget)) {
            high = low;
            spread *= 4;
            low = at(guess->people - spread);
            budget.poll();
        }
        // low holds one person and reaches the target, or falls short of it.
        if (low == Integer(1) && reaches(low, target, budget))
            return low;
    } else {
        while (!reaches(high, target, budget)) {
            if (certain && high >= *certain)
                throw std::logic_error("a certain probability is below the target");
            low = high;
            fmpz_mul_2exp(get(high), get(high), 1);
            if (certain && high > *certain)
                high = *certain;
            if (high.bits() > 2048)
                throw Refusal(Refusal::Code::NoGroupReaches, {}, {}, 2048);
            budget.poll();
        }
    }
    while (high - low > Integer(1)) {
        Integer middle;
        fmpz_add(get(middle), get(low), get(high));
        fmpz_fdiv_q_2exp(get(middle), get(middle), 1);
        (reaches(middle, target, budget) ? high : low) = middle;
        budget.poll();
    }
    return high;
}

} // namespace calculator
