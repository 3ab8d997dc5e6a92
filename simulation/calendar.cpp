/*
 * Holds the calendar of a leap year, 366 dates in order, built from one table of months that also
 * serves the lookups by name and length.
 */
#include "calendar.h"

#include <algorithm>
#include <cctype>

namespace simulation {

namespace {

constexpr struct
{
    std::string_view name;
    int days; // in a leap year
} kMonths[] = {
    {"January", 31},   {"February", 29}, {"March", 31},    {"April", 30},
    {"May", 31},       {"June", 30},     {"July", 31},     {"August", 31},
    {"September", 30}, {"October", 31},  {"November", 30}, {"December", 31},
};

bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Returns 0 for a month outside 1 to 12.
int monthLength(int month)
{
    return month >= 1 && month <= 12 ? kMonths[month - 1].days : 0;
}

std::optional<int> monthNamed(std::string_view name)
{
    // Takes a full name or exactly its first three letters, in either case: "sep" is 9, "sept" is
    // nothing.
    if (name.size() < 3)
        return std::nullopt;
    for (int month = 1; month <= 12; ++month) {
        const std::string_view full = kMonths[month - 1].name;
        if (sameLetters(name, full) || (name.size() == 3 && sameLetters(name, full.substr(0, 3))))
            return month;
    }
    return std::nullopt;
}

const std::vector<Date> &calendarDates()
{
    // Built on the first call and shared by later ones, so the reference stays valid.
    static const std::vector<Date> dates = [] {
        std::vector<Date> all;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= monthLength(month); ++day)
                all.push_back({month, day});
        }
        return all;
    }();
    return dates;
}

std::size_t calendarIndex(const Date &date)
{
    const auto &dates = calendarDates();
    const auto found = std::find(dates.begin(), dates.end(), date);
    // A date not in the calendar gives 0, the index of January 1 as well; February 29 is 59.
    return found == dates.end() ? 0 : std::size_t(found - dates.begin());
}

} // namespace simulation
