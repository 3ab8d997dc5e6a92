/*
 * Makes the words of rooms and tells which small rooms have two people on one day, by plain loops
 * or by the AVX2 and AVX-512 kernels. The functions ending in With take the vector unit from the
 * caller and refuse one above what bestVectors() finds; their shorter namesakes choose it
 * themselves. RoomWords sits on top of roomWords() and hands out one room's words through a buffer
 * that it refills as the reader goes on.
 */
#include "philox.h"
#include "aliastable.h"
#include "philoxlanes.h"
#include "smallrooms.h"

#include <algorithm>
#include <stdexcept>

namespace simulation {

namespace {

void roomWordsPlain(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock,
                    std::size_t blocks, std::uint32_t *words)
{
    for (std::size_t i = 0; i < blocks; ++i) {
        const PhiloxBlock block = roomBlock(seed, room, firstBlock + i);
        std::copy(block.begin(), block.end(), words + 4 * i);
    }
}

void roomsWordsPlain(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t blocks,
                     std::uint32_t *words)
{
    // Each room starts at its own block 0 and fills 4 * blocks words, so with 3 blocks room first
    // + 2 is written from words + 24.
    for (std::size_t i = 0; i < count; ++i)
        roomWordsPlain(seed, first + i, 0, blocks, words + 4 * blocks * i);
}

// Must read a room's words just as the vector kernels do, one a person for equal days and two with
// slots, so that every unit gives the same answer. The caller keeps people within
// kMostSmallRoomPeople, the size of day.
void smallRoomsSharePlain(std::uint64_t seed, std::uint64_t first, std::size_t count,
                          std::size_t people, std::uint64_t days, const std::uint32_t *slots,
                          std::uint8_t *shared)
{
    std::uint32_t day[kMostSmallRoomPeople];
    for (std::size_t i = 0; i < count; ++i) {
        RoomWords words(seed, first + i);
        bool found = false;
        for (std::size_t person = 0; person < people; ++person) {
            if (slots) {
                day[person] = AliasTable::drawFrom(slots, days, words.next64());
            } else {
                // The high half of the product is below days for any word: with 365 days the word
                // 2^31 gives day 182.
                day[person] = std::uint32_t((std::uint64_t(words.next32()) * days) >> 32);
            }
            // Only the people before this one are searched, so nobody matches themselves; once a
            // pair is found the search is skipped.
            found = found || std::find(day, day + person, day[person]) != day + person;
        }
        shared[i] = found;
    }
}

} // namespace

Vectors bestVectors()
{
#ifdef SHARED_BIRTHDAY_X86_VECTORS
    static const Vectors best = [] {
        // Both features are needed, as the kernel compares and packs 16-bit lanes, which the
        // foundation alone cannot do.
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
            return Vectors::Avx512;
        if (__builtin_cpu_supports("avx2"))
            return Vectors::Avx2;
        return Vectors::None;
    }();
    return best;
#else
    return Vectors::None;
#endif
}

void roomWordsWith(Vectors vectors, std::uint64_t seed, std::uint64_t room,
                   std::uint64_t firstBlock, std::size_t blocks, std::uint32_t *words)
{
    // Relies on the enumerators rising from None to the widest unit. A narrower unit than the best
    // passes, so the kernels can be run against each other on one processor.
    if (vectors > bestVectors())
        throw std::invalid_argument("this processor lacks the vector units asked for");
    switch (vectors) {
#ifdef SHARED_BIRTHDAY_X86_VECTORS
    case Vectors::Avx512:
        return avx512::roomWords(seed, room, firstBlock, blocks, words);
    case Vectors::Avx2:
        return avx2::roomWords(seed, room, firstBlock, blocks, words);
#endif
    default:
        return roomWordsPlain(seed, room, firstBlock, blocks, words);
    }
}

void roomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock, std::size_t blocks,
               std::uint32_t *words)
{
    // One block is made faster on its own than a register's worth of lanes.
    roomWordsWith(blocks < 2 ? Vectors::None : bestVectors(), seed, room, firstBlock, blocks,
                  words);
}

