// When the first match comes: its distribution against the event's exact values, and its mean
// against the sum of the chances of no match, worked out here with GMP.

#include "calculator.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace calculator;

namespace {

Request firstRequest(const Model &model, ulong k, ulong w, long first, long last)
{
    Request request;
    request.question = Question::First;
    request.atLeast = k;
    request.within = w;
    request.models = {model};
    request.firstPeople = Integer(first);
    request.lastPeople = Integer(last);
    request.exact = true;
    return request;
}

Model equalDays(const std::string &days)
{
    return std::get<Model>(parseModel(days));
}

TEST(FirstMatch, ItsChancesSumToOneAndTheirMeanIsTheMeanRow)
{
    const struct
    {
        const char *name;
        Model model;
        ulong k;
        ulong w;
        long last; // a size from which the event is certain
    } cases[] = {
        {"two in 10 days", equalDays("10"), 2, 0, 11},
        {"three in 7 days", equalDays("7"), 3, 0, 15},
        {"a day apart in 12 days", equalDays("12"), 2, 1, 7},
        {"weighted days", std::get<Model>(parseWeights("1\n2\n3\n", "weights")), 2, 0, 4},
        {"three in weighted days", std::get<Model>(parseWeights("1\n2\n", "weights")), 3, 0, 5},
    };
    for (const auto &c : cases) {
        const Table table = evaluate(firstRequest(c.model, c.k, c.w, 0, c.last + 3));
        mpq_class total;
        mpq_class mean;
        ASSERT_EQ(*table.rows.back().at(0), "mean") << c.name;
        for (std::size_t r = 0; r + 1 < table.rows.size(); ++r) {
            const mpq_class chance(*table.rows[r].at(1));
            EXPECT_GE(chance, 0) << c.name << " at " << r;
            total += chance;
            mean += chance * long(r);
        }
        EXPECT_EQ(total, 1) << c.name;
        EXPECT_EQ(mean, mpq_class(*table.rows.back().at(1))) << c.name;
    }
}

// The sum over n of the chance that n people in d days share nothing.
mpq_class meanBySum(unsigned long days)
{
    mpq_class sum;
    mpq_class none = 1;
    for (unsigned long n = 0; n <= days; ++n) {
        sum += none;
        none *= mpq_class(days - n, days);
    }
    sum.canonicalize();
    return sum;
}

TEST(FirstMatch, TheMeanIsTheSumOfTheChancesOfNoMatch)
{
    for (const unsigned long days : {1UL, 2UL, 3UL, 10UL, 365UL, 1000UL}) {
        const Table table = evaluate(firstRequest(equalDays(std::to_string(days)), 2, 0, 2, 2));
        EXPECT_EQ(mpq_class(*table.rows.back().at(1)), meanBySum(days)) << days;
    }
    Request digits = firstRequest(equalDays("365"), 2, 0, 23, 23);
    digits.exact = false;
    digits.digits = 10;
    EXPECT_EQ(*evaluate(digits).rows.back().at(1), "24.6165858946");
}

// The mean for d above 2^16 comes from an integral: against the sum, in 80-digit floats.
TEST(FirstMatch, TheIntegralGivesTheSumsDigits)
{
    const unsigned long days = 70001;
    mpf_class sum(0, 300);
    mpf_class none(1, 300);
    for (unsigned long n = 0; n <= days && none > 1e-80; ++n) {
        sum += none;
        none = none * (days - n) / days;
    }
    Request request = firstRequest(equalDays(std::to_string(days)), 2, 0, 2, 2);
    request.exact = false;
    request.digits = 40;
    const std::string mean = *evaluate(request).rows.back().at(1);
    mp_exp_t exponent = 0;
    const std::string digits = sum.get_str(exponent, 10, 45);
    EXPECT_EQ(mean.substr(0, 40),
              digits.substr(0, exponent) + "." +
                  digits.substr(std::size_t(exponent), 40 - exponent - 1));

    // 2^64 days: sqrt(pi d / 2) + 2/3 + sqrt(pi / 2d) / 12 - 4/135d ..., to 12 decimals.
    request.models = {equalDays("2^64")};
    request.digits = 12;
    EXPECT_EQ(*evaluate(request).rows.back().at(1), "5382943232.051193479509");
}

TEST(FirstMatch, ItsQuantilesAreTheEventsTargets)
{
    for (const char *target : {"1/2", "1/10", "9/10"}) {
        Request first = firstRequest(equalDays("365"), 2, 0, 0, 0);
        first.exact = false;
        first.target = std::get<Rational>(parseProbability(target));
        Request any = first;
        any.question = Question::Any;
        EXPECT_EQ(evaluate(first).rows, evaluate(any).rows) << target;
    }
}

} // namespace
