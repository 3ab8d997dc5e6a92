#pragma once

// Rooms of a few people in a short year, many at once: a vector register holds one person of each
// of 16 or 32 rooms, and every pair of people is compared across them.
// For such rooms that is cheaper than any room on its own, and it needs no branch on the answer.

#include <cstddef>
#include <cstdint>

namespace simulation {

// The most people and days a room may have for smallRoomsShare().
constexpr std::size_t kMostSmallRoomPeople = 40;
constexpr std::uint64_t kMostSmallRoomDays = 65536;

// The vector units this build can use on this processor, the best first, and None for plain code.
enum class Vectors { None, Avx2, Avx512 };
Vectors bestVectors();

// Returns whether smallRoomsShare() runs for rooms of people people in days days here.
bool smallRoomsRun(std::size_t people, std::uint64_t days);

// Writes to shared[i], for rooms first to first + count - 1 of a run seeded with seed, whether
// two of the room's first people people share a day: in a year of equally likely days (slots
// null) each drawn from a word as Year::drawEqual() draws, in a weighted year from two by the
// alias table whose slot words (AliasTable::slotWords()) are slots, so that the rooms are those
// every other way of drawing a room draws. Needs smallRoomsRun(people, days).
void smallRoomsShare(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t people,
                     std::uint64_t days, const std::uint32_t *slots, std::uint8_t *shared);

// The same with the given vector units (at most bestVectors()), and roomWords() and roomsWords()
// likewise, so that each can be checked against plain code on a processor that has it.
void smallRoomsShareWith(Vectors vectors, std::uint64_t seed, std::uint64_t first,
                         std::size_t count, std::size_t people, std::uint64_t days,
                         const std::uint32_t *slots, std::uint8_t *shared);
void roomWordsWith(Vectors vectors, std::uint64_t seed, std::uint64_t room,
                   std::uint64_t firstBlock, std::size_t blocks, std::uint32_t *words);
void roomsWordsWith(Vectors vectors, std::uint64_t seed, std::uint64_t first, std::size_t count,
                    std::size_t blocks, std::uint32_t *words);

} // namespace simulation
