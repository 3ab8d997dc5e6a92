/*
 * Turns a computed table and the settings behind it into the output: an aligned table under a
 * wrapped title, CSV, or a JSON object. report() picks the form. On the text path, caption()
 * builds the title by wrapping shorter captions in longer ones, and asText() then translates
 * headings, rewrites times as durations and pads the columns. CSV and JSON take header names and
 * cells straight from the table, untranslated and with their points unchanged, so a separator
 * matters to text alone. Nothing is kept between calls; what must change on the way is changed in
 * local copies of the table's rows or of the settings.
 */
#include "report.h"

#include "catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace options {

using birthday::filled;
using birthday::translated;
using birthday::translatedPlural;
using calculator::Question;
using calculator::Table;

namespace {

// Builds the clause that caption() and daysCaption() set into a longer sentence, so it has no
// capital and no full stop. The letter n stays in the wording as the name of the group size; only
// the distance and the count are filled in.
std::string sharing(const calculator::Request &request)
{
    // TRANSLATORS: the clauses that follow "Probability that %1" and "the probability that %1":
    // they may carry the word that joins them on, as "dass", "qu'" or "que".
    const std::string k = std::to_string(request.atLeast);
    const std::string w = std::to_string(request.within);
    const unsigned long long within = request.within;
    // In the cases that follow, within > 0 selects a wording with a distance in days, and within
    // == 0 one about the same birthday. The plural form follows the number of days, so 1 gives "at
    // most 1 day" and 2 gives "at most 2 days".
    switch (request.question) {
    case Question::Any:
        if (request.within > 0)
            return filled(translatedPlural("two of n people have birthdays at most %1 day apart",
                                           "two of n people have birthdays at most %1 days apart",
                                           within),
                          {w});
        return filled(translated("at least %1 of n people share a birthday"), {k});
    case Question::Given: {
        // The given person stands outside the group but counts towards atLeast, so one fewer is
        // sought among the n people: atLeast 3 reads "at least 2 of n people".
        const std::string others = std::to_string(request.atLeast - 1);
        if (request.atLeast == 2 && request.within > 0)
            return filled(translatedPlural("someone among n people has a birthday at most %1 day "
                                           "from that of one given person outside the group",
                                           "someone among n people has a birthday at most %1 "
                                           "days from that of one given person outside the group",
                                           within),
                          {w});
        if (request.atLeast == 2)
            return translated(
                "someone among n people has the birthday of one given person outside the group");
        // The placeholders are numbered, not positional: the days are %1 although %2 comes first
        // in the sentence. With atLeast 3 and within 1 the values {1, 2} give "at least 2 of n
        // people have a birthday at most 1 day from that of one given person outside the group". A
        // translation may reorder them, but the list must keep this order.
        if (request.within > 0)
            return filled(translatedPlural("at least %2 of n people have a birthday at most %1 day "
                                           "from that of one given person outside the group",
                                           "at least %2 of n people have a birthday at most %1 "
                                           "days from that of one given person outside the group",
                                           within),
                          {w, others});
        return filled(translated("at least %1 of n people have the birthday of one given person "
                                 "outside the group"),
                      {others});
    }
    case Question::Everyone:
        return translated("every one of n people shares a birthday with someone else in the group");
    case Question::Pairs:
    case Question::First:
        break;
    }
    // Pairs and First have no clause of this kind and give an empty string. caption() words both
    // of them separately before it gets to its own calls of this function.
    return {};
}

// Quotes a field only where CSV needs it: when it holds a comma, a quote or a line break. Quotes
// inside are doubled, so a"b becomes "a""b", and a plain figure stays bare.
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Returns text as a JSON string with its surrounding quotes. Quotes, backslashes and control
// characters are escaped; other bytes pass through, so UTF-8 input stays UTF-8.
std::string jsonString(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a non-ASCII character are negative. The cast to
        // std::uint8_t in the next test keeps them from comparing below 0x20 and being escaped as
        // control characters.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (std::uint8_t(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[std::uint8_t(c) >> 4];
            quoted += hex[std::uint8_t(c) & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Returns the characters text takes on a terminal, one for each character of its UTF-8.
std::size_t columns(const std::string &text)
{
    // Counts each byte that is not a UTF-8 continuation byte (binary 10xxxxxx), so "µs", three
    // bytes long, counts as 2. Padding by size() would shift the columns of a translated table.
    return std::size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Returns a figure as written with '.', its point made separator.
std::string pointed(std::string figure, char separator)
{
    // Replaces each '.' in the string, so it is meant for a single figure, with a unit at most:
    // "2.5/s" with ',' becomes "2,5/s". Text without a point comes back unchanged.
    std::replace(figure.begin(), figure.end(), '.', separator);
    return figure;
}

} // namespace

// Maps a header name of the table to the title a reader sees. Fixed names are translated whole,
// names with a known ending are translated around the year they begin with, and others, such as a
// year's own name, are returned as they are. The first column is titled "people" unless it is
// named "model".
std::string columnTitle(const std::string &name, std::size_t column)
{
    // A target table's second column holds group sizes too.
    if (column == 0 || (column == 1 && name == "people"))
        return name == "model" ? translated("model") : translated("people");
    // The columns of a table of days, which no year's name can be.
    if (name == "days")
        return translated("days");
    if (name == "bits")
        return translated("bits");
    if (name == "length")
        return translated("length");
    if (name == "seconds")
        return translated("time");
    // TRANSLATORS: %1 names the year, or the year and an approximation: "365 ~DM error".
    static const std::pair<std::string_view, const char *> kinds[] = {
        {" standard error", birthday::translatable("%1 standard error")},
        {" error", birthday::translatable("%1 error")},
        {" mean", birthday::translatable("%1 mean")},
        {" share", birthday::translatable("%1 share")},
        {" low", birthday::translatable("%1 low")},
        {" high", birthday::translatable("%1 high")},
    };
    // The first ending that fits wins, so " standard error" has to stand before " error": "365
    // standard error" ends with both, and the shorter one would leave "365 standard" as the year.
    // What precedes the ending goes into %1 untranslated.
    for (const auto &[suffix, pattern] : kinds) {
        if (name.ends_with(suffix))
            return filled(translated(pattern), {name.substr(0, name.size() - suffix.size())});
    }
    return name;
}

namespace {

// Returns a time for people to read: below a minute in seconds or their parts, to three
// figures ("23.4 s", "230 ms"); below 10000 years in its two largest units, the smaller to the
// nearest ("3 days 4 hours"), a year being 365.25 days; beyond, in years.
std::string durationText(double seconds, char separator)
{
    char text[64];
    // Infinite, NaN and negative times end here, before the conversions to unsigned integers
    // further down, which could not represent them.
    if (!std::isfinite(seconds) || seconds < 0)
        return translated("n/a");
    if (seconds < 60) {
        static const std::pair<double, const char *> parts[] = {
            {1, "s"}, {1e-3, "ms"}, {1e-6, "\u00b5s"}, {1e-9, "ns"}};
        // The sizes run from large to small and the first one that fits is used: 0.23 fails 1 but
        // passes 1e-3, giving "230 ms". The last size accepts whatever is left, zero included ("0
        // ns"), so a time below a minute is always returned from this loop.
        for (const auto &[size, symbol] : parts) {
            if (seconds >= size || size == 1e-9) {
                std::snprintf(text, sizeof text, "%.3g", seconds / size);
                return pointed(text, separator) + " " + symbol;
            }
        }
    }
    // The callers choose the pattern by n first, since languages differ in which numbers take
    // which form; only then is the number put in.
    const auto count = [](const char *pattern, std::uint64_t n) {
        return filled(pattern, {std::to_string(n)});
    };
    const auto wholeSeconds = [&](std::uint64_t n) {
        return count(translatedPlural("%1 second", "%1 seconds", n), n);
    };
    const auto minutes = [&](std::uint64_t n) {
        return count(translatedPlural("%1 minute", "%1 minutes", n), n);
    };
    const auto hours = [&](std::uint64_t n) {
        return count(translatedPlural("%1 hour", "%1 hours", n), n);
    };
    const auto days = [&](std::uint64_t n) {
        return count(translatedPlural("%1 day", "%1 days", n), n);
    };
    const auto years = [&](std::uint64_t n) {
        return count(translatedPlural("%1 year", "%1 years", n), n);
    };
    // Joins the two units, or drops the smaller one when nothing is left for it, so 7200 seconds
    // read "2 hours" and not "2 hours 0 minutes".
    const auto two = [](const std::string &large, std::uint64_t rest, const std::string &small) {
        return rest == 0 ? large : filled(translated("%1 %2"), {large, small});
    };
    constexpr double kYear = 365.25 * 86400;
    if (seconds < 3600) {
        // The time is rounded to the smaller unit before it is split, here and in the branches
        // below, so the remainder never reaches a full larger unit: 119.6 seconds round to 120 and
        // read "2 minutes", not "1 minute 60 seconds".
        const auto total = std::uint64_t(std::llround(seconds));
        return two(minutes(total / 60), total % 60, wholeSeconds(total % 60));
    }
    if (seconds < 86400) {
        const auto total = std::uint64_t(std::llround(seconds / 60));
        return two(hours(total / 60), total % 60, minutes(total % 60));
    }
    if (seconds < kYear) {
        // 273600 seconds are 76 hours: 76 / 24 is 3 and 76 % 24 is 4, hence "3 days 4 hours".
        const auto total = std::uint64_t(std::llround(seconds / 3600));
        return two(days(total / 24), total % 24, hours(total % 24));
    }
    if (seconds < 1e4 * kYear) {
        const auto total = std::uint64_t(std::llround(seconds / 86400));
        // A year is not a whole number of days, so / and % on integers cannot split the total. 800
        // days hold 2 whole years; these take 730.5 days, rounded to 731, which leaves 69: "2
        // years 69 days". The total is a whole number no smaller than whole * 365.25, so it is no
        // smaller than that product rounded either, and the unsigned subtraction cannot wrap.
        const auto whole = std::uint64_t(double(total) / 365.25);
        const auto rest = total - std::uint64_t(std::llround(double(whole) * 365.25));
        return two(years(whole), rest, days(rest));
    }
    const double many = seconds / kYear;
    if (many < 1e6)
        return years(std::uint64_t(std::llround(many)));
    // From a million years on, the count is written as a power of ten: 2.5e9 years have exponent 9
    // and read "2.50 × 10^9 years". The plural form is asked for with a fixed 2, as there is no
    // plain whole number to choose it by.
    const int exponent = int(std::floor(std::log10(many)));
    std::snprintf(text, sizeof text, "%.2f", many / std::pow(10.0, exponent));
    return filled(translatedPlural("%1 year", "%1 years", 2),
                  {pointed(text, separator) + " \u00d7 10^" + std::to_string(exponent)});
}

// Lays the table out in two passes: the cells are first brought to their final wording, then
// measured, then printed. The order matters, because a translated title or a duration can be wider
// or narrower than the text it replaces.
std::string asText(const Table &table, const std::string &title, char separator)
{
    std::vector<std::optional<std::string>> header;
    for (std::size_t c = 0; c < table.header.size(); ++c)
        header.push_back(columnTitle(table.header[c], c));
    const std::string notAvailable = translated("n/a");
    // Times are read as durations; the rows of means that end a table of the first match are
    // named in the reader's words.
    std::vector<std::vector<std::optional<std::string>>> rows = table.rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto &row = rows[r];
        // Read before the label in row[0] is translated further down; afterwards the comparison
        // would fail in languages other than English.
        const bool meanTime = row.at(0) == "mean seconds";
        for (std::size_t c = 0; c < row.size(); ++c) {
            // There may be fewer roles than columns; a column without a role is not treated as a
            // time.
            const bool time = c < table.roles.size() && table.roles[c].kind == Table::Kind::Seconds;
            // The duration is made from the number in table.figures, not from the cell's text, so
            // the figures must have the shape of the rows; at() throws where they do not. An empty
            // cell stays empty and is shown as not available. In a row of mean times, column 0 is
            // the label and is left alone.
            if (row[c] && (time || (meanTime && c > 0)))
                row[c] = durationText(table.figures.at(r).at(c), separator);
        }
        if (row[0] == "mean")
            row[0] = translated("mean");
        else if (meanTime)
            row[0] = translated("mean time");
    }
    const auto cellText = [&](const std::optional<std::string> &cell) {
        return cell ? *cell : notAvailable;
    };
    std::vector<std::size_t> widths;
    for (const auto &name : header)
        widths.push_back(columns(*name));
    // The widths are indexed by the header's columns, so a row must not have more cells than the
    // header.
    for (const auto &row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], columns(cellText(row[c])));
    }
    const auto line = [&](const std::vector<std::optional<std::string>> &cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string cell = cellText(cells[c]);
            // The subtraction is unsigned: each line printed must have gone into the widths above,
            // or the padding would wrap to a huge length.
            const std::string padding(widths[c] - columns(cell), ' ');
            if (c > 0)
                text += "   ";
            // The first column to the left, as in a list; the figures to the right.
            text += c == 0 ? cell + padding : padding + cell;
        }
        // Removes the padding left at the end when the last cell is the left-aligned first column
        // or is empty.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text + '\n';
    };
    // The title in lines of at most 79 characters, broken between words.
    std::string text;
    std::size_t lineStart = 0;
    std::size_t lastBreak = std::string::npos;
    // The end of the title counts as a space, so that the last word is measured too. A line is
    // broken one word late: with spaces at 75 and 82, the stretch up to 75 fits, the one up to 82
    // does not, so the text is cut at 75 and the next line starts at 76. A single word longer than
    // 79 characters is left whole.
    for (std::size_t i = 0; i <= title.size(); ++i) {
        if (i == title.size() || title[i] == ' ') {
            if (columns(title.substr(lineStart, i - lineStart)) > 79 &&
                lastBreak != std::string::npos) {
                text += title.substr(lineStart, lastBreak - lineStart) + '\n';
                lineStart = lastBreak + 1;
            }
            lastBreak = i;
        }
    }
    // The loop writes a line only when it breaks one, so the last line, or a title that fits on
    // one, is added here.
    text += title.substr(lineStart) + "\n\n";
    text += line(header);
    for (const auto &row : rows)
        text += line(row);
    return text;
}

