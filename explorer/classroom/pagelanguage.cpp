/*
 * Picks the page's language from an Accept-Language header in one pass. pageLanguage() cuts the
 * list at its commas, has weightOf() read each entry's weight, and keeps the best entry so far in
 * best and bestWeight; "en" stands until an entry beats it.
 */
#include "pagelanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace classroom {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Returns the weight of a "q=0.8" parameter, 1 where none is given, -1 where it is malformed.
double weightOf(std::string_view parameters)
{
    for (std::string_view rest = parameters; !rest.empty();) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view parameter = trimmed(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Parameters other than q are passed over, and the first q decides.
        if (parameter.size() < 3 || (parameter[0] != 'q' && parameter[0] != 'Q') ||
            parameter[1] != '=')
            continue;
        const std::string_view value = parameter.substr(2);
        if (value.empty() || value.size() > 5 || (value[0] != '0' && value[0] != '1'))
            return -1;
        double weight = value[0] - '0';
        if (value.size() > 1) {
            if (value[1] != '.')
                return -1;
            double place = 0.1;
            // For "0.85" this adds 8 * 0.1, then 5 * 0.01.
            for (const char c : value.substr(2)) {
                if (c < '0' || c > '9')
                    return -1;
                weight += (c - '0') * place;
                place /= 10;
            }
        }
        return weight > 1 ? -1 : weight;
    }
    return 1;
}

} // namespace

std::string pageLanguage(std::string_view acceptLanguage)
{
    std::string best = "en";
    double bestWeight = 0;
    for (std::string_view rest = acceptLanguage; !rest.empty();) {
        const std::size_t end = std::min(rest.find(','), rest.size());
        const std::string_view entry = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t semicolon = std::min(entry.find(';'), entry.size());
        const std::string_view tag = trimmed(entry.substr(0, semicolon));
        const double weight = weightOf(entry.substr(std::min(semicolon + 1, entry.size())));
        // The weight must exceed bestWeight, which starts at 0, so "q=0", a malformed weight of -1
        // and a later entry of equal weight all drop out. "*" is too short to be a tag.
        if (tag.size() < 2 || weight <= bestWeight)
            continue;
        std::string language;
        for (const char c : tag.substr(0, 2))
            language += char(std::tolower(static_cast<unsigned char>(c)));
        // "fr-CH" counts as "fr", but a three-letter tag such as "fra" does not.
        if (tag.size() > 2 && tag[2] != '-' && tag[2] != '_')
            continue;
        // A language outside the four leaves bestWeight alone: in "es;q=0.5, it, de;q=0.8", "it"
        // changes nothing and "de" then beats "es".
        if (language == "de" || language == "fr" || language == "es" || language == "en") {
            best = language;
            bestWeight = weight;
        }
    }
    return best;
}

} // namespace classroom
