// The chances that no day holds K, read from the whole product's values around a circle, against
// the exact product's fractions; and the search that runs on them, against the sizes that the
// exact values and the series in balls give.

#include "polynomialproduct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace calculator;

namespace {

// A year as days in groups of equal weight; a day's chance is its weight over the sum of all the
// weights. The name only labels failures.
struct Year
{
    const char *name;
    std::vector<DayGroup> groups;
    ulong atLeast;
};

GroupedDays groupedDays(const Year &year)
{
    GroupedDays grouped {year.groups, year.atLeast, {}};
    // The total counts each weight once per day: the quarter-day year gives 1 * 1 + 4 * 365 =
    // 1461.
    for (const DayGroup &group : year.groups)
        grouped.total = grouped.total + group.weight * Integer(group.days);
    return grouped;
}

} // namespace

TEST(CircleCoefficients, HoldTheExactChancesAndAreSharpNearTheCentre)
{
    const Budget budget;
    const std::vector<Year> years {
        {"365 days, three", {{Integer(1), 365}}, 3},
        {"a quarter day, four", {{Integer(1), 1}, {Integer(4), 365}}, 4},
        {"uneven, six", {{Integer(1), 3}, {Integer(2), 20}, {Integer(5), 7}, {Integer(9), 1}}, 6},
    };
    for (const Year &year : years) {
        const GroupedDays grouped = groupedDays(year);
        ulong degree = 0;
        // A group can avoid K on a day only while each day holds at most K - 1, so this sum is the
        // largest such group: 365 * 2 = 730 for three sharing in 365 days.
        for (const DayGroup &group : year.groups)
            degree += group.days * (year.atLeast - 1);
        PolynomialProduct exact(year.groups, year.atLeast);
        exact.prepare(Integer(degree), budget);
        for (const ulong centre : {ulong(degree / 4), ulong(degree / 2)}) {
            const CircleCoefficients circle(grouped, centre, 128, budget);
            const auto spread = ulong(3 * std::sqrt(double(centre)));
            // The two sizes past the degree must have a chance of none of exactly zero, which the
            // ball has to contain as well.
            for (ulong n = 0; n <= degree + 2; ++n) {
                const Rational none = oneMinus(exact.exact(Integer(n)));
                const Ball value = circle.none(n);
                // Containing the whole reference ball is stricter than overlapping it.
                EXPECT_TRUE(arb_contains(value.get(), Ball::of(none, 256).get()))
                    << year.name << ", about " << centre << ", " << n << " people";
                // Sharpness is asked only within three square roots of the centre: about 182,
                // sizes 142 to 222. Adding the spread to n avoids subtracting it from an unsigned
                // centre, which would wrap for centres below 9.
                if (n + spread >= centre && n <= centre + spread) {
                    // A very wide ball would pass the containment test, so the radius must also
                    // stay under 2^-80.
                    EXPECT_LT(mag_cmp_2exp_si(arb_radref(value.get()), -80), 0)
                        << year.name << ", about " << centre << ", " << n << " people";
                }
            }
        }
    }
}

TEST(CircleCoefficients, SearchFindsTheSizesOfTheOtherWays)
{
    const Budget budget;
    // Sizes the exact values decide (by the product of the exact fractions), and two that the
    // series in balls found before the circle was there.
    struct Case
    {
        Year year;
        Rational target;
    };
    const std::vector<Case> cases {
        {{"365 days, forty", {{Integer(1), 365}}, 40}, Rational(Integer(1), Integer(2))},
        {{"a quarter day, thirty", {{Integer(1), 1}, {Integer(4), 365}}, 30},
         Rational(Integer(9), Integer(10))},
        {{"uneven, sixty", {{Integer(1), 30}, {Integer(3), 17}, {Integer(7), 2}}, 60},
         Rational(Integer(1), Integer(100))},
    };
    for (const Case &c : cases) {
        PolynomialProduct column(c.year.groups, c.year.atLeast);
        const Integer found = column.smallestGroupReaching(c.target, budget);
        // A second product, so that the check shares no state with the one that searched.
        PolynomialProduct exact(c.year.groups, c.year.atLeast);
        exact.prepare(found, budget);
        EXPECT_GE(compare(exact.exact(found), c.target), 0) << c.year.name;
        // The chance never falls as people are added, so reaching the target at found and missing
        // it one below proves found the smallest.
        EXPECT_LT(compare(exact.exact(found - Integer(1)), c.target), 0) << c.year.name;
    }
    for (const auto &[groups, people] :
         {std::pair {std::vector<DayGroup> {{Integer(1), 365}}, 42707L},
          std::pair {std::vector<DayGroup> {{Integer(1), 1}, {Integer(4), 365}}, 42737L}}) {
        // With K = 150 the sizes are only compared with the recorded ones, with no exact fractions
        // computed.
        PolynomialProduct column(groups, 150);
        EXPECT_EQ(column.smallestGroupReaching(Rational(Integer(1), Integer(2)), budget),
                  Integer(people));
    }
}
