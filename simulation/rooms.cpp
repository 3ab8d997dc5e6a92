#include "rooms.h"

#include "roomgenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace simulation {

namespace {

// C(count, k) as the nearest double: whole below 2^53, and beyond it good to a double's
// precision, as far as a double reaches.
double choose(std::uint64_t count, std::uint64_t k)
{
    if (count < k)
        return 0;
    k = std::min(k, count - k);
    double ways = 1;
    for (std::uint64_t i = 0; i < k; ++i)
        ways = ways * double(count - i) / double(i + 1);
    return ways < 9007199254740992.0 ? std::round(ways) : ways;
}

// Returns the people on the length days from day on, across the year's end; length is below days.
std::uint64_t peopleFrom(const std::vector<std::uint32_t> &counts, std::uint64_t day,
                         std::uint64_t length)
{
    const std::uint64_t days = counts.size();
    std::uint64_t people = 0;
    const std::uint64_t end = std::min(days, day + length);
    for (std::uint64_t d = day; d < end; ++d)
        people += counts[d];
    for (std::uint64_t d = 0; d < day + length - end; ++d)
        people += counts[d];
    return people;
}

// Some K of the room lie within W days: on W + 1 days in a row (around the year's end too), from
// the day of one of them. Counted from each person where the room is small beside the year, else
// by one window slid around the year.
double anyWithin(const std::vector<std::uint32_t> &birthdays,
                 const std::vector<std::uint32_t> &counts, std::uint64_t k, std::uint64_t w)
{
    const std::uint64_t days = counts.size();
    if (birthdays.size() < k)
        return 0;
    if (w + 1 >= days)
        return 1;
    const std::uint64_t length = w + 1;
    if (birthdays.size() * length <= days) {
        for (const std::uint32_t day : birthdays) {
            if (peopleFrom(counts, day, length) >= k)
                return 1;
        }
        return 0;
    }
    std::uint64_t window = peopleFrom(counts, 0, length);
    for (std::uint64_t day = 0; day < days; ++day) {
        if (window >= k)
            return 1;
        window += counts[(day + length) % days];
        window -= counts[day];
    }
    return 0;
}

// The pairs of the room at most W days apart: each day's own, and each person's with those on
// the W days after theirs. Where 2W reaches the year, every pair is.
double pairsWithin(const std::vector<std::uint32_t> &birthdays,
                   const std::vector<std::uint32_t> &counts, std::uint64_t w)
{
    const std::uint64_t days = counts.size();
    const std::uint64_t n = birthdays.size();
    if (2 * w >= days)
        return choose(n, 2);
    double pairs = 0;
    if (n * w <= days) {
        for (const std::uint32_t day : birthdays)
            pairs += double(counts[day] - 1) / 2 + double(peopleFrom(counts, (day + 1) % days, w));
        return pairs;
    }
    std::uint64_t window = peopleFrom(counts, 1, w); // the W days after day 0
    for (std::uint64_t day = 0; day < days; ++day) {
        pairs += choose(counts[day], 2) + double(counts[day]) * double(window);
        window += counts[(day + 1 + w) % days];
        window -= counts[(day + 1) % days];
    }
    return pairs;
}

// Gives counts back its zeros after a room: from the room's people where they are few beside the
// year, else all at once.
void clearCounts(const std::vector<std::uint32_t> &birthdays, std::vector<std::uint32_t> &counts)
{
    if (birthdays.size() * 4 < counts.size()) {
        for (const std::uint32_t day : birthdays)
            counts[day] = 0;
    } else {
        std::fill(counts.begin(), counts.end(), 0);
    }
}

// Returns what question measures in the room whose people have birthdays, counts holding the
// people of each day.
double measureOnly(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
                   std::vector<std::uint32_t> &counts, std::uint32_t givenDay)
{
    const std::uint64_t k = question.atLeast;
    const std::uint64_t w = question.within;
    const std::uint64_t days = counts.size();
    // A room of more people than days is read day by day, a smaller one person by person.
    const bool byDay = birthdays.size() > days;
    switch (question.event) {
    case Event::Given: {
        std::uint64_t near = 0;
        for (const std::uint32_t day : birthdays)
            near += daysApart(day, givenDay, days) <= w;
        return near + 1 >= k ? 1 : 0;
    }
    case Event::Any:
        if (w > 0)
            return anyWithin(birthdays, counts, k, w);
        if (byDay) {
            return std::any_of(counts.begin(), counts.end(),
                               [k](std::uint32_t count) { return count >= k; });
        }
        for (const std::uint32_t day : birthdays) {
            if (counts[day] >= k)
                return 1;
        }
        return 0;
    case Event::Everyone:
        if (byDay) {
            return std::none_of(counts.begin(), counts.end(),
                                [](std::uint32_t count) { return count == 1; });
        }
        for (const std::uint32_t day : birthdays) {
            if (counts[day] == 1)
                return 0;
        }
        return 1;
    case Event::Pairs: {
        if (w > 0)
            return pairsWithin(birthdays, counts, w);
        double pairs = 0;
        if (byDay) {
            for (const std::uint32_t count : counts)
                pairs += choose(count, k);
            return pairs;
        }
        // Each day's C(count, K) once: taken at its first person, and the day cleared.
        for (const std::uint32_t day : birthdays) {
            pairs += choose(counts[day], k);
            counts[day] = 0;
        }
        return pairs;
    }
    }
    return 0;
}

// Returns what question measures in the room whose people have birthdays, counts holding the
// people of each day; counts holds zeros again on return.
double measureCounted(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
                      std::vector<std::uint32_t> &counts, std::uint32_t givenDay)
{
    // A small room without W is measured in the one pass over its people that clears its days.
    const std::uint64_t k = question.atLeast;
    if (question.within == 0 && birthdays.size() <= counts.size()) {
        switch (question.event) {
        case Event::Any: {
            bool found = false;
            for (const std::uint32_t day : birthdays) {
                found |= counts[day] >= k;
                counts[day] = 0;
            }
            return found ? 1 : 0;
        }
        case Event::Everyone: {
            bool alone = false;
            for (const std::uint32_t day : birthdays) {
                alone |= counts[day] == 1;
                counts[day] = 0; // which a second person of the day finds as 0, not 1
            }
            return alone ? 0 : 1;
        }
        case Event::Given:
        case Event::Pairs:
            break;
        }
    }
    const double value = measureOnly(question, birthdays, counts, givenDay);
    clearCounts(birthdays, counts);
    return value;
}

// Fills birthdays with the people of room number room of a run seeded with seed, and where
// counts is not null, counts with the people of each day (it holds zeros for every day before);
// returns the given person's day, drawn last, for Given only. A year of equally likely days takes
// two people from each of the generator's 64-bit outputs, a weighted year one.
template<bool kCount>
std::uint32_t fillRoom(const Year &year, const RoomQuestion &question, std::uint64_t seed,
                       std::uint64_t room, std::vector<std::uint32_t> &birthdays,
                       std::uint32_t *counts)
{
    pcg64 random = roomGenerator(seed, room);
    const std::size_t n = birthdays.size();
    if (year.equallyLikely()) {
        std::size_t i = 0;
        for (; i + 1 < n; i += 2) {
            const std::uint64_t bits = random();
            const std::uint32_t first = year.drawEqual(std::uint32_t(bits >> 32));
            const std::uint32_t second = year.drawEqual(std::uint32_t(bits));
            birthdays[i] = first;
            birthdays[i + 1] = second;
            if constexpr (kCount) {
                ++counts[first];
                ++counts[second];
            }
        }
        if (i < n) {
            birthdays[i] = year.draw(random());
            if constexpr (kCount)
                ++counts[birthdays[i]];
        }
    } else {
        for (std::uint32_t &day : birthdays) {
            day = year.draw(random());
            if constexpr (kCount)
                ++counts[day];
        }
    }
    return question.event == Event::Given ? year.draw(random()) : 0;
}

// What a block of rooms measured: their number, the sum, and the sum of squared deviations from
// their own mean. Within a block the values are summed shifted by its first, which keeps the
// squared deviations exact for whole numbers and stable for the rest, at an addition and a
// multiplication a room.
struct Block
{
    std::uint64_t rooms = 0;
    double total = 0;
    double squaredDeviations = 0;
};

class BlockSums
{
public:
    void add(double value)
    {
        if (m_rooms == 0)
            m_shift = value;
        const double shifted = value - m_shift;
        m_shifted += shifted;
        m_squares += shifted * shifted;
        ++m_rooms;
    }
    Block block() const
    {
        if (m_rooms == 0)
            return {};
        const double n = double(m_rooms);
        return {m_rooms, m_shift * n + m_shifted,
                std::max(0.0, m_squares - m_shifted * m_shifted / n)};
    }

private:
    std::uint64_t m_rooms = 0;
    double m_shift = 0;
    double m_shifted = 0;
    double m_squares = 0;
};

// Adds other's moments to all's, by Chan, Golub and LeVeque's combination.
void combine(Block &all, const Block &other)
{
    if (other.rooms == 0)
        return;
    if (all.rooms == 0) {
        all = other;
        return;
    }
    const double n = double(all.rooms);
    const double m = double(other.rooms);
    const double delta = other.total / m - all.total / n;
    all.squaredDeviations += other.squaredDeviations + delta * delta * n * m / (n + m);
    all.rooms += other.rooms;
    all.total += other.total;
}

} // namespace

