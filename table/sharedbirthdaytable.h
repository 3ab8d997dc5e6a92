#pragma once

// The table of shared-birthday probabilities, without any user interface.
//
// ComputeSharedBirthdayRows works out, for 2 to 100 people, the probability that at least two of
// them share a birthday: once in a 365-day year, once in a 365.25-day year in which February 29
// has a quarter of an ordinary day's weight. It hands each row over as soon as it is computed, so
// a window can show the table growing. TableHeaderLines and FormatSharedBirthdayRow give the text
// of the table, line by line; tableText puts the whole table together in one string.

#include "catalogue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace birthday {

// The series is designed for x87 80-bit extended arithmetic (a 64-bit significand), which is what
// long double is on x86-64 Linux. Elsewhere long double is either plain double or a slow software
// quad type; IEEE double prints the same six-decimal table, so that is used instead.
using Extended =
    std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, double>;

// One row of the table: a group size and the two probabilities, each from 0 to 1, that at least
// two of its members share a birthday.
struct TSharedBirthdayRow
{
    std::int32_t people = 0;
    Extended noLeapProbability = 0; // 365 equally likely days
    Extended leapProbability = 0; // 365.25 days, February 29 weighing a quarter of a day
};

inline constexpr std::int32_t kFirstGroupSize = 2;
inline constexpr std::int32_t kLastGroupSize = 100;
inline constexpr int kRowCount = kLastGroupSize - kFirstGroupSize + 1;

using SharedBirthdayRowSink = std::function<void(const TSharedBirthdayRow &)>;

// Calls onRow once for each group size from 2 to 100, in increasing order, each time with the row
// just computed and before the next one is computed. Every call starts afresh and yields the same
// 99 rows. An exception thrown by onRow ends the computation and propagates to the caller.
void ComputeSharedBirthdayRows(const SharedBirthdayRowSink &onRow);

// The four lines above the rows, without line terminators; the last one is empty.
// TRANSLATORS: the heading stands above columns of fixed width: the group size in the first 4
// characters, the probabilities in characters 11 to 18 and 23 to 30.
inline constexpr std::array<std::string_view, 4> TableHeaderLines {
    translatable(" #      Prob. of shared b'days"),
    translatable(" of     ************************"),
    translatable("people   No Leap Yr    Leap Year"),
    "",
};

// Returns the line of TableHeaderLines at index in the user's language, in UTF-8.
std::string_view translatedHeaderLine(std::size_t index);

// Returns the text line of one row, without a line terminator: the group size right-aligned in 4
// characters, 6 spaces, the no-leap probability, 4 spaces, the leap probability, each probability
// rounded to 6 decimals with decimalSeparator before them and right-aligned in 8 characters (a
// probability from 0 to 1 fills them exactly, so such a row is 30 characters long). Fields that do
// not fit, such as a group size of 5 digits, widen the line rather than lose digits.
std::string FormatSharedBirthdayRow(const TSharedBirthdayRow &row, char decimalSeparator);

// Returns the whole table: the header lines in the user's language, then the rows for 2 to 100
// people, 103 lines each ended by "\n", with decimalSeparator in every probability.
std::string tableText(char decimalSeparator);

} // namespace birthday
