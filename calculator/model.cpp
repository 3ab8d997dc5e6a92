#include "model.h"

#include "flint.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace calculator {

namespace {

// 10^18 has 19 digits, the longest text parseCount takes.
constexpr std::uint64_t kMostCount = 1000000000000000000ULL;

// Parses a whole number of plain decimal digits up to limit; nullopt for anything else.
std::optional<std::uint64_t> parseCount(std::string_view text, std::uint64_t limit)
{
    // 19 digits stay below 10^19 and so fit 64 bits. Leading zeros count towards the length.
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12a" parses as 12 and is
    // refused only because end falls short of the text.
    if (error != std::errc() || end != text.data() + text.size() || value > limit)
        return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    // The carriage return is what a line ending in CR LF keeps after the split at the line feed.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Counts days of equal weight together, in ascending order of weight: counts 3, 0, 5, 3 give two
// days of weight 3 and one of weight 5. A day with count 0 is left out, so it is missing from
// dayCount() as well.
Model weightedModel(std::string name, const std::vector<std::uint64_t> &counts)
{
    std::map<std::uint64_t, ulong> byWeight;
    for (const std::uint64_t count : counts) {
        if (count > 0)
            ++byWeight[count];
    }
    Model model;
    model.name = std::move(name);
    for (const auto &[weight, days] : byWeight)
        model.groups.push_back({Integer(weight), days});
    return model;
}

Model equalDays(std::string name, Integer days)
{
    Model model;
    model.name = std::move(name);
    model.days = std::move(days);
    return model;
}

// Days of each month in a year with February 29.
constexpr std::array<int, 12> kMonthLength {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool allDigits(std::string_view text)
{
    return !text.empty() &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns the digits without their leading zeros ("0" for zeros alone).
std::string_view significant(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(digits.size() - 1)
                                           : digits.substr(first);
}

// Returns the whole number that digits write, or nullopt where it has more digits than 2^256.
std::optional<Integer> digitsValue(std::string_view digits)
{
    digits = significant(digits);
    if (digits.size() > 78)
        return std::nullopt;
    Integer value;
    fmpz_set_str(get(value), std::string(digits).c_str(), 10);
    return value;
}

// Reads N, A^L or N! as a number of equally likely days: the space's size and what is wrong.
std::variant<Model, ModelError> parseSpace(std::string_view entry)
{
    const Integer most = power(Integer(2), 256);
    Integer days;
    if (allDigits(entry)) {
        const auto value = digitsValue(entry);
        if (!value)
            return ModelError::TooLarge;
        days = *value;
    } else if (const std::size_t caret = entry.find('^'); caret != std::string_view::npos) {
        const std::string_view base = entry.substr(0, caret);
        const std::string_view length = entry.substr(caret + 1);
        if (!allDigits(base) || !allDigits(length))
            return ModelError::Unknown;
        const auto symbols = digitsValue(base);
        if (!symbols)
            return ModelError::TooLarge;
        if (*symbols == Integer(0))
            return ModelError::NoDays;
        // 2^0 is the year of a hash of no bits; an alphabet's word has at least one symbol.
        if (significant(length) == "0" && *symbols != Integer(2))
            return ModelError::NoLength;
        const std::string_view exponent = significant(length);
        if (*symbols == Integer(1))
            days = Integer(1);
        else if (exponent.size() > 3 || std::stoul(std::string(exponent)) > 256)
            return ModelError::TooLarge;
        else
            days = power(*symbols, std::stoul(std::string(exponent)));
    } else if (entry.size() > 1 && entry.back() == '!' &&
               allDigits(entry.substr(0, entry.size() - 1))) {
        const std::string_view count = significant(entry.substr(0, entry.size() - 1));
        // 57! is the last factorial below 2^256.
        if (count.size() > 2 || std::stoul(std::string(count)) > 57)
            return ModelError::TooLargeFactorial;
        days = Integer(1);
        for (unsigned long i = 2; i <= std::stoul(std::string(count)); ++i)
            fmpz_mul_ui(get(days), get(days), i);
    } else {
        return ModelError::Unknown;
    }
    if (days == Integer(0))
        return ModelError::NoDays;
    if (days > most)
        return ModelError::TooLarge;
    return equalDays(std::string(entry), std::move(days));
}
} // namespace

Integer Model::totalWeight() const
{
    if (equallyLikely())
        return days;
    Integer total;
    for (const DayGroup &group : groups)
        fmpz_addmul_ui(get(total), get(group.weight), group.days);
    return total;
}

Integer Model::dayCount() const
{
    if (equallyLikely())
        return days;
    Integer total;
    for (const DayGroup &group : groups)
        fmpz_add_ui(get(total), get(total), group.days);
    return total;
}

std::variant<Model, ModelError> parseModel(std::string_view entry)
{
    // The named years are made once: a program that asks again and again, like the explorer on
    // each change, would otherwise read the US counts each time.
    if (entry == "quarter" || entry == "gregorian") {
        // 365 ordinary days and February 29, weighing a quarter of a day or 97/400 of one.
        const auto year = [](bool quarter) {
            std::vector<std::uint64_t> counts(365, quarter ? 4 : 400);
            counts.push_back(quarter ? 1 : 97);
            return weightedModel(quarter ? "quarter" : "gregorian", counts);
        };
        static const Model quarter = year(true);
        static const Model gregorian = year(false);
        return entry == "quarter" ? quarter : gregorian;
    }
    if (entry == "us-births") {
        static const Model usBirths = std::get<Model>(parseWeights(usBirthCounts(), "us-births"));
        return usBirths;
    }
    return parseSpace(entry);
}

std::variant<WeightsLines, WeightsError> readWeights(std::string_view text)
{
    // Spreadsheets start their UTF-8 files with a byte-order mark.
    if (text.starts_with("\xef\xbb\xbf"))
        text.remove_prefix(3);
    WeightsLines lines;
    std::vector<std::uint64_t> &counts = lines.counts;
    std::set<std::pair<int, int>> dates;
    std::optional<bool> byDate; // decided by the first line that is not empty
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        if (!byDate) {
            byDate = line.find(',') != std::string_view::npos;
            // A header names the columns; a first line that starts with a number is a day.
            if (*byDate && !parseCount(trimmed(line.substr(0, line.find(','))), kMostCount))
                continue;
        }
        if (counts.size() == kMostWeightLines)
            return WeightsError {lineNumber, WeightsError::Code::TooManyDays};
        std::string_view countText = line;
        if (*byDate) {
            const std::size_t first = line.find(',');
            const std::size_t second =
                first == std::string_view::npos ? first : line.find(',', first + 1);
            if (second == std::string_view::npos ||
                line.find(',', second + 1) != std::string_view::npos)
                return WeightsError {lineNumber, WeightsError::Code::NotMonthDayCount};
            const auto month = parseCount(trimmed(line.substr(0, first)), 12);
            const auto day = parseCount(trimmed(line.substr(first + 1, second - first - 1)), 31);
            if (!month || !day || *month < 1 || *day < 1 ||
                *day > std::uint64_t(kMonthLength[*month - 1]))
                return WeightsError {lineNumber, WeightsError::Code::NotADate};
            if (!dates.insert({int(*month), int(*day)}).second)
                return WeightsError {lineNumber, WeightsError::Code::RepeatedDate};
            lines.dates.emplace_back(int(*month), int(*day));
            countText = trimmed(line.substr(second + 1));
        }
        if (countText.starts_with('-'))
            return WeightsError {lineNumber, WeightsError::Code::NegativeCount};
        const auto count = parseCount(countText, kMostCount);
        if (!count)
            return WeightsError {lineNumber, WeightsError::Code::NotACount};
        counts.push_back(*count);
    }
    if (std::all_of(counts.begin(), counts.end(), [](std::uint64_t c) { return c == 0; }))
        return WeightsError {
            0, counts.empty() ? WeightsError::Code::NoCounts : WeightsError::Code::OnlyZeroCounts};
    return lines;
}

std::variant<Model, WeightsError> parseWeights(std::string_view text, std::string name)
{
    auto lines = readWeights(text);
    if (const auto *wrong = std::get_if<WeightsError>(&lines))
        return *wrong;
    return weightedModel(std::move(name), std::get<WeightsLines>(lines).counts);
}

} // namespace calculator
