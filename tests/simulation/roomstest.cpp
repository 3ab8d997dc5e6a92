// Simulated rooms: a seed repeats exactly with any number of threads, the alias table draws each
// day as often as its weight says, a room's event is measured right for a small fixture, many
// rooms land near the calculator's exact value, and a stop ends a long run at once.

#include "rooms.h"
#include "calculator.h"

#include <gtest/gtest.h>

#include <pcg_random.hpp>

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
double exactValue(const std::string &model, calculator::Question question, ulong k, ulong w,
                  ulong n)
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
        EXPECT_EQ(many.totalSquares, one.totalSquares);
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
        const double variance = result.totalSquares / double(rooms) - mean * mean;
        const double error = std::sqrt(variance / double(rooms));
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
}

TEST(Rooms, AStopEndsALongRunAtOnce)
{
    // A million rooms of a million people would run for hours, on any machine.
    const Year year = Year::weighted(quarterWeights());
    std::atomic<bool> stop {false};
    std::uint64_t reported = 0;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });
    const auto started = std::chrono::steady_clock::now();
    const auto result = simulation::runRooms({Event::Any, 2, 0}, year, 1000000, 1000000, 1, 4, stop,
                                             [&](std::uint64_t done) { reported = done; });
    const auto took = std::chrono::steady_clock::now() - started;
    stopper.join();
    EXPECT_TRUE(result.stopped);
    EXPECT_LT(result.rooms, 1000000U);
    EXPECT_LE(reported, result.rooms + 64);
    // Not a speed goal (bench/ measures the rate): only a stop never seen comes near this.
    EXPECT_LT(took, std::chrono::seconds(30));
}
