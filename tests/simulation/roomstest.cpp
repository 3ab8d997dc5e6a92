// Simulated rooms: a seed repeats exactly with any number of threads, the alias table draws each
// day as often as its weight says, a room's event is measured right for a small fixture, many
// rooms land near the calculator's exact value, and a stop is seen within a stretch of people.

#include "rooms.h"
#include "calculator.h"
#include "counttext.h"
#include "smallrooms.h"

#include <gtest/gtest.h>

#include <pcg_random.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

using simulation::Event;
using simulation::RoomQuestion;
using simulation::Year;

namespace {

// February 29 at a quarter of the other days, as the fourth day after February 28.
std::vector<std::uint64_t> quarterWeights()
{
    std::vector<std::uint64_t> weights(366, 4);
    weights[59] = 1;
    return weights;
}

// The calculator's value for n people, to 12 digits, as a double.
double exactValue(const std::string &model, calculator::Question question, unsigned long k,
                  unsigned long w, unsigned long n)
{
    calculator::Request request;
    request.question = question;
    request.atLeast = k;
    request.within = w;
    request.models = {std::get<calculator::Model>(calculator::parseModel(model))};
    request.firstPeople = calculator::Integer(n);
    request.lastPeople = calculator::Integer(n);
    request.digits = 12;
    return std::stod(*calculator::evaluate(request).rows.front()[1]);
}

} // namespace

TEST(Rooms, ASeedRepeatsWithAnyNumberOfThreads)
{
    const Year year = Year::weighted(quarterWeights());
    const RoomQuestion question {Event::Any, 2, 0};
    const std::atomic<bool> never {false};
    const auto one = simulation::runRooms(question, year, 23, 3000, 42, 1, never);
    for (const unsigned threads : {2u, 7u}) {
        const auto many = simulation::runRooms(question, year, 23, 3000, 42, threads, never);
        EXPECT_EQ(many.rooms, 3000U);
        EXPECT_EQ(many.total, one.total) << threads << " threads";
        EXPECT_EQ(many.squaredDeviations, one.squaredDeviations) << threads << " threads";
    }
    EXPECT_EQ(simulation::drawRoom(year, 23, 42, 17), simulation::drawRoom(year, 23, 42, 17));
    EXPECT_NE(simulation::drawRoom(year, 23, 42, 17), simulation::drawRoom(year, 23, 43, 17));
    EXPECT_NE(simulation::runRooms(question, year, 23, 3000, 43, 1, never).total, one.total);
}

TEST(Rooms, TheAliasTableDrawsEachDayAsItsWeightSays)
{
    // Weights of 1 and 4 (February 29 at a quarter), and a lopsided year with a day of weight 0.
    for (const auto &weights :
         {quarterWeights(), std::vector<std::uint64_t> {1, 0, 1000, 3, 3, 50, 7}}) {
        const simulation::AliasTable table(weights);
        pcg64 random(7);
        const std::size_t draws = 2000000;
        std::vector<double> seen(weights.size());
        for (std::size_t i = 0; i < draws; ++i)
            ++seen[table.draw(random())];
        double total = 0;
        for (const std::uint64_t weight : weights)
            total += double(weight);
        double chiSquare = 0;
        std::size_t cells = 0;
        for (std::size_t day = 0; day < weights.size(); ++day) {
            const double expected = double(draws) * double(weights[day]) / total;
            if (expected == 0) {
                EXPECT_EQ(seen[day], 0) << "day " << day << " has no weight";
                continue;
            }
            chiSquare += (seen[day] - expected) * (seen[day] - expected) / expected;
            ++cells;
        }
        // Far beyond this, at a fixed seed, the table is wrong: the 99.99th percentile of
        // chi-square is below df + 4.8 sqrt(2 df) + 10 for these degrees of freedom.
        const double df = double(cells - 1);
        EXPECT_LT(chiSquare, df + 4.8 * std::sqrt(2 * df) + 10) << weights.size() << " days";
    }
}

