#pragma once

// The years that rooms are drawn from, with their days' names: a calendar year for the named
// years and for weights files of dates, numbered days for the rest.

#include "calculator.h"
#include "calendar.h"
#include "model.h"
#include "rooms.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace simulation {

struct RoomYear
{
    Year year = Year::equallyLikely(1);
    // The date of each day, where the year is a calendar's; empty for numbered days.
    std::vector<Date> dates;
};

// Years of more days than this are not drawn: each thread counts the people of every day.
inline constexpr std::uint64_t kMostRoomDays = 1000000;

// Returns the event a room has for the calculator's question.
Event eventOf(calculator::Question question);

// Why a model's rooms are not drawn.
enum class NoRooms {
    Weighted, // a weighted year that is neither a named one nor a weights file
    TooManyDays, // more than kMostRoomDays equally likely days
};

// Returns the year to draw the model's rooms from (weightsText is the weights file's text, for
// the model "weights"), or why its rooms cannot be drawn.
std::variant<RoomYear, NoRooms> roomYearFor(const calculator::Model &model,
                                            const std::string &weightsText);

} // namespace simulation
