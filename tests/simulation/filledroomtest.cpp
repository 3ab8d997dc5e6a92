// A room filled one person at a time stops at its first match, for every question: before the
// match no day (or no two days within W) holds what the question asks, at the match it does, and
// the people named are the ones who made it; a seed fills the same room again, and the people a
// room takes average what the calculator's chances say.

#include "filledroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using simulation::Event;
using simulation::FilledRoom;
using simulation::RoomQuestion;
using simulation::Year;

namespace {

// Returns whether the first people of birthdays already had the event of question.
bool happened(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
              std::size_t people, std::uint64_t days, std::uint32_t given)
{
    const std::vector<std::uint32_t> room(birthdays.begin(),
                                          birthdays.begin() + std::ptrdiff_t(people));
    const RoomQuestion asked {question.event == Event::Pairs ? Event::Any : question.event,
                              question.atLeast, question.within};
    return simulation::measure(asked, room, days, given) > 0;
}

std::uint64_t apart(std::uint32_t a, std::uint32_t b, std::uint64_t days)
{
    const std::uint64_t forward = (std::uint64_t(a) + days - b) % days;
    return std::min(forward, days - forward);
}

struct Case
{
    const char *name;
    RoomQuestion question;
    std::uint64_t days;
};

class FilledRoomStops : public testing::TestWithParam<Case>
{ };

} // namespace

TEST_P(FilledRoomStops, AtItsFirstMatchNamingThePeopleWhoMadeIt)
{
    const Case &tried = GetParam();
    const Year year = Year::equallyLikely(tried.days);
    for (std::uint64_t room = 0; room < 200; ++room) {
        FilledRoom filled(year, tried.question, 2026, room);
        while (!filled.addPerson())
            ASSERT_FALSE(filled.isFull());
        const auto &birthdays = filled.birthdays();
        const std::uint32_t given = filled.givenDay().value_or(0);
        const FilledRoom::Match &match = *filled.match();
        ASSERT_EQ(match.person + 1, birthdays.size());
        // The event happens with the last person, not before.
        EXPECT_TRUE(happened(tried.question, birthdays, birthdays.size(), tried.days, given));
        EXPECT_FALSE(happened(tried.question, birthdays, match.person, tried.days, given));
        // The people named share with the last one (or with the given person's day).
        const std::uint32_t day = birthdays[match.person];
        const std::uint32_t against = tried.question.event == Event::Given ? given : day;
        for (const std::size_t other : match.with) {
            EXPECT_LT(other, match.person);
            EXPECT_LE(apart(birthdays[other], against, tried.days), tried.question.within);
        }
        const std::size_t named = tried.question.event == Event::Everyone ? 0
            : tried.question.event == Event::Given ? tried.question.atLeast - 2
                                                   : tried.question.atLeast - 1;
        EXPECT_EQ(match.with.size(), named);
        // Adding stops there.
        EXPECT_TRUE(filled.isFull());
        EXPECT_TRUE(filled.addPerson());
        EXPECT_EQ(filled.birthdays().size(), match.person + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryQuestion, FilledRoomStops,
    testing::Values(Case {"two", {Event::Any, 2, 0}, 365}, Case {"three", {Event::Any, 3, 0}, 365},
                    Case {"within_a_week", {Event::Any, 2, 7}, 365},
                    Case {"within_more_than_half", {Event::Any, 2, 3}, 6},
                    Case {"given", {Event::Given, 2, 0}, 365},
                    Case {"given_three_within_a_day", {Event::Given, 3, 1}, 365},
                    Case {"everyone", {Event::Everyone, 2, 0}, 30},
                    Case {"pairs_of_three", {Event::Pairs, 3, 0}, 50},
                    Case {"one_day", {Event::Any, 2, 0}, 1}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(FilledRoom, RepeatsForASeedAndTakesAsManyPeopleAsTheChancesSay)
{
    const Year year = Year::equallyLikely(365);
    const RoomQuestion two {Event::Any, 2, 0};
    FilledRoom first(year, two, 7, 3);
    FilledRoom again(year, two, 7, 3);
    FilledRoom other(year, two, 7, 4);
    while (!first.addPerson()) { }
    while (!again.addPerson()) { }
    while (!other.addPerson()) { }
    EXPECT_EQ(first.birthdays(), again.birthdays());
    EXPECT_NE(first.birthdays(), other.birthdays());
    // The mean number of people until two share a day of 365 is 24.6166; 4,000 rooms put the
    // mean within 0.8 of it (four standard errors of 0.19).
    double total = 0;
    constexpr int kRooms = 4000;
    for (int room = 0; room < kRooms; ++room) {
        FilledRoom filled(year, two, 2026, std::uint64_t(room));
        while (!filled.addPerson()) { }
        total += double(filled.birthdays().size());
    }
    EXPECT_NEAR(total / kRooms, 24.6166, 0.8);
}
