// The library as a second program sees it: check() and evaluate() of calculator.h, the limits
// they hold a request to, and a stop asked for from another thread.

#include "calculator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <variant>

using namespace calculator;
using Code = Refusal::Code;

namespace {

Request requestFor(const std::string &models, Question question = Question::Any, ulong k = 2,
                   ulong w = 0)
{
    Request request;
    request.question = question;
    request.atLeast = k;
    request.within = w;
    std::size_t start = 0;
    while (start <= models.size()) {
        const std::size_t comma = std::min(models.find(',', start), models.size());
        request.models.push_back(std::get<Model>(parseModel(models.substr(start, comma - start))));
        start = comma + 1;
    }
    return request;
}

Request rows(Request request, long first, long last)
{
    request.firstPeople = Integer(first);
    request.lastPeople = Integer(last);
    return request;
}

// Returns the code evaluate() refuses with, or nullopt where it answers.
std::optional<Code> refusalOf(const Request &request, const Limits &limits = {})
{
    try {
        evaluate(request, limits);
    } catch (const Refusal &refusal) {
        return refusal.code();
    }
    return std::nullopt;
}

struct Malformed
{
    const char *name;
    Request request;
    Code code;
};

TEST(Check, RefusesWhatIsMalformedAndComputesNothing)
{
    Request target = requestFor("365");
    target.target = Rational(Integer(1), Integer(2));
    Request pairsTarget = requestFor("365", Question::Pairs);
    pairsTarget.target = target.target;
    Request targetExact = target;
    targetExact.exact = true;
    Request badTarget = target;
    badTarget.target = Rational(Integer(1));
    Request digits = requestFor("365");
    digits.digits = 0;
    Request approximateGiven = requestFor("365", Question::Given);
    approximateGiven.approximations = true;
    Request approximateExact = requestFor("365");
    approximateExact.approximations = approximateExact.exact = true;
    const Malformed cases[] = {
        {"K of one", requestFor("365", Question::Any, 1), Code::AtLeastOutOfRange},
        {"K too large", requestFor("365", Question::Any, kMostAtLeast + 1),
         Code::AtLeastOutOfRange},
        {"W at the largest word", requestFor("365", Question::Any, 2, ~0UL),
         Code::WithinOutOfRange},
        {"no model", Request(), Code::NoModel},
        {"backwards", rows(requestFor("365"), 10, 2), Code::PeopleOutOfRange},
        {"negative", rows(requestFor("365"), -1, 2), Code::PeopleOutOfRange},
        {"W in a weighted year", requestFor("quarter", Question::Any, 2, 1),
         Code::WithinNeedsEqualDays},
        {"W with three sharing", requestFor("365", Question::Any, 3, 1),
         Code::WithinNeedsTwoSharing},
        {"everyone with three", requestFor("365", Question::Everyone, 3),
         Code::EveryoneNeedsTwoSharing},
        {"a target for pairs", pairsTarget, Code::TargetNeedsProbability},
        {"a target exactly", targetExact, Code::TargetGivesGroupSize},
        {"a target of one", badTarget, Code::TargetOutOfRange},
        {"no digits", digits, Code::DigitsOutOfRange},
        {"approximations for given", approximateGiven, Code::ApproximationsNeedAny},
        {"approximations exactly", approximateExact, Code::ApproximationsNotExact},
    };
    for (const Malformed &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            check(c.request);
            ADD_FAILURE() << "accepted";
        } catch (const Refusal &refusal) {
            EXPECT_EQ(refusal.code(), c.code);
            EXPECT_FALSE(refusal.isCapacity());
        }
        EXPECT_EQ(refusalOf(c.request), c.code);
    }
    EXPECT_NO_THROW(check(requestFor("365,quarter,us-births", Question::Given, 50)));
}

struct AtTheLimit
{
    const char *name;
    Request request;
    Limits limits;
    std::optional<Code> code; // nullopt: within the limits
};

Limits withBits(double bits)
{
    Limits limits;
    limits.bits = bits;
    return limits;
}

Limits withRows(unsigned long rows)
{
    Limits limits;
    limits.rows = rows;
    return limits;
}

Limits withSeconds(int seconds)
{
    Limits limits;
    limits.time = std::chrono::seconds(seconds);
    return limits;
}

Request exactly(Request request)
{
    request.exact = true;
    return request;
}

Request withDigits(Request request, int digits)
{
    request.digits = digits;
    return request;
}

Request withTarget(Request request)
{
    request.target = Rational(Integer(1), Integer(2));
    return request;
}

