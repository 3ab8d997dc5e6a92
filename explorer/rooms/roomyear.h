#pragma once

// The years that rooms are drawn from, with their days' names: a calendar year for the named
// years and for weights files of dates, numbered days for the rest.

#include "model.h"
#include "rooms.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace explorer {

// A date of the calendar: month 1 to 12, day 1 to 31.
struct Date
{
    int month = 0;
    int day = 0;
    bool operator==(const Date &) const = default;
};

// Returns "March 3", the date as a sentence names it.
std::string dateName(const Date &date);

// The days of all 366 dates, January 1 to December 31 with February 29.
const std::vector<Date> &calendarDates();

struct RoomYear
{
    simulation::Year year = simulation::Year::equallyLikely(1);
    // The date of each day, where the year is a calendar's; empty for numbered days.
    std::vector<Date> dates;

    // Returns the name of day: its date, or "day 17" (from 1).
    std::string dayName(std::uint32_t day) const;
};

// Years of more days than this are not drawn: each thread counts the people of every day.
inline constexpr std::uint64_t kMostRoomDays = 1000000;

// Returns the year to draw the model's rooms from (weightsText is the weights file's text, for
// the model "weights"), or the sentence that says why its rooms cannot be drawn.
std::variant<RoomYear, std::string> roomYearFor(const calculator::Model &model,
                                                const std::string &weightsText);

} // namespace explorer