TEST(Rooms, ARoomIsMeasuredAsTheQuestionAsks)
{
    // Seven days; people on days 0, 0, 0, 3, 6 (6 and 0 one day apart across the year's end).
    const std::vector<std::uint32_t> room {0, 3, 0, 6, 0};
    struct Case
    {
        RoomQuestion question;
        std::uint32_t givenDay;
        double expected;
    } const cases[] = {
        {{Event::Any, 2, 0}, 0, 1},   {{Event::Any, 3, 0}, 0, 1},
        {{Event::Any, 4, 0}, 0, 0},   {{Event::Any, 4, 1}, 0, 1}, // 6 with the three on 0
        {{Event::Any, 5, 2}, 0, 0},   {{Event::Given, 2, 0}, 3, 1},
        {{Event::Given, 2, 0}, 5, 0}, {{Event::Given, 2, 1}, 5, 1},
        {{Event::Given, 5, 1}, 0, 1}, {{Event::Given, 6, 1}, 0, 0}, // 6 is near 0
        {{Event::Given, 4, 0}, 0, 1}, {{Event::Everyone, 2, 0}, 0, 0},
        {{Event::Pairs, 2, 0}, 0, 3}, {{Event::Pairs, 3, 0}, 0, 1},
        {{Event::Pairs, 2, 1}, 0, 6}, // and 6 with each 0
    };
    for (const Case &c : cases) {
        EXPECT_EQ(simulation::measure(c.question, room, 7, c.givenDay), c.expected)
            << int(c.question.event) << " K=" << c.question.atLeast << " W=" << c.question.within
            << " given " << c.givenDay;
    }
    EXPECT_EQ(simulation::measure({Event::Everyone, 2, 0}, {1, 4, 1, 4, 4}, 7), 1);
}

namespace {

// The circular distance between two days of a year of days days.
std::uint64_t apartDays(std::uint64_t a, std::uint64_t b, std::uint64_t days)
{
    const std::uint64_t d = a > b ? a - b : b - a;
    return std::min(d, days - d);
}

// Calls each with every set of k of n people, as a bit mask.
template<typename Each> void subsetsOf(std::size_t n, std::uint64_t k, Each each)
{
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        if (std::uint64_t(__builtin_popcount(mask)) == k)
            each(mask);
    }
}

// What a room measures, counted by brute force over its people and their subsets: some K lie
// on W + 1 days in a row (the span from one of them forward holds the rest), the given person has
// K - 1 near, everyone has someone on their day, or the subsets of K that do.
double bruteForce(const RoomQuestion &question, const std::vector<std::uint32_t> &room,
                  std::uint64_t days, std::uint32_t given)
{
    const std::uint64_t k = question.atLeast;
    const std::uint64_t w = question.within;
    const std::size_t n = room.size();
    // Whether the people of mask lie within W days of the first of them, going forward.
    const auto together = [&](std::uint32_t mask) {
        for (std::size_t start = 0; start < n; ++start) {
            if (!(mask >> start & 1))
                continue;
            std::uint64_t span = 0;
            for (std::size_t j = 0; j < n; ++j) {
                if (mask >> j & 1)
                    span = std::max<std::uint64_t>(span, (room[j] + days - room[start]) % days);
            }
            if (span <= w)
                return true;
        }
        return false;
    };
    switch (question.event) {
    case Event::Given: {
        std::uint64_t near = 0;
        for (const std::uint32_t day : room)
            near += apartDays(day, given, days) <= w;
        return near + 1 >= k ? 1 : 0;
    }
    case Event::Everyone:
        for (std::size_t i = 0; i < n; ++i) {
            bool shared = false;
            for (std::size_t j = 0; j < n; ++j)
                shared |= i != j && room[i] == room[j];
            if (!shared)
                return 0;
        }
        return 1;
    case Event::Any: {
        bool found = false;
        subsetsOf(n, k, [&](std::uint32_t mask) { found = found || together(mask); });
        return found ? 1 : 0;
    }
    case Event::Pairs: {
        double count = 0;
        subsetsOf(n, k, [&](std::uint32_t mask) { count += together(mask); });
        return count;
    }
    }
    return 0;
}

} // namespace

