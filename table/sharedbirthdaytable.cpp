#include "sharedbirthdaytable.h"

#include <algorithm>
#include <cassert>
#include <charconv>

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
        // The integer factor multiplies first and the division follows: the table's figures were
        // checked for their distance from rounding midpoints with exactly this order.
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

void appendWithToChars(std::string &line, Extended value, char decimalSeparator)
{
    char digits[kLongestFixed];
    // to_chars rounds the exact binary value correctly (ties to even) and never consults a locale.
    const auto [end, error] =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 6);
    assert(error == std::errc());
    std::replace(std::begin(digits), end, '.', decimalSeparator);
    appendRightAligned(line, std::string_view(digits, end), 8);
}

void appendProbability(std::string &line, Extended value, char decimalSeparator)
{
    // to_chars took nine tenths of the time of the whole table, so a probability takes a shortcut:
    // scaled by 10^6 it is off by a few units in its last place at most, which cannot change the
    // rounding unless the scaled value lies that close to a midpoint. Only then, and for values
    // outside [0, 1), is to_chars needed; the table's own figures never come near a midpoint.
    if (value >= 0 && value < 1) {
        constexpr std::uint32_t kMillion = 1000000;
        // In double, since an x87 value converts to an integer only slowly; rounding to double
        // adds less than one unit of the last place of double to the doubt.
        const double scaled = double(value * kMillion);
        const auto whole = static_cast<std::uint32_t>(scaled);
        const double aboveHalf = (scaled - whole) - 0.5;
        const double doubt = 16 * kMillion * std::numeric_limits<double>::epsilon();
        if (aboveHalf > doubt || aboveHalf < -doubt) {
            std::uint32_t rest = whole + (aboveHalf > 0 ? 1 : 0);
            // Written in place: copying a local buffer in was the hottest instruction of the table.
            const std::size_t at = line.size();
            line.resize(at + 8);
            char *digits = line.data() + at;
            digits[0] = char('0' + rest / kMillion);
            digits[1] = decimalSeparator;
            rest %= kMillion;
            // Three independent pairs of digits rather than one long chain of divisions by ten.
            const std::uint32_t pairs[3] = {rest / 10000, rest / 100 % 100, rest % 100};
            for (int i = 0; i < 3; ++i) {
                digits[2 + 2 * i] = char('0' + pairs[i] / 10);
                digits[3 + 2 * i] = char('0' + pairs[i] % 10);
            }
            return;
        }
    }
    appendWithToChars(line, value, decimalSeparator);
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

std::string tableText(char decimalSeparator)
{
    std::string text;
    text.reserve(128 + kRowCount * (kRowLineLength + 1));
    for (std::string_view header : TableHeaderLines) {
        text.append(header);
        text.push_back('\n');
    }
    ComputeSharedBirthdayRows([&](const TSharedBirthdayRow &row) {
        appendRow(text, row, decimalSeparator);
        text.push_back('\n');
    });
    return text;
}

} // namespace birthday
