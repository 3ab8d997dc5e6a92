#pragma once

// Rooms drawn at random: a group of people, each given a birthday by the year's chances, and
// whether the question's event happened in it. Many rooms run on several threads; each room's
// random numbers follow from the seed and the room's number alone, so a run repeats exactly on
// any machine and with any number of threads.

#include "aliastable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace simulation {

// What is asked of a room, as the calculator's questions: some K share a day (days at most W
// apart counting as shared), K - 1 share the birthday of one given person outside the room,
// everyone shares with someone, or the number of groups of K that share.
enum class Event { Any, Given, Everyone, Pairs };

struct RoomQuestion
{
    Event event = Event::Any;
    std::uint64_t atLeast = 2;
    std::uint64_t within = 0;
};

// A year to draw birthdays from: equally likely days, or days with weights.
class Year
{
public:
    // days equally likely days, 1 to 2^32 - 1.
    static Year equallyLikely(std::uint64_t days);
    // One day for each weight, in the year's order.
    static Year weighted(const std::vector<std::uint64_t> &weights);

    std::uint64_t days() const { return m_days; }
    // Returns whether every day is as likely as the others.
    bool equallyLikely() const { return !m_alias; }
    // The words of a weighted year's alias table (AliasTable::slotWords()), null for equal days.
    const std::uint32_t *slotWords() const { return m_alias ? m_alias->slotWords() : nullptr; }
    // Returns a day from 0 to days() - 1 for a uniform 64-bit random number.
    std::uint32_t draw(std::uint64_t random) const
    {
        if (m_alias)
            return m_alias->draw(random);
        return drawEqual(std::uint32_t(random >> 32));
    }
    // Returns a day of a year of equally likely days for a uniform 32-bit random number, by a
    // multiplication and a shift: a day is more likely than another by days() / 2^32 at most.
    std::uint32_t drawEqual(std::uint32_t random) const
    {
        return std::uint32_t((std::uint64_t(random) * m_days) >> 32);
    }

private:
    std::uint64_t m_days = 0;
    std::optional<AliasTable> m_alias;
};

// Returns how many days apart days a and b of a year of days days are, across the year's end too.
std::uint64_t daysApart(std::uint64_t a, std::uint64_t b, std::uint64_t days);

// Returns the number of people on each day of a year of days days, for birthdays given as days.
std::vector<std::uint32_t> countByDay(const std::vector<std::uint32_t> &birthdays,
                                      std::uint64_t days);

// Returns what question measures in a room whose people have birthdays, days of a year of days
// days (and, for Given, with the given person's birthday on givenDay): 1 or 0 whether the event
// happened, or for Pairs the number of groups of K that share.
double measure(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
               std::uint64_t days, std::uint32_t givenDay = 0);

// Returns the birthdays of room number room of a run seeded with seed: people days of year, as
// runRooms draws them; givenDay, where not null, receives the given person's.
std::vector<std::uint32_t> drawRoom(const Year &year, std::uint64_t people, std::uint64_t seed,
                                    std::uint64_t room, std::uint32_t *givenDay = nullptr);

// The outcome of many rooms.
struct RunResult
{
    std::uint64_t rooms = 0; // run to the end
    // The sum of what each room measured, over 2^shift: for an event, the rooms that had it.
    double total = 0;
    // The sum of the squares of each room's distance from the mean, over 2^(2 shift), summed
    // stably (each block of rooms shifted by its first value, the blocks by Chan's method), in the
    // rooms' order whatever the threads.
    double squaredDeviations = 0;
    // 0, except for Pairs counts too large for a double's squares: those are summed over 2^shift.
    int shift = 0;
    std::uint64_t people = 0; // drawn, in the rooms run to the end and those left unfinished
    bool stopped = false;

    // The share of rooms with the event, or for Pairs the mean count (infinite where it is
    // beyond a double's range).
    double mean() const;
    // The standard error of the mean, from the rooms' own spread.
    double standardError() const;
    // The mean and its standard error over 2^shift, finite.
    double scaledMean() const { return rooms ? total / double(rooms) : 0; }
    double scaledStandardError() const;
};

// Runs rooms rooms of people each, numbered from 0, on threads threads (at least 1; fewer where no
// more can be made), until all are done or stop turns true; each thread looks at stop after every
// room and every 2^16 people. progress is called now and then from the first thread with the
// rooms done so far. Memory does not grow with the rooms. What a thread throws (memory run out)
// is thrown here once the others have stopped.
RunResult runRooms(const RoomQuestion &question, const Year &year, std::uint64_t people,
                   std::uint64_t rooms, std::uint64_t seed, unsigned threads,
                   const std::atomic<bool> &stop,
                   const std::function<void(std::uint64_t)> &progress = {});

// What a run of rooms is estimated to take, from the work it does a room.
struct RunCost
{
    double seconds = 0; // on threads threads, each as fast as a typical desktop's core
    double threadBytes = 0; // the memory each thread holds while it runs, its stack included
};

// Returns what runRooms() with these arguments is estimated to take, before it starts.
RunCost estimateRun(const RoomQuestion &question, const Year &year, std::uint64_t people,
                    std::uint64_t rooms, unsigned threads);

// The 95 % interval of a share of successes in trials, by Wilson's score method.
struct Interval
{
    double low = 0;
    double high = 0;
};
Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials);
// Returns the 95 % interval of what a run of question's event measured: Wilson's for the share
// of rooms with the event, the mean and 1.96 standard errors either side for Pairs' mean count.
Interval intervalOf(const RunResult &result, Event event);

// What rooms of one group size measured: the share of rooms with the event (or the mean number,
// for Pairs) and its 95 % interval, as a chart draws it.
struct SimulatedSize
{
    double people = 0;
    double mean = 0;
    double low = 0;
    double high = 0;
};

} // namespace simulation