Year Year::equallyLikely(std::uint64_t days)
{
    if (days == 0 || days >= (std::uint64_t(1) << 32))
        throw std::invalid_argument("a simulated year has 1 to 2^32 - 1 days");
    Year year;
    year.m_days = days;
    return year;
}

Year Year::weighted(const std::vector<std::uint64_t> &weights)
{
    Year year;
    year.m_alias.emplace(weights);
    year.m_days = weights.size();
    return year;
}

std::vector<std::uint32_t> countByDay(const std::vector<std::uint32_t> &birthdays,
                                      std::uint64_t days)
{
    std::vector<std::uint32_t> counts(days);
    for (const std::uint32_t day : birthdays)
        ++counts[day];
    return counts;
}

double measure(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
               std::uint64_t days, std::uint32_t givenDay)
{
    std::vector<std::uint32_t> counts = countByDay(birthdays, days);
    return measureOnly(question, birthdays, counts, givenDay);
}

std::vector<std::uint32_t> drawRoom(const Year &year, std::uint64_t people, std::uint64_t seed,
                                    std::uint64_t room, std::uint32_t *givenDay)
{
    std::vector<std::uint32_t> birthdays(people);
    const std::uint32_t given =
        fillRoom<false>(year, {Event::Given, 2, 0}, seed, room, birthdays, nullptr);
    if (givenDay)
        *givenDay = given;
    return birthdays;
}

