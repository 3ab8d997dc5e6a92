#include "rooms.h"

#include "philox.h"
#include "smallrooms.h"
#include "threads.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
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

// The natural logarithm of C(count, k), for count at least k.
double logChoose(std::uint64_t count, std::uint64_t k)
{
    return std::lgamma(double(count) + 1) - std::lgamma(double(k) + 1) -
        std::lgamma(double(count - k) + 1);
}

// C(count, k) / 2^shift: where shift is 0 the nearest double, as choose(); else from logarithms,
// so that counts beyond a double's range are measured on a scale of their own.
double scaledChoose(std::uint64_t count, std::uint64_t k, int shift)
{
    if (shift == 0)
        return choose(count, k);
    if (count < k)
        return 0;
    return std::exp(logChoose(count, k) - double(shift) * std::numbers::ln2);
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
                   std::vector<std::uint32_t> &counts, std::uint32_t givenDay, int shift = 0)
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
                pairs += scaledChoose(count, k, shift);
            return pairs;
        }
        // Each day's C(count, K) once: taken at its first person, and the day cleared.
        for (const std::uint32_t day : birthdays) {
            pairs += scaledChoose(counts[day], k, shift);
            counts[day] = 0;
        }
        return pairs;
    }
    }
    return 0;
}

// Returns what question measures in the room whose people have birthdays, counts holding the
// people of each day (for Pairs, over 2^shift); counts holds zeros again on return.
double measureCounted(const RoomQuestion &question, const std::vector<std::uint32_t> &birthdays,
                      std::vector<std::uint32_t> &counts, std::uint32_t givenDay, int shift)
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
    const double value = measureOnly(question, birthdays, counts, givenDay, shift);
    clearCounts(birthdays, counts);
    return value;
}

// People drawn between two looks at the stop and the clock, in rooms larger than this.
constexpr std::size_t kStretch = std::size_t(1) << 16;

// Draws people from to to of a room from its words, handing each to person(i, day), which
// returns true to stop: a year of equally likely days takes a word a person, a weighted year two.
// Returns the number of the first person not drawn.
template<class Person>
[[gnu::always_inline]] inline std::size_t
drawPeople(const Year &year, RoomWords &words, std::size_t from, std::size_t to, Person &&person)
{
    if (year.equallyLikely()) {
        for (std::size_t i = from; i < to;) {
            for (const std::uint32_t word : words.take(to - i)) {
                if (person(i++, year.drawEqual(word)))
                    return i;
            }
        }
        return to;
    }
    for (std::size_t i = from; i < to; ++i) {
        if (person(i, year.draw(words.next64())))
            return i + 1;
    }
    return to;
}

// Returns the words a room of people people takes, the given person's included.
std::uint64_t wordsARoom(const Year &year, std::uint64_t people)
{
    return (people + 1) * (year.equallyLikely() ? 1 : 2);
}

// Rooms whose first words (all of a small room's, or those a room that stops early mostly reads)
// take at most this many blocks have them made kMadeRooms at a time, across rooms.
constexpr std::uint64_t kMostMadeBlocks = 33;
constexpr std::uint64_t kMadeRooms = 32;

// Returns the next person's day of a room.
std::uint32_t drawPerson(const Year &year, RoomWords &words)
{
    return year.equallyLikely() ? year.drawEqual(words.next32()) : year.draw(words.next64());
}

// Fills birthdays[from, to) with those people of a room drawn from its words, and where counts is
// not null, counts with the people of each day.
template<bool kCount>
[[gnu::always_inline]] inline void
fillPeople(const Year &year, RoomWords &words, std::vector<std::uint32_t> &birthdays,
           std::size_t from, std::size_t to, std::uint32_t *counts)
{
    drawPeople(year, words, from, to, [&](std::size_t i, std::uint32_t day) {
        birthdays[i] = day;
        if constexpr (kCount)
            ++counts[day];
        return false;
    });
}

