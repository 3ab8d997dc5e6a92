#include "sharedbirthdaytable.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>

namespace birthday {

void ComputeSharedBirthdayRows(const SharedBirthdayRowSink &onRow)
{
    const Extended noLeapYearDays = 365;
    const Extended leapYearDays = 365.25L;
    const Extended february29 = Extended(0.25L) / leapYearDays;

    // Each probability that all birthdays differ, built up one newcomer at a time from one person.
    Extended noLeapAllDifferent = 1;
    Extended leapAllDifferentNoneOnFebruary29 = noLeapYearDays / leapYearDays;
    Extended leapAllDifferentOneOnFebruary29 = february29;

    for (std::int32_t n = kFirstGroupSize; n <= kLastGroupSize; ++n) {
        // The integer factor multiplies first and the division follows, in every term: that
        // order is part of the design, and the tests hold each figure to the exact value.
        noLeapAllDifferent = (Extended(366 - n) * noLeapAllDifferent) / noLeapYearDays;

        // Needs the previous group's value of the term without February 29, so it comes first.
        const Extended february29AlreadyTaken =
            (Extended(367 - n) * leapAllDifferentOneOnFebruary29) / leapYearDays;
        const Extended newcomerOnFebruary29 = leapAllDifferentNoneOnFebruary29 * february29;
        leapAllDifferentOneOnFebruary29 = february29AlreadyTaken + newcomerOnFebruary29;

        leapAllDifferentNoneOnFebruary29 =
            (Extended(366 - n) * leapAllDifferentNoneOnFebruary29) / leapYearDays;

        onRow({n, 1 - noLeapAllDifferent,
               (1 - leapAllDifferentNoneOnFebruary29) - leapAllDifferentOneOnFebruary29});
    }
}

namespace {

void appendRightAligned(std::string &line, std::string_view field, std::size_t width)
{
    if (field.size() < width)
        line.append(width - field.size(), ' ');
    line.append(field);
}

// Room for the largest finite value written out in full, should a caller pass one.
constexpr std::size_t kLongestFixed = std::numeric_limits<Extended>::max_exponent10 + 16;

void appendProbability(std::string &line, Extended value, char decimalSeparator)
{
    char digits[kLongestFixed];
    // to_chars rounds the exact binary value correctly (ties to even) and never consults a locale.
    const auto [end, error] =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 6);
    assert(error == std::errc());
    std::replace(std::begin(digits), end, '.', decimalSeparator);
    appendRightAligned(line, std::string_view(digits, end), 8);
}

void appendRow(std::string &line, const TSharedBirthdayRow &row, char decimalSeparator)
{
    char people[16];
    const auto [end, error] = std::to_chars(std::begin(people), std::end(people), row.people);
    assert(error == std::errc());
    appendRightAligned(line, std::string_view(people, end), 4);
    line.append(6, ' ');
    appendProbability(line, row.noLeapProbability, decimalSeparator);
    line.append(4, ' ');
    appendProbability(line, row.leapProbability, decimalSeparator);
}

constexpr std::size_t kRowLineLength = 30;

} // namespace

std::string FormatSharedBirthdayRow(const TSharedBirthdayRow &row, char decimalSeparator)
{
    std::string line;
    line.reserve(kRowLineLength);
    appendRow(line, row, decimalSeparator);
    return line;
}

std::string_view translatedHeaderLine(std::size_t index)
{
    const std::string_view line = TableHeaderLines[index];
    // The empty message names the catalogue's own header: it is not looked up.
    return line.empty() ? line : std::string_view(translated(line.data()));
}

std::string tableText(char decimalSeparator)
{
    std::string text;
    text.reserve(128 + kRowCount * (kRowLineLength + 1));
    for (std::size_t i = 0; i < TableHeaderLines.size(); ++i) {
        text.append(translatedHeaderLine(i));
        text.push_back('\n');
    }
    ComputeSharedBirthdayRows([&](const TSharedBirthdayRow &row) {
        appendRow(text, row, decimalSeparator);
        text.push_back('\n');
    });
    return text;
}

} // namespace birthday