TEST(Rooms, EveryCornerIsMeasuredAsABruteForceCountsIt)
{
    // The corners, each against the count: W reaching the year or half of it, K above the room,
    // a year of one day, rooms of none and of one.
    struct Case
    {
        RoomQuestion question;
        std::uint64_t days;
        std::vector<std::uint32_t> room;
        double expected;
    } const corners[] = {
        {{Event::Any, 2, 1}, 2, {0}, 0}, // one person is not two, whatever W
        {{Event::Any, 2, 5}, 3, {1}, 0},
        {{Event::Any, 2, 5}, 3, {1, 2}, 1},
        {{Event::Any, 2, 0}, 1, {0, 0}, 1},
        {{Event::Any, 3, 0}, 1, {0, 0}, 0}, // K above the room
        {{Event::Any, 2, 1}, 1, {0}, 0},
        {{Event::Any, 2, 3}, 7, {}, 0},
        {{Event::Pairs, 2, 1}, 2, {0, 1, 1}, 3}, // every pair once, though 2W = D
        {{Event::Pairs, 2, 2}, 4, {0, 2, 1, 3}, 6},
        {{Event::Pairs, 2, 1}, 4, {0, 2}, 0},
        {{Event::Pairs, 2, 9}, 3, {}, 0},
        {{Event::Pairs, 4, 0}, 2, {0, 0, 0}, 0},
        {{Event::Given, 3, 4}, 5, {0}, 0},
        {{Event::Given, 2, 4}, 5, {0}, 1},
        {{Event::Given, 2, 0}, 3, {}, 0},
        {{Event::Given, 1, 0}, 3, {}, 1},
        {{Event::Everyone, 2, 0}, 1, {0}, 0},
        {{Event::Everyone, 2, 0}, 1, {0, 0}, 1},
        {{Event::Everyone, 2, 0}, 5, {}, 1},
    };
    for (const Case &c : corners) {
        const double brute = bruteForce(c.question, c.room, c.days, 0);
        EXPECT_EQ(brute, c.expected) << "the fixture itself, " << int(c.question.event);
        EXPECT_EQ(simulation::measure(c.question, c.room, c.days, 0), brute)
            << int(c.question.event) << " K=" << c.question.atLeast << " W=" << c.question.within
            << " D=" << c.days << " n=" << c.room.size();
    }
    // And rooms drawn at random in small years, for every question, K and W that apply: small
    // rooms and large ones beside the year, so that each way of counting is taken.
    pcg64 random(11);
    for (int trial = 0; trial < 3000; ++trial) {
        const std::uint64_t days = 1 + random() % 12;
        const std::size_t n = random() % 9;
        std::vector<std::uint32_t> room(n);
        for (std::uint32_t &day : room)
            day = std::uint32_t(random() % days);
        const std::uint32_t given = std::uint32_t(random() % days);
        const std::uint64_t k = 2 + random() % 3;
        const std::uint64_t w = random() % 8;
        const RoomQuestion questions[] = {
            {Event::Any, k, 0},      {Event::Any, 2, w},   {Event::Given, k, w},
            {Event::Everyone, 2, 0}, {Event::Pairs, k, 0}, {Event::Pairs, 2, w},
        };
        for (const RoomQuestion &question : questions) {
            ASSERT_EQ(simulation::measure(question, room, days, given),
                      bruteForce(question, room, days, given))
                << int(question.event) << " K=" << question.atLeast << " W=" << question.within
                << " D=" << days << " n=" << n << " trial " << trial;
        }
    }
}

