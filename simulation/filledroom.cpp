#include "filledroom.h"
#include "philox.h"

#include <algorithm>

namespace simulation {

namespace {

// Fillings are numbered apart from the rooms of a run with the same seed.
constexpr std::uint64_t kFillingRooms = std::uint64_t(1) << 63;

} // namespace

FilledRoom::FilledRoom(const Year &year, const RoomQuestion &question, std::uint64_t seed,
                       std::uint64_t room)
    : m_year(year), m_question(question), m_seed(seed), m_room(room)
{
    if (question.event == Event::Given)
        m_givenDay = dayAt(0);
}

std::uint32_t FilledRoom::dayAt(std::uint64_t draw) const
{
    // A year of equally likely days takes a word a draw, a weighted year two.
    if (m_year.equallyLikely())
        return m_year.drawEqual(RoomWords(m_seed, kFillingRooms + m_room, draw, 1).next32());
    return m_year.draw(RoomWords(m_seed, kFillingRooms + m_room, 2 * draw, 2).next64());
}

std::vector<std::size_t> FilledRoom::sharing(std::uint32_t day) const
{
    std::vector<std::size_t> found;
    const std::uint64_t days = m_year.days();
    // Days at most W apart, around the end of the year too; each day once where 2W + 1 covers the
    // year.
    const std::uint64_t reach = std::min<std::uint64_t>(m_question.within, (days - 1) / 2);
    const auto add = [&](std::uint64_t other) {
        if (const auto people = m_byDay.find(std::uint32_t(other)); people != m_byDay.end())
            found.insert(found.end(), people->second.begin(), people->second.end());
    };
    add(day);
    for (std::uint64_t apart = 1; apart <= reach; ++apart) {
        add((day + apart) % days);
        if (days - apart != apart)
            add((day + days - apart) % days);
    }
    // A year of an even number of days with 2W + 1 > days has one day apart by days / 2 too.
    if (m_question.within > reach && days % 2 == 0 && days > 1)
        add((day + days / 2) % days);
    std::sort(found.begin(), found.end());
    return found;
}

bool FilledRoom::addPerson()
{
    if (isFull())
        return m_match.has_value();
    // A room of n people is the first n of a room of more: person p is the room's draw p + 1,
    // after the given person's.
    const std::size_t person = m_birthdays.size();
    const std::uint32_t day = dayAt(person + 1);
    const std::uint64_t need = std::max<std::uint64_t>(m_question.atLeast, 2) - 1;
    switch (m_question.event) {
    case Event::Any:
    case Event::Pairs: {
        std::vector<std::size_t> with = sharing(day);
        if (with.size() >= need) {
            // The match is made with the people nearest in time who complete it.
            with.erase(with.begin(), with.end() - std::ptrdiff_t(need));
            m_match = Match {person, std::move(with)};
        }
        break;
    }
    case Event::Given: {
        // Those within W of the given person's day, the given person not counted.
        if (daysApart(day, *m_givenDay, m_year.days()) <= m_question.within) {
            std::vector<std::size_t> with = sharing(*m_givenDay);
            if (with.size() + 1 >= need) {
                with.erase(with.begin(), with.end() - std::ptrdiff_t(need - 1));
                m_match = Match {person, std::move(with)};
            }
        }
        break;
    }
    case Event::Everyone: {
        const auto &there = m_byDay[day];
        if (there.empty())
            ++m_alone;
        else if (there.size() == 1)
            --m_alone;
        if (m_alone == 0)
            m_match = Match {person, {}};
        break;
    }
    }
    m_birthdays.push_back(day);
    m_byDay[day].push_back(person);
    return m_match.has_value();
}

} // namespace simulation
