/*
 * Turns the calculator's model of a year into a Year that rooms draw birthdays from, with the
 * calendar dates of its days where they are known. roomYearFor chooses by the model's name: some
 * years are built from calendarDates(), others are parsed from text of counts by fromCounts, and
 * the rest must have equally likely days. Weights and dates are appended in the same order, so
 * that day i of the year falls on dates[i].
 */
#include "roomyear.h"

#include <charconv>
#include <sstream>

namespace simulation {

namespace {

// Splits at commas and trims each field. The views point into line's text, which must outlive
// them. Even an empty line gives one field, an empty one.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> found;
    while (true) {
        const std::size_t comma = line.find(',');
        std::string_view field = line.substr(0, comma);
        while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
            field.remove_prefix(1);
        while (!field.empty() &&
               (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
            field.remove_suffix(1);
        found.push_back(field);
        if (comma == std::string_view::npos)
            return found;
        line.remove_prefix(comma + 1);
    }
}

// Reads the leading digits: "12x" gives 12. Text that starts with no digit, or a number past 64
// bits, leaves 0.
std::uint64_t number(std::string_view text)
{
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The weights of a file that the calculator has read: "month,day,count" lines (after a header)
// or one count a line, in the file's order, with the dates where it gives them.
RoomYear fromCounts(std::string_view text)
{
    std::vector<std::uint64_t> weights;
    std::vector<Date> dates;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto parts = fields(line);
        if (parts.size() == 1 && parts[0].empty())
            continue;
        // Only the first line that isn't blank can be a header: "month,day,count" is skipped,
        // "1,1,4500" is data.
        const bool header = first && (parts[0].empty() || parts[0][0] < '0' || parts[0][0] > '9');
        first = false;
        if (header)
            continue;
        if (parts.size() >= 3) {
            dates.push_back({int(number(parts[0])), int(number(parts[1]))});
            weights.push_back(number(parts[2]));
        } else {
            weights.push_back(number(parts[0]));
        }
    }
    RoomYear room;
    room.year = Year::weighted(weights);
    // Dates are kept only if every line gave one; otherwise they would no longer line up with the
    // weights.
    if (dates.size() == weights.size())
        room.dates = std::move(dates);
    return room;
}

} // namespace

// Pairs leaves the switch for the last return, so every path returns an event.
Event eventOf(calculator::Question question)
{
    switch (question) {
    case calculator::Question::Any:
        return Event::Any;
    case calculator::Question::Given:
        return Event::Given;
    case calculator::Question::Everyone:
        return Event::Everyone;
    case calculator::Question::Pairs:
        break;
    }
    return Event::Pairs;
}

std::variant<RoomYear, NoRooms> roomYearFor(const calculator::Model &model,
                                            const std::string &weightsText)
{
    RoomYear room;
    if (model.name == "365") {
        room.year = Year::equallyLikely(365);
        for (const Date &date : calendarDates()) {
            if (!(date.month == 2 && date.day == 29))
                room.dates.push_back(date);
        }
        return room;
    }
    if (model.name == "quarter" || model.name == "gregorian") {
        // February 29 at 1/4 or 97/400 of any other day.
        const bool quarter = model.name == "quarter";
        std::vector<std::uint64_t> weights;
        // Whole weights keep the ratio exact: 365 * 4 + 1 = 1461 in all, or 365 * 400 + 97 =
        // 146097.
        for (const Date &date : calendarDates())
            weights.push_back(date.month == 2 && date.day == 29 ? (quarter ? 1 : 97)
                                                                : (quarter ? 4 : 400));
        room.year = Year::weighted(weights);
        room.dates = calendarDates();
        return room;
    }
    if (model.name == "us-births")
        return fromCounts(calculator::usBirthCounts());
    if (model.name == "weights")
        return fromCounts(weightsText);
    if (!model.equallyLikely())
        return NoRooms::Weighted;
    // Compared as an Integer, before the conversion below. Such a year has no dates.
    if (calculator::Integer(kMostRoomDays) < model.days)
        return NoRooms::TooManyDays;
    room.year = Year::equallyLikely(model.days.toUnsigned());
    return room;
}

} // namespace simulation
