// Everyone sharing in a weighted year, as a product of a series for each weight, against the
// strong problem's inclusion and exclusion over single days, which it replaces where the choices
// of single days are many: the same fractions, the same smallest groups.

#include "algorithms.h"
#include "calculator.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calculator;

namespace {

struct Year
{
    const char *name;
    std::vector<DayGroup> groups; // by increasing weight
};

std::vector<Year> years()
{
    return {
        {"one weight", {{Integer(1), 5}}},
        {"quarter-like", {{Integer(1), 1}, {Integer(4), 12}}},
        {"uneven", {{Integer(1), 3}, {Integer(2), 2}, {Integer(5), 1}, {Integer(9), 4}}},
        {"many weights",
         {{Integer(1), 1},
          {Integer(2), 1},
          {Integer(3), 1},
          {Integer(4), 1},
          {Integer(5), 1},
          {Integer(6), 1},
          {Integer(7), 2}}},
    };
}

} // namespace

TEST(EveryoneSeries, EqualsTheStrongProblemForEveryGroupSize)
{
    const Budget budget;
    for (const Year &year : years()) {
        const auto series = makeEveryoneSeries(year.groups);
        const auto strong = makeStrongProblem(year.groups);
        series->prepare(Integer(40), budget);
        strong->prepare(Integer(40), budget);
        for (long n = 0; n <= 40; ++n)
            EXPECT_EQ(series->exact(Integer(n)).toString(), strong->exact(Integer(n)).toString())
                << year.name << ", " << n << " people";
    }
}

TEST(EveryoneSeries, FindsTheSmallestGroupTheStrongProblemFinds)
{
    const Budget budget;
    for (const Year &year : years()) {
        for (const Rational &target :
             {Rational(Integer(1), Integer(2)), Rational(Integer(9), Integer(10))}) {
            const auto series = makeEveryoneSeries(year.groups);
            const auto strong = makeStrongProblem(year.groups);
            EXPECT_EQ(series->smallestGroupReaching(target, budget).toString(),
                      strong->smallestGroupReaching(target, budget).toString())
                << year.name << ", target " << target.toString();
        }
    }
}

TEST(EveryoneSeries, AnswersWeightedYearsOfManyWeightsAtOnce)
{
    // US births weigh almost every date differently: for two people the chance is the sum of
    // the squares of the days' chances.
    Request request;
    request.question = Question::Everyone;
    request.models = {std::get<Model>(parseModel("us-births"))};
    request.firstPeople = Integer(2);
    request.lastPeople = Integer(2);
    request.exact = true;
    const Model &year = request.models.front();
    Integer squares;
    for (const DayGroup &group : year.groups)
        squares = squares + group.weight * group.weight * Integer(group.days);
    const Integer total = year.totalWeight();
    EXPECT_EQ(*evaluate(request).rows.at(0).at(1), Rational(squares, total * total).toString());
    // A search over them is refused at once for its time, naming more than it allows.
    request.exact = false;
    request.target = Rational(Integer(1), Integer(2));
    try {
        evaluate(request);
        ADD_FAILURE() << "the search was answered";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.code(), Refusal::Code::TooSlow);
        EXPECT_GT(refusal.needed(), refusal.allowed());
    }
}

TEST(EveryoneSeries, EqualDaysPassHoldsEveryExactValue)
{
    // The pass over equal days sums positive terms, placements on the days used: each size's ball
    // holds the inclusion and exclusion's exact fraction.
    const Budget budget;
    for (const ulong days : {1UL, 2UL, 3UL, 7UL, 365UL}) {
        const auto strong = makeStrongProblem({{Integer(1), days}});
        long seen = 0;
        strong->pass(
            Integer(0), Integer(60), 128,
            [&](const Integer &n, const Ball &value) {
                const Ball exact = Ball::of(strong->exact(n), 256);
                EXPECT_TRUE(arb_overlaps(value.get(), exact.get()))
                    << days << " days, " << n.toString() << " people";
                EXPECT_LT(mag_cmp_2exp_si(arb_radref(value.get()), -100), 0)
                    << days << " days, " << n.toString() << " people";
                ++seen;
                return true;
            },
            budget);
        EXPECT_EQ(seen, 61) << days << " days";
    }
}
