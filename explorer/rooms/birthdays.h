#pragma once

// The birthdays of a room as people type or paste them, one a line: 2024-03-03, 03-03, 3/5 (month
// first or day first, as the locale writes dates), March 3 (or Mar 3, or the month in the
// user's language), or columns of a CSV file,
// separated by commas or semicolons: the month and day columns (under a header that names them
// "month" and "day", or as its first two columns), or a date column under a header that names it
// "birthday", "date" or "born" (as a spreadsheet of names and birthdays has it).

#include "calendar.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace explorer {

using simulation::Date;

// A line that is not a date: its number (from 1), its first 40 bytes, and why.
struct BadLine
{
    enum class Fault {
        NoMonth, // its month is not 1 to 12
        NoSuchDay, // month has no day day
        NoLeapDay, // February 29 of year, which is no leap year
        TooFewColumns, // the month's or the day's column is missing
        NotDashed, // not 2024-03-03 or 03-03
        NotSlashed, // not 3/3 or 3/3/2024
        NotADate,
    };
    std::size_t line = 0;
    std::string text;
    Fault fault = Fault::NotADate;
    int month = 0; // for NoSuchDay and NoLeapDay
    int day = 0;
    int year = 0; // for NoLeapDay
};

struct EnteredRoom
{
    std::vector<Date> birthdays;
    std::vector<BadLine> bad;
};

// How a date of slashes, 3/5, is read: March 5, or 3 May.
enum class SlashOrder { MonthFirst, DayFirst };

// A name of a month in the user's language, as "Juli" or "juil.", beside the English ones.
struct MonthName
{
    std::string name;
    int month = 0; // 1 to 12
};

// Returns the birthdays that text holds, and the lines that hold none; empty lines are skipped.
// February 29 is a date, unless written with a year that has none. A named month may be English
// or one of monthNames, its day before or after it: "4. Juli", "4 de julio".
EnteredRoom readBirthdays(std::string_view text, SlashOrder slashes = SlashOrder::MonthFirst,
                          const std::vector<MonthName> &monthNames = {});

} // namespace explorer