// Writes the header and the rows with the CRLF line ends usual in CSV. A cell without a value
// becomes an empty field, where the text table shows a note and JSON has null.
std::string asCsv(const Table &table)
{
    std::string text;
    const auto line = [&](const std::vector<std::optional<std::string>> &cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c ? "," : "") + csvField(cells[c].value_or(""));
        text += "\r\n";
    };
    // The names are copied into optional cells so that the same function writes the header and the
    // rows.
    line({table.header.begin(), table.header.end()});
    for (const auto &row : table.rows)
        line(row);
    return text;
}

// Opens the JSON object and leaves it open: each member ends with a comma, so the caller has to
// add at least one more member and the closing brace. The keys are fixed and not translated, as
// programs look them up.
std::string parametersAsJson(const Settings &settings)
{
    const calculator::Request &request = settings.request;
    std::string text =
        "{\n  \"question\": " + jsonString(std::string(questionName(request.question))) +
        ",\n  \"at_least\": " + std::to_string(request.atLeast) +
        ",\n  \"within\": " + std::to_string(request.within) + ",\n  \"models\": [";
    for (std::size_t i = 0; i < request.models.size(); ++i)
        text += (i ? ", " : "") + jsonString(request.models[i].name);
    text += "],\n";
    // One of three sets of members is written, tested in this order: a target, a target for days,
    // or a plain range of group sizes. The range is a string such as "1..60". Targets are strings
    // as well, written as the user gave them, so no digit is lost to a conversion.
    if (request.target)
        text += "  \"target\": " + jsonString(settings.targetText) + ",\n";
    else if (request.daysFor)
        text += "  \"days_for\": " + jsonString(settings.daysForText) +
            (request.alphabet ? ",\n  \"alphabet\": " + jsonString(request.alphabet->toString())
                              : std::string()) +
            ",\n  \"people\": " +
            jsonString(request.firstPeople.toString() + ".." + request.lastPeople.toString()) +
            ",\n  \"digits\": " + std::to_string(request.digits) + ",\n";
    else
        text += "  \"people\": " +
            jsonString(request.firstPeople.toString() + ".." + request.lastPeople.toString()) +
            ",\n  \"digits\": " + std::to_string(request.digits) +
            ",\n  \"exact\": " + (request.exact ? "true" : "false") +
            ",\n  \"approximations\": " + (request.approximations ? "true" : "false") + ",\n";
    if (request.rate)
        text += "  \"rate\": " + jsonString(settings.rateText) + ",\n";
    // The seed is a string while the number of rooms is a number: a seed may use all 64 bits, and
    // JSON readers that keep numbers as doubles are exact only up to 2^53.
    if (settings.simulatedRooms)
        text += "  \"simulate\": " + std::to_string(*settings.simulatedRooms) +
            ",\n  \"seed\": " + jsonString(std::to_string(settings.seed.value_or(0))) + ",\n";
    return text;
}