void roomsWordsWith(Vectors vectors, std::uint64_t seed, std::uint64_t first, std::size_t count,
                    std::size_t blocks, std::uint32_t *words)
{
    if (vectors > bestVectors())
        throw std::invalid_argument("this processor lacks the vector units asked for");
    switch (vectors) {
#ifdef SHARED_BIRTHDAY_X86_VECTORS
    case Vectors::Avx512:
        return avx512::roomsWords(seed, first, count, blocks, words);
    case Vectors::Avx2:
        return avx2::roomsWords(seed, first, count, blocks, words);
#endif
    default:
        return roomsWordsPlain(seed, first, count, blocks, words);
    }
}

void roomsWords(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t blocks,
                std::uint32_t *words)
{
    roomsWordsWith(bestVectors(), seed, first, count, blocks, words);
}

RoomWords::RoomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstWord,
                     std::uint64_t wanted)
    : m_seed(seed), m_room(room), m_block(firstWord / 4),
      m_blocks(
          std::size_t(std::clamp<std::uint64_t>((firstWord % 4 + wanted + 3) / 4, 1, kMostBlocks)))
{
    m_words = m_buffer.data();
    // From the middle of a block, the block is made now and its earlier words skipped: from word 6
    // with 8 wanted, 3 blocks from block 1 hold words 4 to 15, and reading starts at index 2. At a
    // block's start nothing is made until the first read.
    if (firstWord % 4 != 0) {
        refill();
        m_next = std::size_t(firstWord % 4);
    }
}

// Reads made in place without copying it. Once it is used up, refill() goes on from block
// made.size() / 4, which is the right one only if made holds whole blocks from block 0.
RoomWords::RoomWords(std::uint64_t seed, std::uint64_t room, std::span<const std::uint32_t> made)
    : m_seed(seed), m_room(room), m_block(made.size() / 4), m_blocks(2), m_end(made.size()),
      m_words(made.data())
{ }

void RoomWords::refill()
{
    // Leaves the words made with other rooms', if those were being read, for this object's own
    // buffer.
    m_words = m_buffer.data();
    roomWords(m_seed, m_room, m_block, m_blocks, m_buffer.data());
    m_block += m_blocks;
    m_next = 0;
    m_end = 4 * m_blocks;
    // Doubled only after m_block and m_end have used the old number. Refills grow as 2, 4, 8 and
    // so on to kMostBlocks, which is all m_buffer holds.
    m_blocks = std::min(2 * m_blocks, kMostBlocks);
}

bool smallRoomsRun(std::size_t people, std::uint64_t days)
{
    return bestVectors() != Vectors::None && people <= kMostSmallRoomPeople &&
        days <= kMostSmallRoomDays;
}

void smallRoomsShareWith(Vectors vectors, std::uint64_t seed, std::uint64_t first,
                         std::size_t count, std::size_t people, std::uint64_t days,
                         const std::uint32_t *slots, std::uint8_t *shared)
{
    if (vectors > bestVectors())
        throw std::invalid_argument("this processor lacks the vector units asked for");
    // The kernels keep days and people in fixed arrays and days in 16-bit lanes, with no check of
    // their own.
    if (people > kMostSmallRoomPeople || days > kMostSmallRoomDays || days == 0)
        throw std::invalid_argument("too many people or days for small rooms");
    switch (vectors) {
#ifdef SHARED_BIRTHDAY_X86_VECTORS
    case Vectors::Avx512:
        return avx512::smallRoomsShare(seed, first, count, people, days, slots, shared);
    case Vectors::Avx2:
        return avx2::smallRoomsShare(seed, first, count, people, days, slots, shared);
#endif
    default:
        return smallRoomsSharePlain(seed, first, count, people, days, slots, shared);
    }
}

void smallRoomsShare(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t people,
                     std::uint64_t days, const std::uint32_t *slots, std::uint8_t *shared)
{
    smallRoomsShareWith(bestVectors(), seed, first, count, people, days, slots, shared);
}

} // namespace simulation