// Whether two of a room of n people drawn from its words share a day, in a year of at most
// kMostBitDays days: each day a bit, set by its first person and found by its second; people are
// drawn as fillPeople() draws them, and no more once two share. drawn receives how many were.
constexpr std::uint64_t kMostBitDays = 1024;

double twoShare(const Year &year, RoomWords &words, std::size_t n, std::size_t &drawn)
{
    std::uint64_t seen[kMostBitDays / 64];
    const std::size_t used = std::size_t((year.days() + 63) / 64);
    for (std::size_t w = 0; w < used; ++w)
        seen[w] = 0;
    bool found = false;
    drawn = drawPeople(year, words, 0, n, [&](std::size_t, std::uint32_t day) {
        const std::uint64_t bit = std::uint64_t(1) << (day & 63);
        std::uint64_t &word = seen[day >> 6];
        const bool again = (word & bit) != 0;
        word |= bit;
        found = found || again;
        return again;
    });
    return found ? 1 : 0;
}

// Whether some k of a room of birthdays.size() people drawn from its words share a day, for a room
// no larger than a stretch: people are drawn until k share, and those after them not at all, as
// they could not change the answer; drawn receives how many were. counts holds zeros before and
// after. The people drawn are the room's first ones as fillPeople() draws them, so the answer is
// the same as the whole room's.
double anyShares(const Year &year, RoomWords &words, std::vector<std::uint32_t> &birthdays,
                 std::uint64_t k, std::uint32_t *counts, std::size_t &drawn)
{
    bool found = false;
    drawn = drawPeople(year, words, 0, birthdays.size(), [&](std::size_t i, std::uint32_t day) {
        birthdays[i] = day;
        const bool reached = ++counts[day] >= k;
        found = found || reached;
        return reached;
    });
    for (std::size_t j = 0; j < drawn; ++j)
        counts[birthdays[j]] = 0;
    return found ? 1 : 0;
}