// Completes the object that parametersAsJson() began. Each row becomes an object keyed by the
// table's own header names, its values strings that keep the digits as computed, or null for an
// empty cell. The array is called "results" for a search for a target and "rows" otherwise.
std::string asJson(const Table &table, const Settings &settings)
{
    std::string text = parametersAsJson(settings);
    text += settings.request.target ? "  \"results\": [" : "  \"rows\": [";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        text += r ? ",\n    {" : "\n    {";
        const auto &row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += (c ? ", " : "") + jsonString(table.header[c]) + ": " +
                (row[c] ? jsonString(*row[c]) : "null");
        }
        text += "}";
    }
    // An empty table closes its bracket at once, giving [], while rows put the bracket on a line
    // of its own.
    text += table.rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

// The caption of a table of when the event first comes, or of its quantile.
std::string firstCaption(const Settings &settings, char separator)
{
    const calculator::Request &request = settings.request;
    const std::string k = std::to_string(request.atLeast);
    const std::string w = std::to_string(request.within);
    if (request.target) {
        const std::string target = pointed(settings.targetText, separator);
        // A distance is tested before the group size, and its wording speaks of two birthdays.
        // Without one, an atLeast of 3 and a target of 0.5 read "a day has held 3 people by person
        // n with a probability of at least 0.5".
        if (request.within > 0)
            return filled(translatedPlural("Smallest n for which two birthdays at most %1 day "
                                           "apart have come by person n with a probability of "
                                           "at least %2",
                                           "Smallest n for which two birthdays at most %1 days "
                                           "apart have come by person n with a probability of "
                                           "at least %2",
                                           request.within),
                          {w, target});
        if (request.atLeast > 2)
            return filled(translated("Smallest n for which a day has held %1 people by person n "
                                     "with a probability of at least %2"),
                          {k, target});
        return filled(translated("Smallest n for which the first shared birthday has come by "
                                 "person n with a probability of at least %1"),
                      {target});
    }
    // Without a target the table gives a probability for each n and ends in rows of means, which
    // is why these captions mention the mean.
    if (request.within > 0)
        return filled(translatedPlural("Probability that two birthdays first lie at most %1 day "
                                       "apart with person n, and the mean n",
                                       "Probability that two birthdays first lie at most %1 days "
                                       "apart with person n, and the mean n",
                                       request.within),
                      {w});
    if (request.atLeast > 2)
        return filled(translated("Probability that a day first holds %1 people with person n, "
                                 "and the mean n"),
                      {k});
    return translated("Probability that the first shared birthday comes with person n, and the "
                      "mean n");
}

