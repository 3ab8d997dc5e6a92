// What a room's days are: the birthdays a user types, pastes or opens, read in every form the
// field names, each fault told with its line; and the year each model's rooms are drawn from,
// with the dates of its days where it has a calendar.

#include "birthdays.h"
#include "roomyear.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using explorer::BadLine;
using explorer::Date;

namespace {

// Builds a model from its command-line name. `std::get` throws `std::bad_variant_access` if
// `parseModel` returns anything but a model, so a misspelt name fails the test at once.
calculator::Model modelNamed(const char *name)
{
    return std::get<calculator::Model>(calculator::parseModel(name));
}

} // namespace

TEST(Birthdays, ReadsEveryFormTheFieldNames)
{
    // A `Date` is written month first, as {12, 31} shows, and holds no year: "2024-03-03" and
    // "3/3/1999" both give {3, 3}. The row with blanks and "\r" stands for a padded line with a
    // Windows line ending.
    const struct
    {
        const char *line;
        Date date;
    } cases[] = {
        {"2024-03-03", {3, 3}},   {"03-03", {3, 3}},         {"3/3", {3, 3}},
        {"3/3/1999", {3, 3}},     {"March 3", {3, 3}},       {"mar 3", {3, 3}},
        {"3 MARCH", {3, 3}},      {"  12/31  \r", {12, 31}}, {"2/29", {2, 29}},
        {"february 29", {2, 29}},
    };
    for (const auto &c : cases) {
        const auto room = explorer::readBirthdays(c.line);
        // This must be an ASSERT: it leaves the test when the list is empty, where `front()` would
        // be undefined.
        ASSERT_EQ(room.birthdays.size(), 1U) << c.line;
        EXPECT_EQ(room.birthdays.front(), c.date) << c.line;
        EXPECT_TRUE(room.bad.empty()) << c.line;
    }
}

TEST(Birthdays, ReadsTheColumnsAHeaderNamesAndSkipsEmptyLines)
{
    // The header puts the day before the month, so "Ada,10,12" is December 10, not October 12.
    const auto room = explorer::readBirthdays("name,day,month\nAda,10,12\n\nBo,1,2\n3,4\n");
    ASSERT_EQ(room.birthdays.size(), 2U);
    EXPECT_EQ(room.birthdays[0], (Date {12, 10}));
    EXPECT_EQ(room.birthdays[1], (Date {2, 1}));
    // "3,4" has no third column for the month.
    ASSERT_EQ(room.bad.size(), 1U);
    // Lines count from 1 and include the header and the empty line: header 1, Ada 2, empty 3, Bo
    // 4, "3,4" 5.
    EXPECT_EQ(room.bad[0].line, 5U);
    EXPECT_EQ(room.bad[0].fault, BadLine::Fault::TooFewColumns);
    // Without a header, the first two columns are the month and the day.
    const auto plain = explorer::readBirthdays("3,4\n5,6,x\n");
    // The extra column "x" in "5,6,x" is no fault.
    ASSERT_EQ(plain.birthdays.size(), 2U);
    EXPECT_EQ(plain.birthdays[1], (Date {5, 6}));
}

