#pragma once

// What the projector says of the class's room as its birthdays arrive: the first that shares a
// day with one before it, and, until one does, the exact chance that the next birthday will.

#include "calendar.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace classroom {

struct FirstMatch
{
    std::size_t birthday = 0; // its place in the arrival order, from 1
    simulation::Date date;
};

// Returns the first of dates, in order, whose date one before it has; nullopt where none has.
std::optional<FirstMatch> firstMatch(const std::vector<simulation::Date> &dates);

// The calendar years whose days' weights are known exactly.
enum class CalendarYear {
    Days365, // 365 equally likely days, no February 29
    Quarter, // February 29 at a quarter of a day's weight
    Gregorian, // February 29 at 97/400 of a day's weight
};

struct Fraction
{
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1; // in lowest terms with the numerator
};

// Returns a day drawn from year, for a phone that asks for one: each day equally likely,
// February 29 at its share (never, in 365 days).
simulation::Date drawDay(CalendarYear year, std::mt19937_64 &random);

// Returns the chance that one more birthday, drawn from year, falls on a day dates already have.
Fraction nextMatchChance(const std::vector<simulation::Date> &dates, CalendarYear year);

} // namespace classroom