TEST(Rooms, PairsOfManyPeopleSumWithoutOverflow)
{
    // Groups of 14 in rooms of a million, about 2740 people a day: each room counts about 10^39.7
    // groups, beyond 128 bits; the mean lands near the exact expectation all the same.
    const Year year = Year::equallyLikely(365);
    const std::atomic<bool> never {false};
    const auto result =
        simulation::runRooms({Event::Pairs, 14, 0}, year, 1000000, 64, 2026, 8, never);
    const double exact = exactValue("365", calculator::Question::Pairs, 14, 0, 1000000);
    EXPECT_GT(result.mean(), 1e39);
    EXPECT_GT(result.standardError(), 0);
    EXPECT_LT(std::abs(result.mean() - exact), 4 * result.standardError())
        << result.mean() << " against " << exact;
}

TEST(Rooms, RoomsNextToEachOtherAreIndependent)
{
    // One word of each of many rooms, taken as a stream of its own: the seventeenth of each room
    // (the day of its seventeenth person, in a year of 2^32 - 1 days). Rooms r and r + 1 of one
    // seed, and room r of seeds s and s + 1, are uncorrelated, and the pairs of neighbours fill a
    // grid of cells evenly. The seeds are fixed, so these hold or fail for good: the bounds are at
    // 4 to 5 standard deviations.
    const Year year = Year::equallyLikely(0xFFFFFFFFu);
    const std::size_t rooms = 100000;
    const auto stream = [&](std::uint64_t seed) {
        std::vector<double> values(rooms);
        for (std::size_t r = 0; r < rooms; ++r)
            values[r] = (double(simulation::drawRoom(year, 17, seed, r)[16]) + 0.5) / 4294967296.0;
        return values;
    };
    const auto correlation = [](const std::vector<double> &a, const std::vector<double> &b) {
        double sa = 0, sb = 0, sab = 0, saa = 0, sbb = 0;
        const double n = double(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            sa += a[i];
            sb += b[i];
            sab += a[i] * b[i];
            saa += a[i] * a[i];
            sbb += b[i] * b[i];
        }
        return (sab / n - sa / n * sb / n) /
            std::sqrt((saa / n - sa / n * sa / n) * (sbb / n - sb / n * sb / n));
    };
    const std::vector<double> first = stream(20261225);
    const std::vector<double> next(first.begin() + 1, first.end());
    const std::vector<double> before(first.begin(), first.end() - 1);
    const double bound = 4.5 / std::sqrt(double(rooms));
    EXPECT_LT(std::abs(correlation(before, next)), bound) << "rooms r and r + 1";
    EXPECT_LT(std::abs(correlation(first, stream(20261226))), bound) << "seeds s and s + 1";
    // Pairs of neighbours in a 16 by 16 grid: chi-square with 255 degrees of freedom.
    std::vector<double> cells(256);
    for (std::size_t r = 0; r + 1 < rooms; r += 2)
        ++cells[std::size_t(first[r] * 16) * 16 + std::size_t(first[r + 1] * 16)];
    const double expected = double(rooms / 2) / 256;
    double chiSquare = 0;
    for (const double seen : cells)
        chiSquare += (seen - expected) * (seen - expected) / expected;
    EXPECT_LT(chiSquare, 255 + 5 * std::sqrt(2 * 255.0));
}

