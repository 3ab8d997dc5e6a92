/*
 * Finds the first shared birthday in a list, and draws a day or works out the next match's chance
 * from whole-number weights. Both of the latter take their weights from weightsOf(), so they agree
 * on each calendar year, and no rounding enters the fraction.
 */
#include "classmatch.h"

#include <numeric>
#include <set>

namespace classroom {

std::optional<FirstMatch> firstMatch(const std::vector<simulation::Date> &dates)
{
    std::set<std::size_t> seen;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // insert() reports false in second when the day is already in the set; i + 1 turns the
        // index into a place counted from 1.
        if (!seen.insert(simulation::calendarIndex(dates[i])).second)
            return FirstMatch {i + 1, dates[i]};
    }
    return std::nullopt;
}

namespace {

// Returns each day's weight and February 29's, in whole numbers, for year.
std::pair<std::uint64_t, std::uint64_t> weightsOf(CalendarYear year)
{
    switch (year) {
    case CalendarYear::Days365:
        return {1, 0};
    case CalendarYear::Quarter:
        return {4, 1};
    case CalendarYear::Gregorian:
        break;
    }
    return {400, 97};
}

} // namespace

simulation::Date drawDay(CalendarYear year, std::mt19937_64 &random)
{
    const auto [day, leapDay] = weightsOf(year);
    // The year's weight laid out day after day, February 29 taking its share.
    std::uint64_t at =
        std::uniform_int_distribution<std::uint64_t>(0, 365 * day + leapDay - 1)(random);
    for (const simulation::Date &date : simulation::calendarDates()) {
        // In 365 days February 29 weighs 0, and at < 0 is never true of an unsigned number, so the
        // walk passes over it.
        const std::uint64_t weight = date == simulation::Date {2, 29} ? leapDay : day;
        if (at < weight)
            return date;
        at -= weight;
    }
    return {12, 31};
}

Fraction nextMatchChance(const std::vector<simulation::Date> &dates, CalendarYear year)
{
    const auto [day, leapDay] = weightsOf(year);
    const std::set<std::size_t> days = [&] {
        std::set<std::size_t> found;
        for (const simulation::Date &date : dates)
            found.insert(simulation::calendarIndex(date));
        return found;
    }();
    std::uint64_t taken = 0;
    // The set counts a shared day once: in Quarter, two birthdays on January 1 and one on March 3
    // take 4 + 4 of 1461. With no dates, the gcd is the whole denominator and the result is 0/1.
    for (const std::size_t index : days)
        taken += simulation::calendarDates()[index] == simulation::Date {2, 29} ? leapDay : day;
    Fraction chance {taken, 365 * day + leapDay};
    const std::uint64_t common = std::gcd(chance.numerator, chance.denominator);
    chance.numerator /= common;
    chance.denominator /= common;
    return chance;
}

} // namespace classroom
