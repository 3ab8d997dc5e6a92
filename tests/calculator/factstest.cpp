// Published facts of the birthday problem, and the rounding every printed digit goes through.

#include "approximation.h"
#include "calculator.h"
#include "rounding.h"
#include "sharedbirthdaytable.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace calculator;

namespace {

// std::get throws std::bad_variant_access when parseModel answers with an error, so a misspelt
// year fails the test that asked for it.
Model model(const std::string &name)
{
    return std::get<Model>(parseModel(name));
}

// The sign goes on p, as in fraction(-1, 4).
Rational fraction(slong p, slong q)
{
    return Rational(Integer(p), Integer(q));
}

// A question as the tests name it: which, K and W.
struct Asked
{
    // The defaults are the classic question, two people on the same day, so a plain {} in the
    // tests below asks exactly that.
    Question question = Question::Any;
    ulong atLeast = 2;
    ulong within = 0;
};

// Leaves the people range, the target and the digits as Request has them. Each caller sets what
// its question needs before evaluating.
Request requestFor(const std::string &year, const Asked &asked)
{
    Request request;
    request.question = asked.question;
    request.atLeast = asked.atLeast;
    request.within = asked.within;
    request.models = {model(year)};
    return request;
}

// First and last people are equal, so the answer is read from row 0. Column 0 holds the number of
// people and column 1 the value for the single model.
std::string valueAt(const std::string &year, const Asked &asked, slong people, int digits)
{
    Request request = requestFor(year, asked);
    request.firstPeople = request.lastPeople = Integer(people);
    request.digits = digits;
    return *evaluate(request).rows.at(0).at(1);
}

TEST(Facts, TheClassicColumnsAreTheTable)
{
    // No range is set here: the 99 rows come from Request's own defaults, with a column for each
    // of the two models.
    Request classic = requestFor("365", {});
    classic.models.push_back(model("quarter"));
    const Table table = evaluate(classic);
    // An ASSERT, because the callback below indexes the rows without a bounds check and must not
    // run on a shorter table.
    ASSERT_EQ(table.rows.size(), 99U);
    std::size_t row = 0;
    birthday::ComputeSharedBirthdayRows([&](const birthday::TSharedBirthdayRow &expected) {
        const auto &cells = table.rows[row++];
        // Pads the people count to four characters, so "23" gets two spaces. The subtraction is
        // unsigned, so the count must not be longer than four.
        const std::string line = std::string(4 - cells[0]->size(), ' ') + *cells[0] + "      " +
            *cells[1] + "    " + *cells[2];
        EXPECT_EQ(line, birthday::FormatSharedBirthdayRow(expected, '.'));
    });
}

// The name becomes part of a gtest test name, so it must be unique and hold just letters, digits
// and underscores. The people need 64 bits: 5056937541 does not fit in 32.
struct TargetFact
{
    const char *name;
    const char *year;
    Asked asked;
    Rational target;
    slong people;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TargetFact.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const TargetFact &fact, std::ostream *os)
{
    *os << fact.name;
}

class TargetFacts : public testing::TestWithParam<TargetFact>
{ };

TEST_P(TargetFacts, SmallestGroupIsThePublishedOne)
{
    const TargetFact &fact = GetParam();
    Request request = requestFor(fact.year, fact.asked);
    // With a target set, evaluate searches for the smallest group that reaches it, and the table
    // has the columns model and people instead of a row for each group size.
    request.target = fact.target;
    const Table table = evaluate(request);
    EXPECT_EQ(table.header, (std::vector<std::string> {"model", "people"}));
    EXPECT_EQ(*table.rows.at(0).at(1), std::to_string(fact.people));
}

// Each size is the first to reach its target. For us_births the values tested below show it: 22
// people give 0.476310149, still under 1/2, and 23 give 0.507929186.
const TargetFact kTargetFacts[] = {
    {"two_share", "365", {}, fraction(1, 2), 23},
    {"two_share_nine_in_ten", "365", {}, fraction(9, 10), 41},
    {"three_share", "365", {Question::Any, 3, 0}, fraction(1, 2), 88},
    {"four_share", "365", {Question::Any, 4, 0}, fraction(1, 2), 187},
    {"someone_has_my_birthday", "365", {Question::Given, 2, 0}, fraction(1, 2), 253},
    {"everyone_shares", "365", {Question::Everyone, 2, 0}, fraction(1, 2), 3064},
    {"adjacent_birthdays", "365", {Question::Any, 2, 1}, fraction(1, 2), 14},
    {"a_week_apart", "365", {Question::Any, 2, 7}, fraction(1, 2), 7},
    {"a_64_bit_hash", "2^64", {}, fraction(1, 2), 5056937541},
    {"us_births", "us-births", {}, fraction(1, 2), 23},
};

INSTANTIATE_TEST_SUITE_P(Published, TargetFacts, testing::ValuesIn(kTargetFacts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Facts, ValuesAreThePublishedOnes)
{
    const Asked two;
    EXPECT_EQ(valueAt("us-births", two, 23, 9), "0.507929186");
    EXPECT_EQ(valueAt("us-births", two, 22, 9), "0.476310149");
    EXPECT_EQ(valueAt("us-births", two, 30, 9), "0.706957556");
    EXPECT_EQ(valueAt("365", two, 23, 9), "0.507297234");
    // Three of 23 share far less often than the asymptotic formula says.
    EXPECT_EQ(valueAt("365", {Question::Any, 3, 0}, 23, 5), "0.01271");
    // The expected number of shared pairs among 28 people is just over one.
    EXPECT_EQ(valueAt("365", {Question::Pairs, 2, 0}, 28, 6), "1.035616");
    // Fewer people than K hold no group of K, in any year: no power of its weights is made.
    EXPECT_EQ(valueAt("us-births", {Question::Pairs, 100000, 0}, 5, 6), "0.000000");
    // Beyond 2^54 days a double cannot tell 1 - 1/d from 1; the balls can.
    EXPECT_EQ(valueAt("2^64", two, 2, 30), "0.000000000000000000054210108624");
    // The chance is near n^2 / 2d, here 10^36 / 2^257 or some 4e-42, so three digits show nought.
    EXPECT_EQ(valueAt("2^256", two, 1000000000000000000, 3), "0.000");
    // Just short of the 5056937541 people that reach one half, so the value must lie a little
    // below 0.5.
    EXPECT_EQ(valueAt("2^64", two, 5000000000, 30), "0.492179051811252771301031094613");
}

TEST(Facts, DiaconisAndMostellersFormulaGivesItsPublishedValues)
{
    const Rational days(Integer(365));
    const auto at = [&](slong n) {
        return roundedDecimal(
            *approximate(Approximation::DiaconisMosteller, days, 3, Integer(n), 256), 7);
    };
    EXPECT_EQ(at(23), "0.0144154");
    EXPECT_EQ(at(88), "0.5097590");
    // The formula divides by a power of 1 - n / (d (K + 1)), which is nought at 365 * 4 = 1460
    // people, so there is no value to give.
    EXPECT_FALSE(approximate(Approximation::DiaconisMosteller, days, 3, Integer(365 * 4), 64));
}

struct Rounding
{
    Rational value;
    int digits;
    const char *expected;
};

TEST(Rounding, TiesGoToTheEvenDigitAndEveryOtherValueToTheNearest)
{
    // The cases 2501/10000 and 2499/10000 lie just beside the tie at 0.25 and must go to 0.3 and
    // 0.2, whatever digit is even.
    const Rounding cases[] = {
        {fraction(1, 4), 1, "0.2"}, // a true tie
        {fraction(3, 4), 1, "0.8"},
        {fraction(-1, 4), 1, "-0.2"},
        {fraction(1, 8), 2, "0.12"},
        {fraction(2501, 10000), 1, "0.3"},
        {fraction(2499, 10000), 1, "0.2"},
        {fraction(1, 3), 6, "0.333333"},
        {fraction(2, 3), 6, "0.666667"},
        {fraction(-1, 3000000), 6, "0.000000"}, // rounds to zero: no sign
        {fraction(1, 1), 3, "1.000"},
        {fraction(999999, 1000000), 5, "1.00000"},
        {fraction(12345, 10), 1, "1234.5"},
    };
    for (const Rounding &c : cases) {
        EXPECT_EQ(roundedDecimal(c.value, c.digits), c.expected) << c.value.toString();
        // A ball that is the number exactly rounds alike, except at a tie, which it leaves open.
        const Ball ball = Ball::of(c.value, 256);
        // Ties are recognised by value, so a new tie in the table above must be added here too, or
        // its ball will be expected to give digits.
        const bool tie = c.value == fraction(1, 4) || c.value == fraction(3, 4) ||
            c.value == fraction(-1, 4) || c.value == fraction(1, 8);
        EXPECT_EQ(roundedDecimal(ball, c.digits),
                  tie ? std::nullopt : std::optional<std::string>(c.expected))
            << c.value.toString();
    }
    EXPECT_EQ(roundedDecimal(fraction(1, 4), 1, ','), "0,2");
}

TEST(Rounding, AWideBallDecidesNothing)
{
    Ball wide = Ball::of(fraction(1, 3), 64);
    // The radius makes the ball reach from about 0.3323 to 0.3343. Both ends round to 0.3 at one
    // digit, but to 0.332 and 0.334 at three, so no text can be given there.
    mag_set_d(arb_radref(wide.get()), 1e-3);
    EXPECT_EQ(roundedDecimal(wide, 1), "0.3");
    EXPECT_EQ(roundedDecimal(wide, 3), std::nullopt);
}

TEST(Refusals, WhatCannotBeComputedIsRefusedUpFront)
{
    // Turns the outcome into a value: the refusal's code, or nullopt when evaluate answers. An
    // exception of another type passes through and fails the test.
    const auto refusal = [](const Request &request) {
        try {
            evaluate(request);
        } catch (const Refusal &refusal) {
            return std::optional(refusal.code());
        }
        return std::optional<Refusal::Code>();
    };
    using Code = Refusal::Code;
    Request exact = requestFor("2^64", {});
    exact.exact = true;
    // Before reduction the denominator is 2^64 to a power near five thousand million, some 40
    // gigabytes written in binary.
    exact.firstPeople = exact.lastPeople = Integer(5000000000);
    EXPECT_EQ(refusal(exact), Code::TooMuchMemory);
    EXPECT_EQ(refusal(requestFor("quarter", {Question::Any, 2, 1})), Code::WithinNeedsEqualDays);
    // Everyone sharing in a year of many weights is a product of a series a weight, not refused.
    EXPECT_EQ(refusal(requestFor("us-births", {Question::Everyone, 2, 0})), std::nullopt);
    Request pairs = requestFor("365", {Question::Pairs, 2, 0});
    // Pairs asks for an expected number, which can exceed one, as the 1.035616 for 28 people does,
    // so a probability target has no meaning for it.
    pairs.target = fraction(1, 2);
    EXPECT_EQ(refusal(pairs), Code::TargetNeedsProbability);
}

} // namespace
