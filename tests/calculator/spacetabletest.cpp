// The smallest number of equally likely days that keeps a value at or below a target, against
// the exact values on both sides of the answer.

#include "calculator.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace calculator;

namespace {

// Checks the search that turns a group and a target into the smallest number of days. spaceRequest
// sets the first and last group size to the same number, so the table has one row of people;
// evaluate answers it, and exactValue puts the same question to a fixed number of days as an exact
// fraction. The first test joins the two: the value at the answer must meet the target, and the
// value at one day fewer must miss it. The others pin the bits and length columns and the refusal
// codes.
Request spaceRequest(Question question, ulong k, ulong w, long people, const char *target)
{
    Request request;
    request.question = question;
    request.atLeast = k;
    request.within = w;
    request.firstPeople = Integer(people);
    request.lastPeople = Integer(people);
    request.daysFor = std::get<Rational>(parseProbability(target));
    return request;
}

// The exact value of the request's question for its group in days equally likely days.
mpq_class exactValue(Request request, const std::string &days)
{
    // A target for days cannot be combined with a model or with exact values, and an alphabet
    // belongs to such a target, so both go before the model is set. The request is a copy, so the
    // caller's stays usable for the next call.
    request.daysFor.reset();
    request.alphabet.reset();
    request.exact = true;
    request.models = {std::get<Model>(parseModel(days))};
    return mpq_class(*evaluate(request).rows.at(0).at(1));
}

TEST(SpaceTable, IsTheFirstNumberOfDaysAtOrBelowTheTarget)
{
    const struct
    {
        const char *name;
        Question question;
        ulong k;
        ulong w;
        long people;
        const char *target;
    } cases[] = {
        {"two of 23 at a half", Question::Any, 2, 0, 23, "1/2"},
        {"two of 60 at a millionth", Question::Any, 2, 0, 60, "1/1000000"},
        {"three of 40 at a tenth", Question::Any, 3, 0, 40, "1/10"},
        {"three of 5 at a hundredth", Question::Any, 3, 0, 5, "1/100"},
        {"two of 12 a day apart", Question::Any, 2, 1, 12, "1/3"},
        {"the given person's among 30", Question::Given, 2, 0, 30, "1/2"},
        {"two of 20 with the given person's", Question::Given, 3, 0, 20, "1/20"},
        {"pairs among 100", Question::Pairs, 2, 0, 100, "1/100"},
    };
    for (const auto &c : cases) {
        const Request request = spaceRequest(c.question, c.k, c.w, c.people, c.target);
        const Table table = evaluate(request);
        ASSERT_EQ(table.header, (std::vector<std::string> {"people", "days", "bits"})) << c.name;
        const mpz_class days(*table.rows.at(0).at(1));
        // The check below asks for days - 1, which must still be a year of at least one day.
        ASSERT_GT(days, 1) << c.name;
        const mpq_class target(c.target);
        EXPECT_LE(exactValue(request, days.get_str()), target) << c.name << " at " << days;
        EXPECT_GT(exactValue(request, mpz_class(days - 1).get_str()), target) << c.name;
    }
}

TEST(SpaceTable, GivesBitsAndTheLengthOfAnAlphabetsWords)
{
    Request request = spaceRequest(Question::Any, 2, 0, 1000000000, "0.000001");
    request.alphabet = Integer(64);
    request.digits = 3;
    const Table table = evaluate(request);
    ASSERT_EQ(table.header.back(), "length");
    // 2^78.73 days: 64^13 = 2^78 is too few, 64^14 enough.
    EXPECT_EQ(*table.rows.at(0).at(1), "499999749499958916645875");
    EXPECT_EQ(*table.rows.at(0).at(2), "78.726");
    EXPECT_EQ(*table.rows.at(0).at(3), "14");

    // A group that cannot share needs a single day, and a power of two has exact bits.
    Request one = spaceRequest(Question::Any, 2, 0, 1, "0.5");
    one.alphabet = Integer(2);
    // The length is 1 although one day would need only 2^0 words: a word has at least one letter.
    EXPECT_EQ(evaluate(one).rows.at(0),
              (std::vector<std::optional<std::string>> {"1", "1", "0.000000", "1"}));
    // Two people make one pair, expected to match 1/days times, so a target of 1/1024 is met first
    // at 1024 = 2^10 days.
    const Table pairs = evaluate(spaceRequest(Question::Pairs, 2, 0, 2, "1/1024"));
    EXPECT_EQ(*pairs.rows.at(0).at(1), "1024");
    EXPECT_EQ(*pairs.rows.at(0).at(2), "10.000000");
}

TEST(SpaceTable, RefusesWhatNoSpaceHolds)
{
    const auto code = [](const Request &request) {
        try {
            evaluate(request);
        } catch (const Refusal &refusal) {
            return refusal.code();
        }
        // Reached when evaluate returned an answer. None of the expectations below names Stopped,
        // so an answer cannot pass for a refusal.
        return Refusal::Code::Stopped;
    };
    using Code = Refusal::Code;
    // 10^18 people at 10^-30: n^2 / 2P is about 2^218; at 10^-60 beyond 2^256.
    Request tiny = spaceRequest(Question::Any, 2, 0, 1000000000000000000, "1/2");
    // Here n^2 / 2P is 10^36 / (2 * 10^-60) = 5 * 10^95, about 2^318.
    tiny.daysFor = Rational(Integer(1), power(Integer(10), 60));
    EXPECT_EQ(code(tiny), Code::NoSpaceSuffices);
    EXPECT_EQ(code(spaceRequest(Question::Everyone, 2, 0, 10, "0.5")),
              Code::DaysForNeedsFallingValue);
    Request exact = spaceRequest(Question::Any, 2, 0, 10, "0.5");
    exact.exact = true;
    EXPECT_EQ(code(exact), Code::DaysForGivesDays);
    EXPECT_EQ(code(spaceRequest(Question::Any, 3, 1, 10, "0.5")), Code::WithinNeedsTwoSharing);
    Request certain = spaceRequest(Question::Any, 2, 0, 10, "0.5");
    certain.daysFor = Rational(Integer(1));
    EXPECT_EQ(code(certain), Code::DaysForOutOfRange);
}

} // namespace