// Fills birthdays with the people of a room drawn from its words, and where counts is not null,
// counts with the people of each day (it holds zeros for every day before); gives the given
// person's day, drawn last, for Given only. A room of more than kStretch people
// is drawn a stretch at a time, and goOn() asked after each: where it says no, the room is left
// unfinished and false returned, with counts holding the people drawn so far.
template<bool kCount, class GoOn>
bool fillRoom(const Year &year, const RoomQuestion &question, RoomWords &words,
              std::vector<std::uint32_t> &birthdays, std::uint32_t *counts, std::uint32_t &givenDay,
              GoOn &&goOn)
{
    const std::size_t n = birthdays.size();
    if (n <= kStretch) {
        fillPeople<kCount>(year, words, birthdays, 0, n, counts);
    } else {
        for (std::size_t from = 0; from < n; from += kStretch) {
            fillPeople<kCount>(year, words, birthdays, from, std::min(n, from + kStretch), counts);
            if (!goOn(std::min(n, from + kStretch) - from))
                return false;
        }
    }
    givenDay = question.event == Event::Given ? drawPerson(year, words) : 0;
    return true;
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
    // Adds count values, each 0 or 1, to sums of 0s and 1s alone, as add() would one by one, to
    // the same bit.
    void addZerosAndOnes(const std::uint8_t *values, std::size_t count)
    {
        if (count == 0)
            return;
        std::uint64_t ones = 0;
        for (std::size_t i = 0; i < count; ++i)
            ones += values[i];
        if (m_rooms == 0)
            m_shift = values[0];
        // Each value less the shift is -1, 0 or 1, so its sum and its squares' are whole counts,
        // which add() also sums exactly.
        const double shift = m_shift;
        const double differing = shift == 0 ? double(ones) : double(count - ones);
        m_shifted += shift == 0 ? differing : -differing;
        m_squares += differing;
        m_rooms += count;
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
    std::uint32_t given = 0;
    RoomWords words(seed, room, 0, wordsARoom(year, people));
    fillRoom<false>(year, {Event::Given, 2, 0}, words, birthdays, nullptr, given,
                    [](std::size_t) { return true; });
    if (givenDay)
        *givenDay = given;
    return birthdays;
}

std::uint64_t daysApart(std::uint64_t a, std::uint64_t b, std::uint64_t days)
{
    const std::uint64_t d = a > b ? a - b : b - a;
    return std::min(d, days - d);
}

double RunResult::mean() const
{
    return std::ldexp(scaledMean(), shift);
}

double RunResult::standardError() const
{
    return std::ldexp(scaledStandardError(), shift);
}

double RunResult::scaledStandardError() const
{
    if (rooms < 2)
        return 0;
    return std::sqrt(squaredDeviations / double(rooms - 1) / double(rooms));
}

namespace {

// The scale on which Pairs counts groups of K, as the power of two they are divided by: 0 where
// the counts stay well inside a double (their squares and sums too), else about the largest
// day's count of room 0, so that a room's measure is near 1 and its square finite.
int pairsShift(const RoomQuestion &question, const Year &year, std::uint64_t people,
               std::uint64_t seed)
{
    if (question.event != Event::Pairs || question.within > 0)
        return 0;
    const std::vector<std::uint32_t> counts =
        countByDay(drawRoom(year, people, seed, 0), year.days());
    double largest = 0;
    for (const std::uint32_t count : counts) {
        if (count >= question.atLeast)
            largest = std::max(largest, logChoose(count, question.atLeast));
    }
    const double bits = largest / std::numbers::ln2;
    return bits < 480 ? 0 : int(bits);
}

// Returns whether a room of people people is drawn only until question's answer is known:
// whether some K share a day is known at the first K who do.
bool untilSharedFor(const RoomQuestion &question, std::uint64_t people)
{
    return question.event == Event::Any && question.within == 0 && people <= kStretch;
}

// Returns whether rooms of people people are asked whether two share among few enough for many
// rooms at once in vector registers, where the processor has them.
bool twoOfFewFor(const RoomQuestion &question, const Year &year, std::uint64_t people)
{
    return untilSharedFor(question, people) && question.atLeast == 2 &&
        smallRoomsRun(people, year.days());
}

// The rooms a block of a run holds: about 64k people, between 1 and kMostRoomsABlock rooms. A
// room drawn until K share mostly stops within a few dozen people, so its block holds rooms as
// if they had no more.
constexpr std::uint64_t kMostRoomsABlock = 4096;

std::uint64_t roomsABlock(const RoomQuestion &question, std::uint64_t people)
{
    const std::uint64_t drawn =
        untilSharedFor(question, people) ? std::min<std::uint64_t>(people, 64) : people;
    return std::clamp<std::uint64_t>(65536 / std::max<std::uint64_t>(drawn, 1), 1,
                                     kMostRoomsABlock);
}

// Blocks whose sums are held at once: a run of more is made in waves of this many, each added
// to the whole in order before the next starts, so that its memory does not grow with its rooms.
constexpr std::uint64_t kBlocksAWave = std::uint64_t(1) << 16;

} // namespace

RunResult runRooms(const RoomQuestion &question, const Year &year, std::uint64_t people,
                   std::uint64_t rooms, std::uint64_t seed, unsigned threads,
                   const std::atomic<bool> &stop,
                   const std::function<void(std::uint64_t)> &progress)
{
    threads = std::max(1u, threads);
    // Rooms are handed out in blocks of about 64k people, numbered from the first room: each
    // block's sums are made in its rooms' order and the blocks' in theirs, so that the result is
    // the same whichever thread ran which block.
    const bool untilShared = untilSharedFor(question, people);
    const std::uint64_t batch = roomsABlock(question, people);
    const std::uint64_t blockCount = (rooms + batch - 1) / batch;
    const int shift = rooms > 0 ? pairsShift(question, year, people, seed) : 0;
    std::vector<Block> blocks(std::min(blockCount, kBlocksAWave));
    std::atomic<bool> failed {false};
    const auto stopped = [&] {
        return stop.load(std::memory_order_relaxed) || failed.load(std::memory_order_relaxed);
    };
    std::atomic<std::uint64_t> next {0};
    std::atomic<std::uint64_t> done {0};
    std::atomic<std::uint64_t> drawn {0};
    std::uint64_t waveStart = 0;
    std::uint64_t waveEnd = 0;
    // Thread 0 tells the progress after its first block or stretch of people, then at most every
    // 16 ms.
    std::chrono::steady_clock::time_point lastReport {};
    const auto report = [&](unsigned thread) {
        if (thread != 0 || !progress)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport > std::chrono::milliseconds(16)) {
            progress(std::min(done.load(), rooms));
            lastReport = now;
        }
    };
    // Two sharing among a few people: many rooms at once in vector registers where the processor
    // has them, else in a short year a bit a day, which a room clears in a few words.
    const bool twoOfFew = twoOfFewFor(question, year, people);
    const bool byBits = untilShared && question.atLeast == 2 && year.days() <= kMostBitDays;
    // Two sharing among more people in a year short beside them: mostly among the first few
    // already, which many rooms at once tell; the others are drawn one by one from the first.
    constexpr std::size_t kFew = kMostSmallRoomPeople;
    const bool firstFew = untilShared && !twoOfFew && question.atLeast == 2 && people > kFew &&
        2 * year.days() <= kFew * (kFew - 1) && smallRoomsRun(kFew, year.days());
    const auto work = [&](unsigned thread) {
        std::vector<std::uint32_t> counts(year.days());
        std::vector<std::uint32_t> birthdays(people);
        std::uint64_t placed = 0; // people drawn by this thread
        // A room that stops at its first K sharing mostly does so within a few dozen people.
        const std::uint64_t wanted = untilShared
            ? std::min<std::uint64_t>(wordsARoom(year, people), 48)
            : wordsARoom(year, people);
        // The first words of the rooms from madeFirst on, made together where they are few.
        const std::size_t madeBlocks = std::size_t((wanted + 3) / 4);
        std::vector<std::uint32_t> made(madeBlocks <= kMostMadeBlocks ? kMadeRooms * 4 * madeBlocks
                                                                      : 0);
        std::uint64_t madeFirst = 0;
        std::uint64_t madeEnd = 0;
        const auto wordsOf = [&](std::uint64_t room, std::uint64_t last) {
            if (made.empty())
                return RoomWords(seed, room, 0, wanted);
            if (room < madeFirst || room >= madeEnd) {
                madeFirst = room;
                madeEnd = std::min(last, room + kMadeRooms);
                roomsWords(seed, room, std::size_t(madeEnd - room), madeBlocks, made.data());
            }
            return RoomWords(
                seed, room,
                std::span<const std::uint32_t>(made.data() + 4 * madeBlocks * (room - madeFirst),
                                               4 * madeBlocks));
        };
        const auto goOn = [&](std::size_t stretch) {
            placed += stretch;
            report(thread);
            return !stopped();
        };
        while (!stopped()) {
            const std::uint64_t block = next.fetch_add(1);
            if (block >= waveEnd)
                break;
            const std::uint64_t first = block * batch;
            const std::uint64_t last = std::min(rooms, first + batch);
            BlockSums sums;
            if (twoOfFew) {
                std::uint8_t shared[kMostRoomsABlock];
                smallRoomsShare(seed, first, last - first, people, year.days(), year.slotWords(),
                                shared);
                sums.addZerosAndOnes(shared, last - first);
                placed += (last - first) * people;
            } else if (untilShared) {
                std::uint8_t sharedEarly[kMostRoomsABlock];
                if (firstFew)
                    smallRoomsShare(seed, first, last - first, kFew, year.days(), year.slotWords(),
                                    sharedEarly);
                for (std::uint64_t room = first; room < last; ++room) {
                    if (firstFew && sharedEarly[room - first]) {
                        sums.add(1);
                        placed += kFew;
                        continue;
                    }
                    // The few rooms left after the first few have words of their own, made for
                    // twice those people, rather than with rooms that need none.
                    RoomWords words = firstFew
                        ? RoomWords(seed, room, 0,
                                    std::min(wordsARoom(year, people), 2 * wordsARoom(year, kFew)))
                        : wordsOf(room, last);
                    std::size_t drawnHere = 0;
                    sums.add(byBits ? twoShare(year, words, people, drawnHere)
                                    : anyShares(year, words, birthdays, question.atLeast,
                                                counts.data(), drawnHere));
                    placed += drawnHere;
                    if (stopped())
                        break;
                }
            }
            for (std::uint64_t room = untilShared ? last : first; room < last; ++room) {
                std::uint32_t given = 0;
                RoomWords words = wordsOf(room, last);
                if (!fillRoom<true>(year, question, words, birthdays, counts.data(), given, goOn))
                    break;
                if (birthdays.size() <= kStretch)
                    placed += birthdays.size();
                sums.add(measureCounted(question, birthdays, counts, given, shift));
                if (stopped())
                    break;
            }
            blocks[block - waveStart] = sums.block();
            done += blocks[block - waveStart].rooms;
            report(thread);
        }
        drawn += placed;
    };
    Block all;
    for (waveStart = 0; waveStart < blockCount && !stopped(); waveStart = waveEnd) {
        waveEnd = std::min(blockCount, waveStart + kBlocksAWave);
        next = waveStart;
        std::fill(blocks.begin(), blocks.end(), Block {});
        onThreads(threads, failed, work);
        for (std::uint64_t block = waveStart; block < waveEnd; ++block)
            combine(all, blocks[block - waveStart]);
    }
    RunResult result;
    result.rooms = all.rooms;
    result.total = all.total;
    result.squaredDeviations = all.squaredDeviations;
    result.shift = shift;
    result.people = drawn;
    result.stopped = result.rooms < rooms;
    return result;
}

