#include "report.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using calculator::Question;
using calculator::Table;

namespace {

// "1 day" or "W days".
std::string days(unsigned long count)
{
    return std::to_string(count) + (count == 1 ? " day" : " days");
}

std::string sharing(const calculator::Request &request)
{
    const std::string k = std::to_string(request.atLeast);
    switch (request.question) {
    case Question::Any:
        if (request.within > 0)
            return "two of n people have birthdays at most " + days(request.within) + " apart";
        return "at least " + k + " of n people share a birthday";
    case Question::Given: {
        const std::string someone = request.atLeast == 2
            ? "someone among n people has"
            : "at least " + std::to_string(request.atLeast - 1) + " of n people have";
        if (request.within > 0)
            return someone + " a birthday at most " + days(request.within) +
                " from that of one given person outside the group";
        return someone + " the birthday of one given person outside the group";
    }
    case Question::Everyone:
        return "every one of n people shares a birthday with someone else in the group";
    case Question::Pairs:
        break;
    }
    return {};
}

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

std::string jsonString(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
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

std::string asText(const Table &table, const std::string &title)
{
    std::vector<std::size_t> widths;
    for (const std::string &name : table.header)
        widths.push_back(name.size());
    for (const auto &row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c] ? row[c]->size() : 3);
    }
    const auto line = [&](const std::vector<std::optional<std::string>> &cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string cell = cells[c] ? *cells[c] : "n/a";
            if (c > 0)
                text += "   ";
            // The first column to the left, as in a list; the figures to the right.
            if (c == 0)
                text += cell + std::string(widths[c] - cell.size(), ' ');
            else
                text += std::string(widths[c] - cell.size(), ' ') + cell;
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text + '\n';
    };
    // The title in lines of at most 79 characters, broken between words.
    std::string text;
    std::size_t lineStart = 0;
    std::size_t lastBreak = std::string::npos;
    for (std::size_t i = 0; i <= title.size(); ++i) {
        if (i == title.size() || title[i] == ' ') {
            if (i - lineStart > 79 && lastBreak != std::string::npos) {
                text += title.substr(lineStart, lastBreak - lineStart) + '\n';
                lineStart = lastBreak + 1;
            }
            lastBreak = i;
        }
    }
    text += title.substr(lineStart) + "\n\n";
    text += line({table.header.begin(), table.header.end()});
    for (const auto &row : table.rows)
        text += line(row);
    return text;
}

std::string asCsv(const Table &table)
{
    std::string text;
    const auto line = [&](const std::vector<std::optional<std::string>> &cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c ? "," : "") + csvField(cells[c].value_or(""));
        text += "\r\n";
    };
    line({table.header.begin(), table.header.end()});
    for (const auto &row : table.rows)
        line(row);
    return text;
}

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
    if (request.target)
        text += "  \"target\": " + jsonString(settings.targetText) + ",\n";
    else
        text += "  \"people\": " +
            jsonString(request.firstPeople.toString() + ".." + request.lastPeople.toString()) +
            ",\n  \"digits\": " + std::to_string(request.digits) +
            ",\n  \"exact\": " + (request.exact ? "true" : "false") +
            ",\n  \"approximations\": " + (request.approximations ? "true" : "false") + ",\n";
    if (settings.simulatedRooms)
        text += "  \"simulate\": " + std::to_string(*settings.simulatedRooms) +
            ",\n  \"seed\": " + std::to_string(settings.seed.value_or(0)) + ",\n";
    return text;
}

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
    text += table.rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

} // namespace

std::string report(const Settings &settings, const Table &table, char separator)
{
    switch (settings.format) {
    case Format::Text:
        return asText(table, caption(settings, separator));
    case Format::Csv:
        return asCsv(table);
    case Format::Json:
        return asJson(table, settings);
    }
    return {};
}

char pointFor(const Settings &settings, char separator)
{
    return settings.format == Format::Text ? separator : '.';
}

std::string caption(const Settings &settings, char separator)
{
    if (settings.simulatedRooms) {
        Settings exact = settings;
        exact.simulatedRooms.reset();
        return caption(exact, separator) + ", and beside each year " +
            std::to_string(*settings.simulatedRooms) + " simulated rooms of each size (seed " +
            std::to_string(settings.seed.value_or(0)) + ")";
    }
    const calculator::Request &request = settings.request;
    if (request.question == Question::Pairs) {
        const std::string what =
            request.atLeast == 2 ? "pairs" : "groups of " + std::to_string(request.atLeast);
        return "Expected number of " + what + " among n people " +
            (request.within > 0 ? "whose birthdays are at most " + days(request.within) + " apart"
                                : "who share a birthday");
    }
    if (request.target) {
        std::string target = settings.targetText;
        std::replace(target.begin(), target.end(), '.', separator);
        return "Smallest n for which the probability that " + sharing(request) + " is at least " +
            target;
    }
    return "Probability that " + sharing(request);
}