// The caption of a table of days: what stays at most the target.
std::string daysCaption(const Settings &settings, char separator)
{
    const calculator::Request &request = settings.request;
    const std::string target = pointed(settings.daysForText, separator);
    // Pairs asks for an expected number, not a probability, so it cannot use the clause from
    // sharing(). In both forms the target is an upper bound: the more equally likely days there
    // are, the rarer a match becomes.
    if (request.question != Question::Pairs)
        return filled(translated("Smallest number of equally likely days for which the "
                                 "probability that %1 is at most %2"),
                      {sharing(request), target});
    const std::string k = std::to_string(request.atLeast);
    // The days are %1 because the plural form depends on them, though the group size %2 comes
    // first in the sentence. A distance of 1, groups of 2 and a target of 0.5 give "groups of 2
    // among n people whose birthdays are at most 1 day apart is at most 0.5".
    if (request.within > 0)
        return filled(translatedPlural("Smallest number of equally likely days for which the "
                                       "expected number of groups of %2 among n people whose "
                                       "birthdays are at most %1 day apart is at most %3",
                                       "Smallest number of equally likely days for which the "
                                       "expected number of groups of %2 among n people whose "
                                       "birthdays are at most %1 days apart is at most %3",
                                       request.within),
                      {std::to_string(request.within), k, target});
    return filled(translated("Smallest number of equally likely days for which the expected "
                             "number of groups of %1 among n people who share a birthday is at "
                             "most %2"),
                  {k, target});
}

} // namespace

