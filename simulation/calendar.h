#pragma once

// The calendar that rooms are read and shown on: the twelve months, their names and lengths, and
// its 366 dates with February 29.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simulation {

// A date of the calendar: month 1 to 12, day 1 to 31.
struct Date
{
    int month = 0;
    int day = 0;
    bool operator==(const Date &) const = default;
};

// Returns the days of month (1 to 12) in a leap year, 0 for another number.
int monthLength(int month);
// Returns the month that name, or its first three letters, gives in any case; nullopt for none.
std::optional<int> monthNamed(std::string_view name);

// The days of all 366 dates, January 1 to December 31 with February 29.
const std::vector<Date> &calendarDates();
// Returns the index of date among calendarDates(), 0 for a date that is none.
std::size_t calendarIndex(const Date &date);

} // namespace simulation