TEST(Rooms, ManyRoomsLandNearTheExactValue)
{
    struct Case
    {
        const char *name;
        std::string model;
        RoomQuestion question;
        calculator::Question asked;
        std::uint64_t people;
    } const cases[] = {
        {"two share", "quarter", {Event::Any, 2, 0}, calculator::Question::Any, 23},
        {"three share, US births", "us-births", {Event::Any, 3, 0}, calculator::Question::Any, 88},
        {"a day apart", "365", {Event::Any, 2, 1}, calculator::Question::Any, 14},
        {"my birthday", "365", {Event::Given, 2, 0}, calculator::Question::Given, 253},
        {"everyone, small year", "8", {Event::Everyone, 2, 0}, calculator::Question::Everyone, 30},
        {"pairs", "365", {Event::Pairs, 2, 0}, calculator::Question::Pairs, 40},
    };
    const std::atomic<bool> never {false};
    const std::string births(calculator::usBirthCounts());
    for (const Case &c : cases) {
        Year year = Year::equallyLikely(1);
        if (c.model == "quarter") {
            year = Year::weighted(quarterWeights());
        } else if (c.model == "us-births") {
            std::vector<std::uint64_t> weights;
            std::size_t at = births.find('\n') + 1; // after the header line
            while (at < births.size()) {
                const std::size_t end = births.find('\n', at);
                const std::string line = births.substr(at, end - at);
                weights.push_back(std::stoull(line.substr(line.rfind(',') + 1)));
                at = end == std::string::npos ? births.size() : end + 1;
            }
            year = Year::weighted(weights);
        } else {
            year = Year::equallyLikely(std::stoull(c.model));
        }
        const std::uint64_t rooms = 10000;
        const auto result = simulation::runRooms(c.question, year, c.people, rooms, 2026, 4, never);
        const double exact =
            exactValue(c.model, c.asked, c.question.atLeast, c.question.within, c.people);
        const double mean = result.mean();
        const double error = result.standardError();
        EXPECT_LT(std::abs(mean - exact), 4 * error + 1e-9)
            << c.name << ": " << mean << " against " << exact;
        if (c.question.event != Event::Pairs) {
            const auto interval =
                simulation::wilsonInterval(std::uint64_t(result.total), result.rooms);
            EXPECT_LT(interval.low, mean);
            EXPECT_GT(interval.high, mean);
        }
    }
}

TEST(Rooms, WilsonsIntervalHoldsItsKnownValues)
{
    // 50 of 100: 0.4038 to 0.5962; none of 10: 0 to 0.2775.
    const auto half = simulation::wilsonInterval(50, 100);
    EXPECT_NEAR(half.low, 0.4038, 1e-4);
    EXPECT_NEAR(half.high, 0.5962, 1e-4);
    const auto none = simulation::wilsonInterval(0, 10);
    EXPECT_EQ(none.low, 0);
    EXPECT_NEAR(none.high, 0.2775, 1e-4);
    // At none or all, the end is the share itself, so that the share lies within its interval.
    for (const std::uint64_t trials : {1, 7, 2000, 1000000000}) {
        EXPECT_EQ(simulation::wilsonInterval(0, trials).low, 0) << trials;
        EXPECT_EQ(simulation::wilsonInterval(trials, trials).high, 1) << trials;
    }
    // A run's interval: Wilson's for a share, the mean and 1.96 standard errors for pairs.
    simulation::RunResult run;
    run.rooms = 100;
    run.total = 50;
    run.squaredDeviations = 25;
    const auto share = simulation::intervalOf(run, Event::Any);
    EXPECT_EQ(share.low, half.low);
    EXPECT_EQ(share.high, half.high);
    const auto pairs = simulation::intervalOf(run, Event::Pairs);
    EXPECT_DOUBLE_EQ(pairs.low, 0.5 - 1.96 * run.standardError());
    EXPECT_DOUBLE_EQ(pairs.high, 0.5 + 1.96 * run.standardError());
}

TEST(Rooms, ARunCountsWhatEachRoomDrawnWholeHas)
{
    // A run stops drawing a room at its first K sharing, and tells two sharing by a bit a day:
    // the same rooms, drawn whole and measured one by one, have the event just as often.
    const std::atomic<bool> never {false};
    const Year years[] = {Year::equallyLikely(365), Year::weighted(quarterWeights()),
                          Year::equallyLikely(5000), Year::equallyLikely(3)};
    for (const Year &year : years) {
        for (const std::uint64_t k : {2, 3}) {
            for (const std::uint64_t people : {1, 2, 7, 23, 60}) {
                const RoomQuestion question {Event::Any, k, 0};
                const auto run = simulation::runRooms(question, year, people, 500, 11, 3, never);
                double whole = 0;
                for (std::uint64_t room = 0; room < 500; ++room)
                    whole += simulation::measure(
                        question, simulation::drawRoom(year, people, 11, room), year.days());
                EXPECT_EQ(run.total, whole)
                    << year.days() << " days, K = " << k << ", " << people << " people";
            }
        }
    }
}

