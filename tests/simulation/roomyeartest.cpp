// The year each model's rooms are drawn from, with the dates of its days where it has a
// calendar, and the models whose rooms are not drawn.

#include "roomyear.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace simulation;

namespace {

calculator::Model modelNamed(const char *name)
{
    return std::get<calculator::Model>(calculator::parseModel(name));
}

} // namespace

TEST(RoomYear, EachModelsRoomsHaveTheirDays)
{
    const struct
    {
        const char *model;
        std::uint64_t days;
        std::size_t dates; // 0 for numbered days
    } cases[] = {
        {"365", 365, 365},       {"quarter", 366, 366}, {"gregorian", 366, 366},
        {"us-births", 366, 366}, {"1000", 1000, 0},     {"1000000", 1000000, 0},
    };
    for (const auto &c : cases) {
        const auto year = roomYearFor(modelNamed(c.model), {});
        ASSERT_TRUE(std::holds_alternative<RoomYear>(year)) << c.model;
        const auto &room = std::get<RoomYear>(year);
        EXPECT_EQ(room.year.days(), c.days) << c.model;
        EXPECT_EQ(room.dates.size(), c.dates) << c.model;
    }
    // 365 days lack February 29; the others have it, between February 28 and March 1.
    const auto plain = std::get<RoomYear>(roomYearFor(modelNamed("365"), {}));
    EXPECT_EQ(plain.dates[58], (Date {2, 28}));
    EXPECT_EQ(plain.dates[59], (Date {3, 1}));
    const auto leap = std::get<RoomYear>(roomYearFor(modelNamed("quarter"), {}));
    EXPECT_EQ(leap.dates[59], (Date {2, 29}));
    EXPECT_EQ(calendarIndex({2, 29}), 59U);
    // Equally likely days without a calendar are numbered.
    const auto numbered = std::get<RoomYear>(roomYearFor(modelNamed("1000"), {}));
    EXPECT_TRUE(numbered.dates.empty());
}

TEST(RoomYear, AWeightsFileKeepsItsDatesAndSomeYearsHaveNoRooms)
{
    const std::string text = "month,day,count\n1,1,5\n2,29,0\n12,31,7\n";
    const auto model = std::get<calculator::Model>(calculator::parseWeights(text, "weights"));
    const auto year = std::get<RoomYear>(roomYearFor(model, text));
    EXPECT_EQ(year.year.days(), 3U);
    ASSERT_EQ(year.dates.size(), 3U);
    EXPECT_EQ(year.dates[2], (Date {12, 31}));
    // Counts without dates give numbered days.
    const auto counts = std::get<calculator::Model>(calculator::parseWeights("4\n5\n", "weights"));
    EXPECT_TRUE(std::get<RoomYear>(roomYearFor(counts, "4\n5\n")).dates.empty());

    EXPECT_EQ(std::get<NoRooms>(roomYearFor(modelNamed("1000001"), {})), NoRooms::TooManyDays);
    EXPECT_EQ(std::get<NoRooms>(roomYearFor(modelNamed("2^64"), {})), NoRooms::TooManyDays);
    calculator::Model weighted = counts;
    weighted.name = "other";
    EXPECT_EQ(std::get<NoRooms>(roomYearFor(weighted, {})), NoRooms::Weighted);
}
