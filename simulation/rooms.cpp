#include "rooms.h"

#include <pcg_random.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace simulation {

namespace {

// Sums of squares of pair counts outgrow 64 bits; GCC's 128-bit integers hold them exactly.
__extension__ typedef unsigned __int128 Wide;

// C(count, k), which fits a double for every room of up to a million people that is asked.
double choose(std::uint64_t count, std::uint64_t k)
{
    if (count < k)
        return 0;
    double ways = 1;
    for (std::uint64_t i = 0; i < k; ++i)
        ways = ways * double(count - i) / double(i + 1);
    return std::round(ways);
}

// The distance between two days of a year of days days, across the year's end too.
std::uint64_t apart(std::uint64_t a, std::uint64_t b, std::uint64_t days)
{
    const std::uint64_t d = a > b ? a - b : b - a;
    return std::min(d, days - d);
}

// Returns what question measures in the room whose people have birthdays; counts has a zero for
// every day of the year and has it again on return.
double measureRoom(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
                   std::vector<std::uint32_t> &counts, std::uint64_t days, std::uint32_t givenDay)
{
    const std::uint64_t k = question.atLeast;
    const std::uint64_t w = question.within;
    double result = 0;
    switch (question.event) {
    case Event::Given: {
        std::uint64_t near = 0;
        for (const std::uint32_t day : birthdays)
            near += apart(day, givenDay, days) <= w;
        return near + 1 >= k ? 1 : 0;
    }
    case Event::Any:
    case Event::Pairs:
        if (w > 0) {
            // Sorted, with the first K - 1 again a year later: K people lie within W days where
            // the first and the last of K in a row do.
            std::vector<std::uint64_t> sorted(birthdays.begin(), birthdays.end());
            std::sort(sorted.begin(), sorted.end());
            const std::size_t n = sorted.size();
            const std::size_t wrap =
                std::min<std::size_t>(n, k - 1 + (question.event == Event::Pairs ? n : 0));
            for (std::size_t i = 0; i < wrap; ++i)
                sorted.push_back(sorted[i] + days);
            if (question.event == Event::Any) {
                for (std::size_t i = 0; i + k - 1 < sorted.size() && i < n; ++i) {
                    if (sorted[i + k - 1] - sorted[i] <= w)
                        return 1;
                }
                return 0;
            }
            // Pairs (K = 2) at most W apart: for each person, those after them within W.
            std::size_t j = 0;
            for (std::size_t i = 0; i < n; ++i) {
                j = std::max(j, i + 1);
                while (j < i + n && sorted[j] - sorted[i] <= w)
                    ++j;
                result += double(j - i - 1);
            }
            return result;
        }
        [[fallthrough]];
    case Event::Everyone: {
        std::uint32_t most = 0;
        for (const std::uint32_t day : birthdays)
            most = std::max(most, ++counts[day]);
        if (question.event == Event::Any) {
            result = most >= k ? 1 : 0;
        } else if (question.event == Event::Everyone) {
            bool alone = false;
            for (const std::uint32_t day : birthdays)
                alone |= counts[day] == 1;
            result = alone ? 0 : 1;
        } else {
            for (const std::uint32_t day : birthdays) {
                // Each day once: counted where its count is met, then cleared.
                if (counts[day] != 0)
                    result += choose(counts[day], k);
                counts[day] = 0;
            }
        }
        for (const std::uint32_t day : birthdays)
            counts[day] = 0;
        return result;
    }
    }
    return result;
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
    std::vector<std::uint32_t> counts(days);
    return measureRoom(question, birthdays, counts, days, givenDay);
}

namespace {

// Fills birthdays with the people of room number room of a run seeded with seed, from PCG64 on
// the stream of that number, and returns the given person's day, drawn first.
std::uint32_t fillRoom(const Year &year, std::uint64_t seed, std::uint64_t room,
                       std::vector<std::uint32_t> &birthdays)
{
    pcg64 random(seed, room);
    const std::uint32_t given = year.draw(random());
    for (std::uint32_t &day : birthdays)
        day = year.draw(random());
    return given;
}

} // namespace

std::vector<std::uint32_t> drawRoom(const Year &year, std::uint64_t people, std::uint64_t seed,
                                    std::uint64_t room, std::uint32_t *givenDay)
{
    std::vector<std::uint32_t> birthdays(people);
    const std::uint32_t given = fillRoom(year, seed, room, birthdays);
    if (givenDay)
        *givenDay = given;
    return birthdays;
}

RunResult runRooms(const RoomQuestion &question, const Year &year, std::uint64_t people,
                   std::uint64_t rooms, std::uint64_t seed, unsigned threads,
                   const std::atomic<bool> &stop,
                   const std::function<void(std::uint64_t)> &progress)
{
    threads = std::max(1u, threads);
    // Rooms are handed out in batches of about 64k people; the sums are whole numbers, so their
    // order does not change them.
    const std::uint64_t batch =
        std::clamp<std::uint64_t>(65536 / std::max<std::uint64_t>(people, 1), 1, 4096);
    std::atomic<std::uint64_t> next {0};
    std::atomic<std::uint64_t> done {0};
    std::vector<Wide> totals(threads, 0);
    std::vector<Wide> squares(threads, 0);
    std::vector<std::uint64_t> counted(threads, 0);
    const auto work = [&](unsigned thread) {
        std::vector<std::uint32_t> counts(year.days());
        std::vector<std::uint32_t> birthdays(people);
        // Summed here and stored once: threads writing next to each other would slow each other.
        Wide total = 0;
        Wide totalSquares = 0;
        std::uint64_t ran = 0;
        auto lastReport = std::chrono::steady_clock::now();
        while (!stop.load(std::memory_order_relaxed)) {
            const std::uint64_t first = next.fetch_add(batch);
            if (first >= rooms)
                break;
            const std::uint64_t last = std::min(rooms, first + batch);
            for (std::uint64_t room = first; room < last; ++room) {
                const std::uint32_t given = fillRoom(year, seed, room, birthdays);
                const auto value =
                    static_cast<Wide>(measureRoom(question, birthdays, counts, year.days(), given));
                total += value;
                totalSquares += value * value;
                ++ran;
                if (stop.load(std::memory_order_relaxed))
                    break;
            }
            done += last - first;
            if (thread == 0 && progress) {
                const auto now = std::chrono::steady_clock::now();
                if (now - lastReport > std::chrono::milliseconds(16)) {
                    progress(std::min(done.load(), rooms));
                    lastReport = now;
                }
            }
        }
        totals[thread] = total;
        squares[thread] = totalSquares;
        counted[thread] = ran;
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work, t);
    work(0);
    for (std::thread &helper : helpers)
        helper.join();
    RunResult result;
    Wide total = 0;
    Wide totalSquares = 0;
    for (unsigned t = 0; t < threads; ++t) {
        total += totals[t];
        totalSquares += squares[t];
        result.rooms += counted[t];
    }
    result.total = double(total);
    result.totalSquares = double(totalSquares);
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
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

} // namespace simulation