TEST(Rooms, AStopIsSeenWithinAStretchOfPeople)
{
    // A stop asked at the run's first report, after the first 2^16 people of a room of a million,
    // ends that room there: the thread draws no one after it, whatever the machine's speed.
    const std::uint64_t stretch = 65536;
    for (const Year &year : {Year::equallyLikely(365), Year::weighted(quarterWeights())}) {
        std::atomic<bool> stop {false};
        int reports = 0;
        const auto result = simulation::runRooms({Event::Any, 2, 0}, year, 1000000, 1000000, 1, 1,
                                                 stop, [&](std::uint64_t) {
                                                     ++reports;
                                                     stop = true;
                                                 });
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(result.rooms, 0U);
        EXPECT_EQ(result.people, stretch);
        EXPECT_EQ(reports, 1);
    }
    // Small rooms look at the stop after each block: a stop at the first block's report ends the
    // run with that block. Where the processor compares many rooms at once, every person of the
    // block is drawn; else a room stops drawing at its first shared day.
    for (const Year &year : {Year::equallyLikely(365), Year::weighted(quarterWeights())}) {
        std::atomic<bool> stop {false};
        const auto result = simulation::runRooms({Event::Any, 2, 0}, year, 23, 1000000000, 1, 1,
                                                 stop, [&](std::uint64_t) { stop = true; });
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(result.rooms, 2849U); // one block: 65536 / 23 rooms
        if (simulation::smallRoomsRun(23, year.days())) {
            EXPECT_EQ(result.people, result.rooms * 23);
        } else {
            EXPECT_LT(result.people, result.rooms * 23);
            EXPECT_GT(result.people, result.rooms * 12);
        }
    }
}

TEST(Rooms, PairsOfAnySizeStayFinite)
{
    // Groups of 80, 200 and 1000 in rooms of a million: each room counts about 10^158, 10^314
    // and 10^810 groups, the last two beyond a double. They are summed on a scale of their own;
    // groups of 80, still within a double, land near the exact expectation.
    const Year year = Year::equallyLikely(365);
    const std::atomic<bool> never {false};
    for (const std::uint64_t k : {80, 200, 1000}) {
        const auto result =
            simulation::runRooms({Event::Pairs, k, 0}, year, 1000000, 16, 2026, 4, never);
        EXPECT_GT(result.shift, 0) << k;
        EXPECT_TRUE(std::isfinite(result.scaledMean()) && result.scaledMean() > 0) << k;
        EXPECT_TRUE(std::isfinite(result.scaledStandardError())) << k;
        EXPECT_GT(result.scaledStandardError(), 0) << k;
        if (k == 80) {
            const double exact = exactValue("365", calculator::Question::Pairs, 80, 0, 1000000);
            EXPECT_LT(std::abs(result.mean() - exact), 5 * result.standardError())
                << result.mean() << " against " << exact;
        }
    }
    // The mean is written from its scale, as a power of ten beyond a double: about 10^314 groups
    // of 200.
    const auto large = simulation::runRooms({Event::Pairs, 200, 0}, year, 1000000, 4, 3, 2, never);
    const std::string text = simulation::countText(large.scaledMean(), large.shift, 4, '.');
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5, 3), "e+3") << text;
    EXPECT_EQ(simulation::countText(3.25, 0, 4, ','), "3,2500");
    EXPECT_EQ(simulation::countText(1, 60, 2, '.'), "1.15e+18");
    // The scale is room 0's, so a seed gives the same figures on any number of threads.
    const auto one = simulation::runRooms({Event::Pairs, 200, 0}, year, 1000000, 8, 7, 1, never);
    const auto many = simulation::runRooms({Event::Pairs, 200, 0}, year, 1000000, 8, 7, 5, never);
    EXPECT_EQ(one.shift, many.shift);
    EXPECT_EQ(one.total, many.total);
    EXPECT_EQ(one.squaredDeviations, many.squaredDeviations);
}
