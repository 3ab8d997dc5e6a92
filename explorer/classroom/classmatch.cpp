#include "classmatch.h"

#include <numeric>
#include <set>

namespace classroom {

std::optional<FirstMatch> firstMatch(const std::vector<simulation::Date> &dates)
{
    std::set<std::size_t> seen;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (!seen.insert(simulation::calendarIndex(dates[i])).second)
            return FirstMatch {i + 1, dates[i]};
    }
    return std::nullopt;
}

Fraction nextMatchChance(const std::vector<simulation::Date> &dates, CalendarYear year)
{
    // Each day's weight over the year's, in whole numbers: a day 1, February 29 its share.
    const auto [day, leapDay] = [&]() -> std::pair<std::uint64_t, std::uint64_t> {
        switch (year) {
        case CalendarYear::Days365:
            return {1, 0};
        case CalendarYear::Quarter:
            return {4, 1};
        case CalendarYear::Gregorian:
            break;
        }
        return {400, 97};
    }();
    const std::set<std::size_t> days = [&] {
        std::set<std::size_t> found;
        for (const simulation::Date &date : dates)
            found.insert(simulation::calendarIndex(date));
        return found;
    }();
    std::uint64_t taken = 0;
    for (const std::size_t index : days)
        taken += simulation::calendarDates()[index] == simulation::Date {2, 29} ? leapDay : day;
    Fraction chance {taken, 365 * day + leapDay};
    const std::uint64_t common = std::gcd(chance.numerator, chance.denominator);
    chance.numerator /= common;
    chance.denominator /= common;
    return chance;
}

} // namespace classroom
