#include "roomyear.h"

namespace simulation {

namespace {

// The year of a weights file that the calculator has read, in the file's order, with the dates
// where it gives them: read by the calculator's own reader, so that both see the same days.
std::variant<RoomYear, NoRooms> fromCounts(std::string_view text)
{
    auto lines = calculator::readWeights(text);
    if (std::holds_alternative<calculator::WeightsError>(lines))
        return NoRooms::Weighted;
    const calculator::WeightsLines &read = std::get<calculator::WeightsLines>(lines);
    RoomYear room;
    room.year = Year::weighted(read.counts);
    for (const auto &[month, day] : read.dates)
        room.dates.push_back({month, day});
    return room;
}

} // namespace

Event eventOf(calculator::Question question)
{
    switch (question) {
    case calculator::Question::Any:
    case calculator::Question::First: // a room filled one by one stops at the event of any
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