TEST(Birthdays, TellsEachFaultAtItsLine)
{
    // "Ju 3" could begin June or July and is refused, while "mar 3" is accepted in the test of
    // forms above.
    const struct
    {
        const char *line;
        BadLine::Fault fault;
    } cases[] = {
        {"13/1", BadLine::Fault::NoMonth},      {"4/31", BadLine::Fault::NoSuchDay},
        {"1-2-3-4", BadLine::Fault::NotDashed}, {"1/2/x", BadLine::Fault::NotSlashed},
        {"tomorrow", BadLine::Fault::NotADate}, {"Ju 3", BadLine::Fault::NotADate},
    };
    for (const auto &c : cases) {
        const auto room = explorer::readBirthdays(std::string("1/1\n") + c.line);
        EXPECT_EQ(room.birthdays.size(), 1U) << c.line;
        ASSERT_EQ(room.bad.size(), 1U) << c.line;
        EXPECT_EQ(room.bad[0].line, 2U) << c.line;
        EXPECT_EQ(room.bad[0].fault, c.fault) << c.line;
        EXPECT_EQ(room.bad[0].text, c.line);
    }
    const auto room = explorer::readBirthdays("April 31");
    ASSERT_EQ(room.bad.size(), 1U);
    // The month and day that were read stay with the fault, though they make no date.
    EXPECT_EQ(room.bad[0].month, 4);
    EXPECT_EQ(room.bad[0].day, 31);
    // A long line is told by its start.
    const auto longLine = explorer::readBirthdays(std::string(100, 'x'));
    ASSERT_EQ(longLine.bad.size(), 1U);
    EXPECT_EQ(longLine.bad[0].text.size(), 40U);
}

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
        const auto year = explorer::roomYearFor(modelNamed(c.model), {});
        // Checked before `std::get`, which would throw if the answer were a `NoRooms`.
        ASSERT_TRUE(std::holds_alternative<explorer::RoomYear>(year)) << c.model;
        const auto &room = std::get<explorer::RoomYear>(year);
        EXPECT_EQ(room.year.days(), c.days) << c.model;
        EXPECT_EQ(room.dates.size(), c.dates) << c.model;
    }
    // 365 days lack February 29; the others have it, between February 28 and March 1.
    const auto plain = std::get<explorer::RoomYear>(explorer::roomYearFor(modelNamed("365"), {}));
    // Days are indexed from 0. January's 31 and February's 28 make 59 days, indexes 0 to 58, so
    // index 59 is March 1 here and February 29 in a year that has it.
    EXPECT_EQ(plain.dayName(58), "February 28");
    EXPECT_EQ(plain.dayName(59), "March 1");
    const auto leap =
        std::get<explorer::RoomYear>(explorer::roomYearFor(modelNamed("quarter"), {}));
    EXPECT_EQ(leap.dayName(59), "February 29");
    // `calendarIndex` counts in the 366-day calendar, so its indexes after February are one higher
    // than those of the 365-day year.
    EXPECT_EQ(explorer::calendarIndex({2, 29}), 59U);
    const auto numbered =
        std::get<explorer::RoomYear>(explorer::roomYearFor(modelNamed("1000"), {}));
    // Numbered days are named from 1, so index 16 is "day 17".
    EXPECT_EQ(numbered.dayName(16), "day 17");
}

TEST(RoomYear, AWeightsFileKeepsItsDatesAndSomeYearsHaveNoRooms)
{
    const std::string text = "month,day,count\n1,1,5\n2,29,0\n12,31,7\n";
    const auto model = std::get<calculator::Model>(calculator::parseWeights(text, "weights"));
    const auto year = std::get<explorer::RoomYear>(explorer::roomYearFor(model, text));
    // February 29 has a count of 0 and is still one of the three days.
    EXPECT_EQ(year.year.days(), 3U);
    ASSERT_EQ(year.dates.size(), 3U);
    // The index is the row's place among the file's dates, not its place in the calendar.
    EXPECT_EQ(year.dayName(2), "December 31");
    // Counts without dates give numbered days.
    const auto counts = std::get<calculator::Model>(calculator::parseWeights("4\n5\n", "weights"));
    EXPECT_TRUE(
        std::get<explorer::RoomYear>(explorer::roomYearFor(counts, "4\n5\n")).dates.empty());

    // One day more than the 1000000 accepted in the test above, so this pins the limit from both
    // sides.
    EXPECT_EQ(std::get<explorer::NoRooms>(explorer::roomYearFor(modelNamed("1000001"), {})),
              explorer::NoRooms::TooManyDays);
    EXPECT_EQ(std::get<explorer::NoRooms>(explorer::roomYearFor(modelNamed("2^64"), {})),
              explorer::NoRooms::TooManyDays);
    // The copy keeps its unequal counts, but has another name and comes with no file text, and is
    // refused as `Weighted`.
    calculator::Model weighted = counts;
    weighted.name = "other";
    EXPECT_EQ(std::get<explorer::NoRooms>(explorer::roomYearFor(weighted, {})),
              explorer::NoRooms::Weighted);
}
