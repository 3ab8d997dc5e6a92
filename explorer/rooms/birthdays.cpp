#include "birthdays.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <variant>

namespace explorer {

namespace {

using simulation::monthLength;
using simulation::monthNamed;

// Also takes off the '\r' of Windows line ends, since readBirthdays cuts at '\n' alone.
std::string_view trimmed(std::string_view text)
{
    // isspace is undefined for negative values, which the bytes of UTF-8 letters are where char is
    // signed; hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<int> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    // At most four characters, so that the value fits an int: "2024" and "0003" pass, "02024" does
    // not.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "3rd" yields 3 but stops at 'r', so it is
    // refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Keeps empty parts, so a part's place is its column: "a,,b" gives three parts, and an empty text
// gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::string lower(std::string_view text)
{
    std::string result(text);
    // Works byte by byte; the lambda takes unsigned char because tolower, too, is undefined for
    // negative values.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

// Returns the date, or why there is none.
std::variant<Date, BadLine> checked(std::optional<int> month, std::optional<int> day,
                                    std::optional<int> year = std::nullopt)
{
    // The month goes first, since monthLength may be asked only about 1 to 12. An unreadable month
    // and one out of range give the same fault.
    if (!month || *month < 1 || *month > 12)
        return BadLine {0, {}, BadLine::Fault::NoMonth};
    // A day that could not be read is reported as day 0.
    if (!day || *day < 1 || *day > monthLength(*month))
        return BadLine {0, {}, BadLine::Fault::NoSuchDay, *month, day.value_or(0)};
    // A date written with its year is a date of that year: February 29 only in a leap year.
    const bool leap = year && (*year % 4 == 0 && (*year % 100 != 0 || *year % 400 == 0));
    // Without a year February 29 passes. With one, 2000 passes as a multiple of 400, while 1900, a
    // multiple of 100 but not of 400, does not.
    if (year && *month == 2 && *day == 29 && !leap)
        return BadLine {0, {}, BadLine::Fault::NoLeapDay, 2, 29, *year};
    return Date {*month, *day};
}

// How the lines of a CSV file are read: the separator, and the columns of the date.
struct Columns
{
    char separator = ',';
    // Month and day stay unset until a header names them; dateIn then falls back to the first two
    // columns.
    std::optional<std::size_t> month;
    std::optional<std::size_t> day;
    std::optional<std::size_t> date; // a column of whole dates
};

// Returns word without the point that ends an abbreviation or, in German, a day: "Dez.", "4.".
std::string_view withoutPoint(std::string_view word)
{
    return word.size() > 1 && word.back() == '.' ? word.substr(0, word.size() - 1) : word;
}

// Returns the month that word names, in English or in one of monthNames, in any case.
std::optional<int> monthOf(std::string_view word, const std::vector<MonthName> &monthNames)
{
    if (const auto month = monthNamed(word))
        return month;
    for (const MonthName &name : monthNames) {
        // dateOf has already taken the point off word, so it comes off the name too: a typed
        // "juil." and a listed "juil." meet as "juil". An empty word is kept from matching an
        // empty name.
        if (!word.empty() && lower(word) == lower(withoutPoint(name.name)))
            return name.month;
    }
    return std::nullopt;
}

// A date written in one field: 2024-03-03, 03-03, 3/5, 3/5/2024, March 3 or 3 March.
std::variant<Date, BadLine> dateOf(std::string_view line, SlashOrder slashes,
                                   const std::vector<MonthName> &monthNames)
{
    // A dash decides the form before slashes and words are tried, so a line with both is judged as
    // a dashed date.
    if (line.find('-') != std::string_view::npos) {
        const auto parts = split(line, '-');
        // Only a first part of four characters is a year: "24-03-03" ends as NotDashed.
        if (parts.size() == 3 && trimmed(parts[0]).size() == 4 && wholeNumber(parts[0]))
            return checked(wholeNumber(parts[1]), wholeNumber(parts[2]), wholeNumber(parts[0]));
        // Dashes without a year are month first, whatever slashes says.
        if (parts.size() == 2)
            return checked(wholeNumber(parts[0]), wholeNumber(parts[1]));
        return BadLine {0, {}, BadLine::Fault::NotDashed};
    }
    if (line.find('/') != std::string_view::npos) {
        const auto parts = split(line, '/');
        // m is the month's place and 1 - m the day's: with the day first, 3/5 has m = 1, so month
        // 5 and day 3.
        const std::size_t m = slashes == SlashOrder::MonthFirst ? 0 : 1;
        if (parts.size() == 2)
            return checked(wholeNumber(parts[m]), wholeNumber(parts[1 - m]));
        // The year may be short, as in 2/29/24: it serves only the leap year test.
        if (parts.size() == 3 && wholeNumber(parts[2]))
            return checked(wholeNumber(parts[m]), wholeNumber(parts[1 - m]), wholeNumber(parts[2]));
        return BadLine {0, {}, BadLine::Fault::NotSlashed};
    }
    // "March 3", "Mar 3", "3 March", or in the user's language "4. Juli", "4 de julio".
    std::vector<std::string_view> words;
    for (std::string_view rest = line; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        const std::string_view word = withoutPoint(rest.substr(0, end));
        // A run of blanks gives empty words, dropped here along with "de": "4 de julio" leaves "4"
        // and "julio".
        if (!word.empty() && lower(word) != "de")
            words.push_back(word);
        // For the last word end is the size of rest, so end + 1 would pass its end; min prevents
        // that.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (words.size() == 2) {
        if (const auto month = monthOf(words[0], monthNames))
            return checked(month, wholeNumber(words[1]));
        if (const auto month = monthOf(words[1], monthNames))
            return checked(month, wholeNumber(words[0]));
    }
    return BadLine {0, {}, BadLine::Fault::NotADate};
}

std::variant<Date, BadLine> dateIn(std::string_view line, const Columns &columns,
                                   SlashOrder slashes, const std::vector<MonthName> &monthNames)
{
    // A line without the separator is read as one date even under a header, so both kinds may be
    // mixed.
    if (line.find(columns.separator) != std::string_view::npos) {
        const auto fields = split(line, columns.separator);
        if (columns.date) {
            if (*columns.date >= fields.size())
                return BadLine {0, {}, BadLine::Fault::TooFewColumns};
            return dateOf(trimmed(fields[*columns.date]), slashes, monthNames);
        }
        const std::size_t m = columns.month.value_or(0);
        const std::size_t d = columns.day.value_or(1);
        // Checks the larger place, which covers both fields before they are indexed.
        if (std::max(m, d) >= fields.size())
            return BadLine {0, {}, BadLine::Fault::TooFewColumns};
        return checked(wholeNumber(fields[m]), wholeNumber(fields[d]));
    }
    return dateOf(line, slashes, monthNames);
}

} // namespace

EnteredRoom readBirthdays(std::string_view text, SlashOrder slashes,
                          const std::vector<MonthName> &monthNames)
{
    EnteredRoom room;
    Columns columns;
    bool headed = false;
    // Semicolons separate the columns where the first line holds one and no comma, as
    // spreadsheets write CSV where the comma is the decimal separator.
    {
        const std::string_view first = text.substr(0, text.find('\n'));
        if (first.find(';') != std::string_view::npos && first.find(',') == std::string_view::npos)
            columns.separator = ';';
    }
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so that a BadLine's number is the line's place
        // in the text.
        ++number;
        if (line.empty())
            continue;
        // A CSV header names the columns to read.
        if (line.find(columns.separator) != std::string_view::npos && !headed &&
            room.birthdays.empty() && room.bad.empty()) {
            // One try only, at the first line with a separator, and only while no earlier line was
            // read. If it names no usable columns, it is read below as data.
            headed = true;
            const auto fields = split(line, columns.separator);
            // Worked on as a copy, so that a first line such as "3,5" leaves columns as they were.
            Columns named = columns;
            for (std::size_t c = 0; c < fields.size(); ++c) {
                std::string name = lower(trimmed(fields[c]));
                if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
                    name = name.substr(1, name.size() - 2);
                if (name == "month")
                    named.month = c;
                else if (name == "day")
                    named.day = c;
                else if (!named.date &&
                         (name == "birthday" || name == "date" || name == "born" ||
                          name == "date of birth" || name == "birth date"))
                    named.date = c;
            }
            if ((named.month && named.day) || named.date) {
                // Separate month and day columns win over a date column: under
                // "name,date,month,day" the third and fourth are read.
                if (named.month && named.day)
                    named.date.reset();
                columns = named;
                continue;
            }
        }
        auto date = dateIn(line, columns, slashes, monthNames);
        if (const auto *found = std::get_if<Date>(&date))
            room.birthdays.push_back(*found);
        else {
            BadLine bad = std::get<BadLine>(date);
            bad.line = number;
            bad.text = line.substr(0, 40);
            room.bad.push_back(std::move(bad));
        }
    }
    return room;
}

} // namespace explorer
