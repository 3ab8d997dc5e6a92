// Every question against an independent count: for years of a few days, each assignment of
// birthdays to the group is enumerated and weighed, and the calculator's exact fraction must
// equal the total, its balls must hold it.

#include "columns.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using calculator::Integer;
using calculator::Model;
using calculator::Question;

namespace {

// A question as the tests name it: which, K and W.
struct Request
{
    Question question = Question::Any;
    ulong atLeast = 2;
    ulong within = 0;
};

struct Year
{
    const char *name;
    std::vector<unsigned> weights; // one a day; all 1 for equally likely days
    bool equallyLikely;
};

void PrintTo(const Year &year, std::ostream *os)
{
    *os << year.name;
}

// The probabilities (or expectations) of every question for n people, by enumeration: sums of
// each assignment's weight (the product of its days' weights), over the total weight to the n.
template<typename Number> struct Sums
{
    Number anyAtLeast[3] {}; // K = 2, 3, 4
    Number anyWithin[2] {}; // W = 1, 2
    Number given[2][2] {}; // [K - 2][W], K = 2, 3 and W = 0, 1; over one more factor of the total
    Number everyone {};
    Number pairs[2] {}; // K = 2, 3
    Number pairsWithin {}; // W = 1
};
using Counts = Sums<mpq_class>;

int circularDistance(int a, int b, int days)
{
    const int d = std::abs(a - b);
    return std::min(d, days - d);
}

Counts enumerate(const std::vector<unsigned> &weights, int people)
{
    const int days = int(weights.size());
    unsigned total = 0;
    for (unsigned w : weights)
        total += w;
    // Small enough for exact machine words: at most 6^8 assignments of weight at most 5^9.
    Sums<unsigned long long> sums;
    std::vector<int> birthday(std::size_t(people), 0);
    while (true) {
        unsigned long long weight = 1;
        std::vector<int> held(std::size_t(days), 0);
        for (int day : birthday) {
            weight *= weights[std::size_t(day)];
            ++held[std::size_t(day)];
        }
        const int most = people ? *std::max_element(held.begin(), held.end()) : 0;
        for (int k = 2; k <= 4; ++k) {
            if (most >= k)
                sums.anyAtLeast[k - 2] += weight;
        }
        int nearest = std::numeric_limits<int>::max(); // the least distance between birthdays
        int pairsWithin = 0;
        for (int i = 0; i < people; ++i) {
            for (int j = i + 1; j < people; ++j) {
                const int d =
                    circularDistance(birthday[std::size_t(i)], birthday[std::size_t(j)], days);
                nearest = std::min(nearest, d);
                pairsWithin += d <= 1;
            }
        }
        for (int w = 1; w <= 2; ++w) {
            if (nearest <= w)
                sums.anyWithin[w - 1] += weight;
        }
        sums.pairsWithin += weight * unsigned(pairsWithin);
        for (int g = 0; g < days; ++g) {
            for (int w = 0; w <= 1; ++w) {
                int reached = 0;
                for (int day : birthday)
                    reached += circularDistance(day, g, days) <= w;
                for (int k = 2; k <= 3; ++k) {
                    if (reached >= k - 1)
                        sums.given[k - 2][w] += weight * weights[std::size_t(g)];
                }
            }
        }
        if (std::none_of(held.begin(), held.end(), [](int h) { return h == 1; }))
            sums.everyone += weight;
        for (int h : held) {
            sums.pairs[0] += weight * unsigned(h * (h - 1) / 2);
            sums.pairs[1] += weight * unsigned(h * (h - 1) * (h - 2) / 6);
        }
        // The next assignment, as a number in base `days`.
        int i = 0;
        while (i < people && ++birthday[std::size_t(i)] == days)
            birthday[std::size_t(i++)] = 0;
        if (i == people)
            break;
    }
    mpz_class all;
    mpz_ui_pow_ui(all.get_mpz_t(), total, unsigned(people));
    const auto over = [](unsigned long long sum, const mpz_class &denominator) {
        mpq_class q(mpz_class(std::to_string(sum)), denominator);
        q.canonicalize();
        return q;
    };
    Counts counts;
    for (int i = 0; i < 3; ++i)
        counts.anyAtLeast[i] = over(sums.anyAtLeast[i], all);
    for (int i = 0; i < 2; ++i) {
        counts.anyWithin[i] = over(sums.anyWithin[i], all);
        counts.pairs[i] = over(sums.pairs[i], all);
        for (int w = 0; w < 2; ++w)
            counts.given[i][w] = over(sums.given[i][w], all * total);
    }
    counts.everyone = over(sums.everyone, all);
    counts.pairsWithin = over(sums.pairsWithin, all);
    return counts;
}

mpq_class asGmp(const calculator::Rational &x)
{
    mpq_class result(x.toString());
    result.canonicalize();
    return result;
}

Model modelOf(const Year &year)
{
    if (year.equallyLikely)
        return std::get<Model>(calculator::parseModel(std::to_string(year.weights.size())));
    std::string lines;
    for (unsigned w : year.weights)
        lines += std::to_string(w) + "\n";
    return std::get<Model>(calculator::parseWeights(lines, year.name));
}

// Checks the column's exact value, and its balls where it has them, against expected.
void expectValue(const Model &model, const Request &request, int people, const mpq_class &expected)
{
    SCOPED_TRACE("K = " + std::to_string(request.atLeast) +
                 ", W = " + std::to_string(request.within) + ", question " +
                 std::to_string(int(request.question)));
    const auto column =
        calculator::makeColumn(model, request.question, request.atLeast, request.within);
    const calculator::Budget budget;
    const Integer n(people);
    column->prepare(n, budget);
    EXPECT_EQ(asGmp(column->exact(n)), expected);
    if (column->canEnclose()) {
        const calculator::Ball ball = column->enclose(n, 128);
        const calculator::Rational exact = column->exact(n);
        EXPECT_TRUE(arb_contains_fmpq(ball.get(), get(exact))) << exact.toString();
    }
    // Where the column has a pass over the group sizes, its ball for n holds the count too: at
    // six digits' precision, where a product of positive terms may run in floating point, and at
    // more.
    for (const slong prec : {calculator::precisionForDigits(6), slong(128)}) {
        if (!column->passSteps(n, prec))
            break;
        int seen = 0;
        column->pass(
            n, n, prec,
            [&](const Integer &size, const calculator::Ball &ball) {
                EXPECT_EQ(size, n);
                const calculator::Rational exact = column->exact(n);
                EXPECT_TRUE(arb_contains_fmpq(ball.get(), get(exact))) << exact.toString();
                ++seen;
                return true;
            },
            budget);
        EXPECT_EQ(seen, 1);
    }
}

class BruteForce : public testing::TestWithParam<Year>
{ };

const Year kYears[] = {
    {"one_day", {1}, true},
    {"two_days", {1, 1}, true},
    {"three_days", {1, 1, 1}, true},
    {"four_days", {1, 1, 1, 1}, true},
    {"five_days", {1, 1, 1, 1, 1}, true},
    {"six_days", {1, 1, 1, 1, 1, 1}, true},
    {"one_day_heavier", {1, 2}, false},
    {"a_short_day", {4, 4, 4, 1}, false},
    {"a_day_without_births", {3, 0, 1, 2}, false},
    {"all_unequal", {1, 2, 3, 4, 5}, false},
    {"two_weights", {2, 2, 1, 1, 1, 2}, false},
};

// One question and how to read its value off the counts.
struct Checked
{
    Request request;
    mpq_class (*value)(const Counts &);
};

std::vector<Checked> questionsFor(const Year &year)
{
    std::vector<Checked> checked = {
        {{Question::Any, 2, 0}, [](const Counts &c) { return c.anyAtLeast[0]; }},
        {{Question::Any, 3, 0}, [](const Counts &c) { return c.anyAtLeast[1]; }},
        {{Question::Any, 4, 0}, [](const Counts &c) { return c.anyAtLeast[2]; }},
        {{Question::Given, 2, 0}, [](const Counts &c) { return c.given[0][0]; }},
        {{Question::Given, 3, 0}, [](const Counts &c) { return c.given[1][0]; }},
        {{Question::Pairs, 2, 0}, [](const Counts &c) { return c.pairs[0]; }},
        {{Question::Pairs, 3, 0}, [](const Counts &c) { return c.pairs[1]; }},
        {{Question::Everyone, 2, 0}, [](const Counts &c) { return c.everyone; }},
    };
    if (year.equallyLikely) {
        checked.push_back({{Question::Any, 2, 1}, [](const Counts &c) { return c.anyWithin[0]; }});
        checked.push_back({{Question::Any, 2, 2}, [](const Counts &c) { return c.anyWithin[1]; }});
        checked.push_back({{Question::Given, 2, 1}, [](const Counts &c) { return c.given[0][1]; }});
        checked.push_back({{Question::Given, 3, 1}, [](const Counts &c) { return c.given[1][1]; }});
        checked.push_back({{Question::Pairs, 2, 1}, [](const Counts &c) { return c.pairsWithin; }});
    }
    return checked;
}

TEST_P(BruteForce, EveryQuestionEqualsTheCountOfAssignments)
{
    const Year &year = GetParam();
    const Model model = modelOf(year);
    // Six days to the eighth power is 1.7 million assignments: enough and still quick.
    constexpr int kMostPeople = 8;
    std::vector<Counts> counts;
    for (int people = 0; people <= kMostPeople; ++people)
        counts.push_back(enumerate(year.weights, people));

    for (const Checked &checked : questionsFor(year)) {
        const Request &request = checked.request;
        for (int people = 0; people <= kMostPeople; ++people) {
            SCOPED_TRACE(std::to_string(people) + " people");
            expectValue(model, request, people, checked.value(counts[std::size_t(people)]));
        }
        if (request.question == Question::Pairs)
            continue;
        // The smallest group that reaches a target, where it is one of those counted.
        const auto column =
            calculator::makeColumn(model, request.question, request.atLeast, request.within);
        for (const mpq_class &target : {mpq_class(1, 3), mpq_class(1, 2), mpq_class(9, 10)}) {
            for (int people = 1; people <= kMostPeople; ++people) {
                if (checked.value(counts[std::size_t(people)]) < target)
                    continue;
                const calculator::Rational goal(Integer(slong(target.get_num().get_si())),
                                                Integer(slong(target.get_den().get_si())));
                EXPECT_EQ(column->smallestGroupReaching(goal, calculator::Budget()).toString(),
                          std::to_string(people))
                    << "target " << target << ", K = " << request.atLeast
                    << ", W = " << request.within << ", question " << int(request.question);
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Years, BruteForce, testing::ValuesIn(kYears),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