RunCost estimateRun(const RoomQuestion &question, const Year &year, std::uint64_t people,
                    std::uint64_t rooms, unsigned threads)
{
    // Measured on one core (bench/rooms_benchmark), and rounded up: a person of a year of equal
    // days takes about 1 ns, of a weighted year up to 4 ns, a room's own generator and sums
    // about 40 ns, and a room that is large beside its year a pass over the year's days.
    const double days = double(year.days());
    const double n = double(people);
    double room = 60e-9 + n * (year.equallyLikely() ? 1.5e-9 : 5e-9);
    // Small rooms compared many at once: a word a person (two in a weighted year), and every
    // pair across 16 or 32 rooms.
    if (twoOfFewFor(question, year, people))
        room = 4e-9 + n * (year.equallyLikely() ? 0.6e-9 : 1.5e-9) + n * n * 0.015e-9;
    if (4 * n >= days)
        room += days * 0.5e-9;
    if (question.within > 0)
        room += std::min(days, n * std::min(days, double(question.within) + 1)) * 1e-9;
    const double blocks = std::ceil(double(rooms) / double(roomsABlock(question, people)));
    const double working = std::max(1.0, std::min(double(threads), blocks));
    RunCost cost;
    cost.seconds = double(rooms) * room / working;
    // A thread's stack is reserved in the address space whole, as glibc sizes it from the stack
    // limit (32 MiB where there is none).
    rlimit stack {};
    const double stackBytes =
        getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
        ? double(stack.rlim_cur)
        : 32.0 * 1024 * 1024;
    cost.threadBytes = 4 * (days + n) + stackBytes;
    return cost;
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

Interval intervalOf(const RunResult &result, Event event)
{
    if (event == Event::Pairs) {
        const double mean = result.mean();
        const double spread = 1.96 * result.standardError();
        return {mean - spread, mean + spread};
    }
    return wilsonInterval(std::uint64_t(result.total), result.rooms);
}

} // namespace simulation