std::uint64_t daysApart(std::uint64_t a, std::uint64_t b, std::uint64_t days)
{
    const std::uint64_t d = a > b ? a - b : b - a;
    return std::min(d, days - d);
}

double RunResult::standardError() const
{
    if (rooms < 2)
        return 0;
    return std::sqrt(squaredDeviations / double(rooms - 1) / double(rooms));
}

RunResult runRooms(const RoomQuestion &question, const Year &year, std::uint64_t people,
                   std::uint64_t rooms, std::uint64_t seed, unsigned threads,
                   const std::atomic<bool> &stop,
                   const std::function<void(std::uint64_t)> &progress)
{
    threads = std::max(1u, threads);
    // Rooms are handed out in blocks of about 64k people, numbered from the first room: each
    // block's sums are made in its rooms' order and the blocks' in theirs, so that the result is
    // the same whichever thread ran which block.
    const std::uint64_t batch =
        std::clamp<std::uint64_t>(65536 / std::max<std::uint64_t>(people, 1), 1, 4096);
    const std::uint64_t blockCount = (rooms + batch - 1) / batch;
    std::vector<Block> blocks(blockCount);
    std::atomic<std::uint64_t> next {0};
    std::atomic<std::uint64_t> done {0};
    const auto work = [&](unsigned thread) {
        std::vector<std::uint32_t> counts(year.days());
        std::vector<std::uint32_t> birthdays(people);
        auto lastReport = std::chrono::steady_clock::now();
        while (!stop.load(std::memory_order_relaxed)) {
            const std::uint64_t block = next.fetch_add(1);
            if (block >= blockCount)
                break;
            const std::uint64_t first = block * batch;
            const std::uint64_t last = std::min(rooms, first + batch);
            BlockSums sums;
            for (std::uint64_t room = first; room < last; ++room) {
                const std::uint32_t given =
                    fillRoom<true>(year, question, seed, room, birthdays, counts.data());
                sums.add(measureCounted(question, birthdays, counts, given));
                if (stop.load(std::memory_order_relaxed))
                    break;
            }
            blocks[block] = sums.block();
            done += blocks[block].rooms;
            if (thread == 0 && progress) {
                const auto now = std::chrono::steady_clock::now();
                if (now - lastReport > std::chrono::milliseconds(16)) {
                    progress(std::min(done.load(), rooms));
                    lastReport = now;
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work, t);
    work(0);
    for (std::thread &helper : helpers)
        helper.join();
    Block all;
    for (const Block &block : blocks)
        combine(all, block);
    RunResult result;
    result.rooms = all.rooms;
    result.total = all.total;
    result.squaredDeviations = all.squaredDeviations;
    result.stopped = result.rooms < rooms;
    return result;
}

Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials)
{
    if (trials == 0)
        return {0, 1};
    constexpr double z = 1.959963984540054; // the normal's 97.5 % point
    const double n = double(trials);
    const double p = double(successes) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    // At no success, or every one, an end of the interval is exactly 0 or 1, where rounding could
    // leave it a hair inside and the share outside its own interval.
    return {successes == 0 ? 0.0 : std::max(0.0, centre - half),
            successes == trials ? 1.0 : std::min(1.0, centre + half)};
}

} // namespace simulation