std::string report(const Settings &settings, const Table &table, char separator)
{
    switch (settings.format) {
    case Format::Text:
        return asText(table, caption(settings, separator), separator);
    case Format::Csv:
        return asCsv(table);
    case Format::Json:
        return asJson(table, settings);
    }
    // Reached only if format holds none of the listed values.
    return {};
}

// Gives the decimal point that suits the chosen format: the reader's separator in text, but '.' in
// CSV, where a comma would force quotes around each such figure, and in JSON.
char pointFor(const Settings &settings, char separator)
{
    return settings.format == Format::Text ? separator : '.';
}

// Builds the title from the inside out. A rate and a simulation each add a tail to the caption of
// the same settings without them; what remains is worded by the question. With both given, the
// simulated rooms are named before the time.
std::string caption(const Settings &settings, char separator)
{
    if (settings.request.rate) {
        // The settings are const, so the field is cleared in a copy. Clearing it is what ends the
        // recursion: the inner call no longer enters this branch.
        Settings untimed = settings;
        untimed.request.rate.reset();
        return filled(translated("%1, and the time n people take at %2"),
                      {caption(untimed, separator), pointed(settings.rateText, separator)});
    }
    if (settings.simulatedRooms) {
        Settings exact = settings;
        exact.simulatedRooms.reset();
        return filled(translated("%1, and beside each year %2 simulated rooms of each size (seed "
                                 "%3)"),
                      {caption(exact, separator), std::to_string(*settings.simulatedRooms),
                       std::to_string(settings.seed.value_or(0))});
    }
    const calculator::Request &request = settings.request;
    // Tested before the question, because daysCaption() words Pairs in its own way and would
    // otherwise not be reached for it.
    if (request.daysFor)
        return daysCaption(settings, separator);
    if (request.question == Question::Pairs) {
        const std::string w = std::to_string(request.within);
        // Groups of two are called pairs; larger ones are named by their size, as "groups of 3".
        // Either wording comes with and without a distance.
        if (request.atLeast == 2 && request.within > 0)
            return filled(translatedPlural("Expected number of pairs among n people whose "
                                           "birthdays are at most %1 day apart",
                                           "Expected number of pairs among n people whose "
                                           "birthdays are at most %1 days apart",
                                           request.within),
                          {w});
        if (request.atLeast == 2)
            return translated("Expected number of pairs among n people who share a birthday");
        if (request.within > 0)
            return filled(translatedPlural("Expected number of groups of %2 among n people whose "
                                           "birthdays are at most %1 day apart",
                                           "Expected number of groups of %2 among n people whose "
                                           "birthdays are at most %1 days apart",
                                           request.within),
                          {w, std::to_string(request.atLeast)});
        return filled(translated("Expected number of groups of %1 among n people who share a "
                                 "birthday"),
                      {std::to_string(request.atLeast)});
    }
    // Comes before the general test for a target, since firstCaption() has target wordings of its
    // own and sharing() has no clause for this question.
    if (request.question == Question::First)
        return firstCaption(settings, separator);
    if (request.target) {
        const std::string target = pointed(settings.targetText, separator);
        return filled(translated("Smallest n for which the probability that %1 is at least %2"),
                      {sharing(request), target});
    }
    // For Any with atLeast 2 and no distance this reads "Probability that at least 2 of n people
    // share a birthday".
    return filled(translated("Probability that %1"), {sharing(request)});
}

} // namespace options
