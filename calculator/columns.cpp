#include "columns.h"

#include "algorithms.h"
#include "firstmatch.h"

#include <cmath>

namespace calculator {

namespace {

// Returns how many of d days lie at most W days from a given one, around the year: 2W + 1, or
// all d where they overlap.
Integer daysWithinReach(const Integer &days, ulong within)
{
    const Integer reach = Integer(within) * Integer(2) + Integer(1);
    return reach > days ? days : reach;
}

void requireEqualDays(const Model &model, ulong within)
{
    if (within > 0 && !model.equallyLikely())
        throw Refusal(Refusal::Code::WithinNeedsEqualDays, model.name);
}

// Days equally likely as one group of weight 1, where they are few enough to be listed.
std::vector<DayGroup> groupsOf(const Model &model)
{
    if (!model.equallyLikely())
        return model.groups;
    if (model.days.bits() > 40)
        throw Refusal(Refusal::Code::TooMuchMemory, model.name, {}, model.days.toDouble(), 0);
    return {{Integer(1), model.days.toUnsigned()}};
}

std::unique_ptr<Column> anyColumn(const Model &model, ulong k, ulong w)
{
    requireEqualDays(model, w);
    if (w > 0 && k > 2)
        throw Refusal(Refusal::Code::WithinNeedsTwoSharing, model.name);
    if (model.equallyLikely() && k == 2)
        return makeFallingFactorial(model.days, w);
    if (model.equallyLikely())
        return makeEqualDays(model.days, k);
    return makePolynomialProduct(groupsOf(model), k);
}

std::unique_ptr<Column> givenColumn(const Model &model, ulong k, ulong w)
{
    requireEqualDays(model, w);
    std::vector<Reach> reaches;
    if (model.equallyLikely()) {
        reaches.push_back({Rational(Integer(1)), daysWithinReach(model.days, w), model.days});
    } else {
        const Integer total = model.totalWeight();
        for (const DayGroup &group : model.groups) {
            const Integer groupWeight = group.weight * Integer(group.days);
            reaches.push_back({Rational(groupWeight, total), group.weight, total});
        }
    }
    return makeGivenPerson(std::move(reaches), k);
}

std::unique_ptr<Column> everyoneColumn(const Model &model, ulong k, ulong w)
{
    if (k > 2 || w > 0)
        throw Refusal(Refusal::Code::EveryoneNeedsTwoSharing, model.name);
    // Days too many to list are one group of any size, whose terms are as many as the people.
    if (model.equallyLikely() && model.days.bits() > 40)
        return makeManyEqualDays(model.days);
    std::vector<DayGroup> groups = groupsOf(model);
    // One term for every way of taking single days from each weight. Days of one weight take a
    // term for each count of single days up to the group, which the estimates price; where the
    // ways are many, a series for each weight is shorter.
    const double terms = strongProblemTerms(groups);
    if (groups.size() > 1 && terms > 1e5)
        return makeEveryoneSeries(std::move(groups));
    return makeStrongProblem(std::move(groups));
}

// The expected pairs for a chance small enough to make at once.
std::unique_ptr<Column> expectedPairsOf(Rational chance, ulong k)
{
    const double bits = double(fmpz_bits(fmpq_denref(get(chance))));
    Factored factored {chance, primePowersOf(chance.denominator())};
    return makeExpectedPairs([factored = std::move(factored)] { return factored; }, bits, 0, k);
}

std::unique_ptr<Column> pairsColumn(const Model &model, ulong k, ulong w)
{
    requireEqualDays(model, w);
    if (w > 0 && k > 2)
        throw Refusal(Refusal::Code::WithinNeedsTwoSharing, model.name);
    // The chance that K given people share a birthday (or that two lie within W days).
    if (model.equallyLikely() && w > 0)
        return expectedPairsOf(Rational(daysWithinReach(model.days, w), model.days), k);
    if (model.equallyLikely()) {
        // 1 / d^(K-1), whose denominator has (K - 1) log2 d bits and one more.
        const double bits = double(k - 1) * log2Of(model.days) + 1;
        return makeExpectedPairs(
            [days = model.days, k] { return overPowerOf(Integer(1), days, k - 1); }, bits,
            powerSeconds(bits), k);
    }
    // sum_groups days w^K / T^K: a power of every weight, made once it is wanted, which for a
    // large K and many weights takes longer than any limit.
    const double totalBits = double(k) * log2Of(model.totalWeight());
    double seconds = powerSeconds(totalBits) + 50e-9 * totalBits;
    for (const DayGroup &group : model.groups)
        seconds += powerSeconds(double(k) * log2Of(group.weight));
    return makeExpectedPairs(
        [groups = model.groups, total = model.totalWeight(), k] {
            Integer sum;
            for (const DayGroup &group : groups) {
                const Integer term = power(group.weight, k);
                fmpz_addmul_ui(get(sum), get(term), group.days);
            }
            return overPowerOf(std::move(sum), total, k);
        },
        totalBits + 1, seconds, k);
}

} // namespace

std::unique_ptr<Column> makeColumn(const Model &model, Question question, ulong atLeast,
                                   ulong within)
{
    switch (question) {
    case Question::Any:
        return anyColumn(model, atLeast, within);
    case Question::Given:
        return givenColumn(model, atLeast, within);
    case Question::Everyone:
        return everyoneColumn(model, atLeast, within);
    case Question::Pairs:
        return pairsColumn(model, atLeast, within);
    case Question::First:
        return makeFirstMatch(anyColumn(model, atLeast, within));
    }
    throw std::invalid_argument("unknown question");
}

} // namespace calculator
