#pragma once

// A room filled one person at a time, each given a birthday by the year's chances, until the
// question's event first happens in it: a class watches the room grow to its first match.

#include "rooms.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace simulation {

class FilledRoom
{
public:
    // At most this many people are added: a year of a million days fills in a few thousand.
    static constexpr std::size_t kMostPeople = 1000000;

    // An empty room of filling number room, seeded with seed; for Given, its given person's day
    // is drawn now. The same seed and number fill the same room on every machine.
    FilledRoom(const Year &year, const RoomQuestion &question, std::uint64_t seed,
               std::uint64_t room);

    // Adds the next person and returns whether the event has now happened; once it has, or the
    // room holds kMostPeople, nobody more is added.
    bool addPerson();
    bool isFull() const { return m_match.has_value() || m_birthdays.size() >= kMostPeople; }

    const std::vector<std::uint32_t> &birthdays() const { return m_birthdays; }
    std::optional<std::uint32_t> givenDay() const { return m_givenDay; }

    // The first match: the person (from 0) whose birthday made the event happen, and the earlier
    // people it was made with (none for Everyone, where it is the room as a whole).
    struct Match
    {
        std::size_t person = 0;
        std::vector<std::size_t> with;
    };
    const std::optional<Match> &match() const { return m_match; }

private:
    // Returns the day of the room's draw number draw, from the filling's own words.
    std::uint32_t dayAt(std::uint64_t draw) const;
    // Returns the earlier people whose birthdays the question counts as shared with day.
    std::vector<std::size_t> sharing(std::uint32_t day) const;

    const Year &m_year;
    RoomQuestion m_question;
    std::uint64_t m_seed;
    std::uint64_t m_room;
    std::vector<std::uint32_t> m_birthdays;
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> m_byDay;
    std::optional<std::uint32_t> m_givenDay;
    std::size_t m_alone = 0; // people who share their day with no one (for Everyone)
    std::optional<Match> m_match;
};

} // namespace simulation
