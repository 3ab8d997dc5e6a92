#pragma once

// The years the calculator knows: a number of equally likely days, or days with whole-number
// weights (a day's chance is its weight over the sum of all weights).

#include "numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace calculator {

// Days that weigh the same.
struct DayGroup
{
    Integer weight; // above zero
    unsigned long days = 0; // above zero
};

struct Model
{
    std::string name; // as the column is headed: "365", "2^64", "quarter", "weights", ...
    // For equally likely days, their number (at least 1) and no groups; for a weighted year,
    // the days with a weight above zero, grouped by weight in increasing order.
    Integer days;
    std::vector<DayGroup> groups;

    bool equallyLikely() const { return groups.empty(); }
    // Returns the sum of the weights (the number of days for equally likely ones).
    Integer totalWeight() const;
    // Returns the number of days that can hold a birthday.
    Integer dayCount() const;
};

inline constexpr std::size_t kMostWeightLines = 100000;

// Why an entry of a model list names no year.
enum class ModelError {
    Unknown, // none of N, A^L, N!, quarter, gregorian and us-births
    TooLarge, // more than 2^256 days
    TooLargeFactorial, // N! for an N above 57, more than 2^256 days
    NoDays, // 0 days, as 0 or 0^5
    NoLength, // A^0 for an alphabet A other than 2
};

// Returns the model one entry of a model list names: equally likely days (1 to 2^256) as a whole
// number N, an alphabet to a length A^L (A and L from 1, and 2^0) or a factorial N!, each number
// in decimal digits, leading zeros allowed, and the model named as written; or "quarter",
// "gregorian" or "us-births".
std::variant<Model, ModelError> parseModel(std::string_view entry);

// Why a weights file was refused: the line (from 1; 0 for the file as a whole) and what is wrong.
struct WeightsError
{
    enum class Code {
        TooManyDays, // the line is one day more than kMostWeightLines
        NotMonthDayCount, // the line has not three fields
        NotADate, // its month and day are no date of the year
        RepeatedDate, // its date was given on a line before
        NegativeCount,
        NotACount, // its count is no whole number from 0 to 10^18
        NoCounts, // the file holds none (line 0)
        OnlyZeroCounts, // every count is 0 (line 0)
    };
    std::size_t line = 0;
    Code code = Code::NoCounts;
};

// The days of a weights file, in the file's order: each one's count and, where the file gives
// dates, each one's month and day.
struct WeightsLines
{
    std::vector<std::uint64_t> counts;
    std::vector<std::pair<int, int>> dates; // empty for a file of one count a line
};

// Returns the days of a weights file as parseWeights() reads them, a byte-order mark and all, or
// what is wrong with it.
std::variant<WeightsLines, WeightsError> readWeights(std::string_view text);

// Returns the year that per-day counts describe, either as the lines "month,day,count" (after a
// header line, where the first line does not start with a number), each date at most once, or as
// one count a line; at most kMostWeightLines days. Counts are whole numbers from 0 to 10^18, not
// all zero; empty lines, line ends of "\r\n" and blanks around the fields are ignored.
std::variant<Model, WeightsError> parseWeights(std::string_view text, std::string name);

// The text of the built-in US birth counts by date (month,day,births, 366 days).
std::string_view usBirthCounts();

} // namespace calculator
