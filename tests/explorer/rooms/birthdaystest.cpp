// The birthdays a user types, pastes or opens, read in every form the field names, each fault
// told with its line.

#include "birthdays.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using explorer::BadLine;
using simulation::Date;

TEST(Birthdays, ReadsEveryFormTheFieldNames)
{
    const struct
    {
        const char *line;
        Date date;
    } cases[] = {
        {"2024-03-03", {3, 3}},   {"03-03", {3, 3}},         {"3/3", {3, 3}},
        {"3/3/1999", {3, 3}},     {"March 3", {3, 3}},       {"mar 3", {3, 3}},
        {"3 MARCH", {3, 3}},      {"  12/31  \r", {12, 31}}, {"2/29", {2, 29}},
        {"february 29", {2, 29}}, {"2024-02-29", {2, 29}},   {"2000-02-29", {2, 29}},
    };
    for (const auto &c : cases) {
        const auto room = explorer::readBirthdays(c.line);
        ASSERT_EQ(room.birthdays.size(), 1U) << c.line;
        EXPECT_EQ(room.birthdays.front(), c.date) << c.line;
        EXPECT_TRUE(room.bad.empty()) << c.line;
    }
}

TEST(Birthdays, ReadsTheColumnsAHeaderNamesAndSkipsEmptyLines)
{
    const auto room = explorer::readBirthdays("name,day,month\nAda,10,12\n\nBo,1,2\n3,4\n");
    ASSERT_EQ(room.birthdays.size(), 2U);
    EXPECT_EQ(room.birthdays[0], (Date {12, 10}));
    EXPECT_EQ(room.birthdays[1], (Date {2, 1}));
    // "3,4" has no third column for the month.
    ASSERT_EQ(room.bad.size(), 1U);
    EXPECT_EQ(room.bad[0].line, 5U);
    EXPECT_EQ(room.bad[0].fault, BadLine::Fault::TooFewColumns);
    // Without a header, the first two columns are the month and the day.
    const auto plain = explorer::readBirthdays("3,4\n5,6,x\n");
    ASSERT_EQ(plain.birthdays.size(), 2U);
    EXPECT_EQ(plain.birthdays[1], (Date {5, 6}));
}

TEST(Birthdays, ReadsSpreadsheetsOfNamesAndDatesAndEitherOrderOfSlashes)
{
    using explorer::SlashOrder;
    const struct
    {
        const char *text;
        SlashOrder slashes;
        std::vector<Date> dates;
    } cases[] = {
        {"3/5\n3/5/2020\n", SlashOrder::MonthFirst, {{3, 5}, {3, 5}}},
        {"3/5\n3/5/2020\n12-25\n", SlashOrder::DayFirst, {{5, 3}, {5, 3}, {12, 25}}},
        {"Name,Birthday\nAda,2012-03-05\n\"Bo\",2013-12-31\n",
         SlashOrder::MonthFirst,
         {{3, 5}, {12, 31}}},
        {"Name;Birthday\nAda;05/03/2012\n", SlashOrder::DayFirst, {{3, 5}}},
        {"month;day\n3;5\n12; 24\n", SlashOrder::MonthFirst, {{3, 5}, {12, 24}}},
        {"3;5\n", SlashOrder::MonthFirst, {{3, 5}}},
        {"first,last,date of birth,class\nAda,Lovelace,December 10,7b\n",
         SlashOrder::MonthFirst,
         {{12, 10}}},
    };
    for (const auto &c : cases) {
        const auto room = explorer::readBirthdays(c.text, c.slashes);
        EXPECT_EQ(room.birthdays, c.dates) << c.text;
        EXPECT_TRUE(room.bad.empty()) << c.text;
    }
}

// The months in the user's language as well as in English, written as that language writes a
// day: "4. Juli", "4 juillet", "4 de julio".
TEST(Birthdays, ReadsTheMonthsInTheUsersLanguage)
{
    const std::vector<explorer::MonthName> names {{"Juli", 7},    {"März", 3},  {"Dez.", 12},
                                                  {"juillet", 7}, {"déc.", 12}, {"julio", 7}};
    const auto room = explorer::readBirthdays(
        "4. Juli\n3 März\n24. Dez.\n14 juillet\n25 déc.\n4 de julio\nJULI 5\nMarch 3\n",
        explorer::SlashOrder::DayFirst, names);
    EXPECT_EQ(
        room.birthdays,
        (std::vector<Date> {{7, 4}, {3, 3}, {12, 24}, {7, 14}, {12, 25}, {7, 4}, {7, 5}, {3, 3}}));
    EXPECT_TRUE(room.bad.empty());
    // Without them, a name of another language is no month.
    EXPECT_EQ(explorer::readBirthdays("4. Juli").bad.size(), 1u);
}

TEST(Birthdays, TellsEachFaultAtItsLine)
{
    const struct
    {
        const char *line;
        BadLine::Fault fault;
    } cases[] = {
        {"13/1", BadLine::Fault::NoMonth},
        {"4/31", BadLine::Fault::NoSuchDay},
        {"1-2-3-4", BadLine::Fault::NotDashed},
        {"1/2/x", BadLine::Fault::NotSlashed},
        {"tomorrow", BadLine::Fault::NotADate},
        {"Ju 3", BadLine::Fault::NotADate},
        // A date with its year is that year's: February 29 in leap years only.
        {"2023-02-29", BadLine::Fault::NoLeapDay},
        {"1900-02-29", BadLine::Fault::NoLeapDay},
        {"2/29/2023", BadLine::Fault::NoLeapDay},
    };
    for (const auto &c : cases) {
        const auto room = explorer::readBirthdays(std::string("1/1\n") + c.line);
        EXPECT_EQ(room.birthdays.size(), 1U) << c.line;
        ASSERT_EQ(room.bad.size(), 1U) << c.line;
        EXPECT_EQ(room.bad[0].line, 2U) << c.line;
        EXPECT_EQ(room.bad[0].fault, c.fault) << c.line;
        EXPECT_EQ(room.bad[0].text, c.line);
    }
    EXPECT_EQ(explorer::readBirthdays("2023-02-29").bad.front().year, 2023);
    const auto room = explorer::readBirthdays("April 31");
    ASSERT_EQ(room.bad.size(), 1U);
    EXPECT_EQ(room.bad[0].month, 4);
    EXPECT_EQ(room.bad[0].day, 31);
    // A long line is told by its start.
    const auto longLine = explorer::readBirthdays(std::string(100, 'x'));
    ASSERT_EQ(longLine.bad.size(), 1U);
    EXPECT_EQ(longLine.bad[0].text.size(), 40U);
}