// Each limit just under and just over, with the figures of the limits in force: estimate()
// prices the request, and evaluate() refuses what is over with the estimate's code (TooSlow,
// never OutOfTime), so before any work.
TEST(Evaluate, AnswersJustUnderEachLimitAndRefusesJustOverIt)
{
    // A thousand decimals far from the start of 2^64 days, where no pass reaches: about 0.44 ms
    // a row in balls, so 1000 rows within a second and 3000 beyond it. The refusal names the
    // limit it holds to.
    const long far = 100000000000000000;
    const Request thousandDigits = withDigits(rows(requestFor("2^64"), far, far + 999), 1000);
    const Request twiceAsMany = withDigits(rows(requestFor("2^64"), far, far + 2999), 1000);
    const AtTheLimit cases[] = {
        {"rows: as many as allowed", rows(requestFor("365"), 1, 100), withRows(100), {}},
        {"rows: one more", rows(requestFor("365"), 1, 101), withRows(100), Code::TooManyRows},
        // An exact value of 1700 people in 2^64 days takes 108,800 bits, and computing it about
        // 35 times that, within four times 10^6; 1900 take 121,600, and 35 times that beyond.
        {"memory: under", exactly(rows(requestFor("2^64"), 1700, 1700)), withBits(1e6), {}},
        {"memory: over", exactly(rows(requestFor("2^64"), 1900, 1900)), withBits(1e6),
         Code::TooMuchMemory},
        // Exactly, 2000 people need every count of placements below them kept: 17 million bits.
        {"memory: the counts for K = 6, exactly",
         exactly(rows(requestFor("365", Question::Any, 6), 2000, 2000)), withBits(2e6),
         Code::TooMuchMemory},
        {"memory: the counts for K = 6, answered in balls",
         rows(requestFor("365", Question::Any, 6), 2000, 2000),
         withBits(2e6),
         {}},
        {"time: under", thousandDigits, withSeconds(1), {}},
        {"time: over", twiceAsMany, withSeconds(1), Code::TooSlow},
        {"time: the strong problem's search",
         withTarget(requestFor("20000", Question::Everyone)),
         {},
         Code::TooSlow},
        {"time: a search for 10^5 sharing",
         withTarget(requestFor("365", Question::Any, 100000)),
         {},
         Code::TooSlow},
        {"time: everyone's search in us-births, a series for each of its weights",
         withTarget(requestFor("us-births", Question::Everyone)),
         {},
         Code::TooSlow},
    };
    for (const AtTheLimit &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Code> estimated;
        try {
            const Estimate cost = estimate(c.request, c.limits);
            EXPECT_LE(cost.seconds, std::chrono::duration<double>(c.limits.time).count());
            EXPECT_LE(cost.bits, 4 * c.limits.bits);
        } catch (const Refusal &refusal) {
            estimated = refusal.code();
            if (refusal.code() == Code::TooSlow) {
                EXPECT_GT(refusal.needed(), refusal.allowed());
            }
        }
        EXPECT_EQ(estimated, c.code);
        if (c.code) {
            EXPECT_EQ(refusalOf(c.request, c.limits), c.code);
        }
    }
    EXPECT_EQ(refusalOf(rows(requestFor("365"), 1, 100), withRows(100)), std::nullopt);
    EXPECT_EQ(refusalOf(exactly(rows(requestFor("2^64"), 1700, 1700)), withBits(1e6)),
              std::nullopt);
}

TEST(Evaluate, ARangeComesFromOnePassAndEqualsItsRowsAlone)
{
    // The given person's tail and the strong problem give a range in one pass; each row must be
    // what the row asked alone gives.
    for (Request request : {requestFor("us-births", Question::Given, 5),
                            requestFor("365,quarter", Question::Everyone)}) {
        request = withDigits(rows(request, 0, 400), 12);
        const Table range = evaluate(request);
        ASSERT_EQ(range.rows.size(), 401U);
        for (const long n : {0, 1, 7, 150, 399, 400}) {
            const Table alone = evaluate(rows(request, n, n));
            EXPECT_EQ(range.rows[std::size_t(n)], alone.rows.at(0)) << n;
        }
    }
}

TEST(Evaluate, NamesEachColumnsKindAndModel)
{
    // The group sizes, then each model's values and its formulas with their errors; a target's
    // table, the models' names and their groups.
    using Kind = Table::Kind;
    Request request = rows(requestFor("365,quarter"), 2, 3);
    request.approximations = true;
    const Table values = evaluate(request);
    const std::vector<std::pair<Kind, std::size_t>> expected = {
        {Kind::People, 0},        {Kind::Exact, 0},         {Kind::Approximation, 0},
        {Kind::Error, 0},         {Kind::Approximation, 0}, {Kind::Error, 0},
        {Kind::Exact, 1},         {Kind::Approximation, 1}, {Kind::Error, 1},
        {Kind::Approximation, 1}, {Kind::Error, 1}};
    ASSERT_EQ(values.roles.size(), values.header.size());
    ASSERT_EQ(values.roles.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(values.roles[c].kind, expected[c].first) << values.header[c];
        EXPECT_EQ(values.roles[c].model, expected[c].second) << values.header[c];
    }
    Request target = requestFor("365,quarter");
    target.target = Rational(Integer(1), Integer(2));
    const Table groups = evaluate(target);
    ASSERT_EQ(groups.roles.size(), 2U);
    EXPECT_EQ(groups.roles[0].kind, Kind::Model);
    EXPECT_EQ(groups.roles[1].kind, Kind::People);
}

TEST(Evaluate, StopsSoonWhenAnotherThreadAsksIt)
{
    // The strong problem over 100,000 group sizes takes half a minute, given the time: a stop
    // ends it, whether it comes before the work or during it.
    const Request request = rows(requestFor("365,quarter", Question::Everyone), 1, 100000);
    Limits patient;
    patient.time = std::chrono::hours(1);
    std::stop_source stop;
    std::optional<Code> code;
    std::thread worker([&] {
        try {
            evaluate(request, patient, stop.get_token());
        } catch (const Refusal &refusal) {
            code = refusal.code();
        }
        releaseThreadMemory();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop.request_stop();
    worker.join();
    EXPECT_EQ(code, Code::Stopped);

    Limits brief;
    brief.time = std::chrono::milliseconds(1);
    const std::optional<Code> late = refusalOf(request, brief);
    EXPECT_TRUE(late == Code::OutOfTime || late == Code::TooSlow);
}

TEST(Evaluate, ZeroDenominatorsAndHugeValuesAreRefusedNotComputed)
{
    EXPECT_THROW(Rational(Integer(1), Integer(0)), std::domain_error);
    EXPECT_THROW(Integer(-1).toUnsigned(), std::range_error);
    // W at the bound: W + 1 does not wrap around.
    const Table table = evaluate(rows(requestFor("365", Question::Any, 2, kMostWithin), 0, 3));
    EXPECT_EQ(*table.rows[2][1], "1.000000");
}

} // namespace
