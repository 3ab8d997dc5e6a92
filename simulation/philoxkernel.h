#pragma once

// The vector kernels written once for any vector unit V, included only by the files built for
// one unit each (philoxavx2.cpp, philoxavx512.cpp). Everything here has internal linkage and
// nothing from the standard library is used, so that no code built for a unit can be shared
// with, and run by, the rest of the program.
//
// V gives Reg, a register of kLanes 32-bit lanes, with load(), store(), set1(), addLanes() (lane
// i plus i), xor3(), mulHigh() and mulLow() of 32-bit lanes by a constant; storeBlocks(), which
// writes the blocks of four registers, lane i of each the words of block i, in order; pack16(),
// which packs two registers of values below 2^16 into one of 16-bit lanes, each 128 bits as
// [a0..a3, b0..b3]; and Found, a set of 16-bit lanes with none(), orEqual() and store() of one
// byte, 0 or 1, a lane.

#include "philoxlanes.h"
#include "smallrooms.h" // its constants only

namespace simulation {
namespace {

// Philox4x32-10 of kSets times kLanes counters at once, in place: c[set][w] holds word w of each
// lane's counter. The sets' rounds are interleaved, as each round waits on its multiplications.
template<class V, int kSets>
[[gnu::always_inline]] inline void philoxLanes(typename V::Reg (&c)[kSets][4], std::uint64_t key)
{
    const typename V::Reg m0 = V::set1(0xD2511F53);
    const typename V::Reg m1 = V::set1(0xCD9E8D57);
    std::uint32_t k0 = std::uint32_t(key);
    std::uint32_t k1 = std::uint32_t(key >> 32);
    for (int round = 0; round < 10; ++round) {
        const typename V::Reg key0 = V::set1(k0);
        const typename V::Reg key1 = V::set1(k1);
        for (int set = 0; set < kSets; ++set) {
            typename V::Reg(&w)[4] = c[set];
            const typename V::Reg high0 = V::mulHigh(w[0], m0);
            const typename V::Reg low0 = V::mulLow(w[0], m0);
            const typename V::Reg high1 = V::mulHigh(w[2], m1);
            const typename V::Reg low1 = V::mulLow(w[2], m1);
            w[0] = V::xor3(high1, w[1], key0);
            w[1] = low1;
            w[2] = V::xor3(high0, w[3], key1);
            w[3] = low0;
        }
        k0 += 0x9E3779B9;
        k1 += 0xBB67AE85;
    }
}

// Blocks of one room, 2 kLanes at a time, each lane a block.
template<class V>
void roomWordsLanes(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock,
                    std::size_t blocks, std::uint32_t *words)
{
    constexpr unsigned kLanes = V::kLanes;
    const typename V::Reg roomLow = V::set1(std::uint32_t(room));
    const typename V::Reg roomHigh = V::set1(std::uint32_t(room >> 32));
    for (std::size_t done = 0; done < blocks; done += 2 * kLanes) {
        typename V::Reg c[2][4];
        for (unsigned set = 0; set < 2; ++set) {
            const std::uint64_t block = firstBlock + done + set * kLanes;
            if ((block & 0xFFFFFFFF) <= 0xFFFFFFFF - kLanes) {
                c[set][0] = V::addLanes(V::set1(std::uint32_t(block)));
                c[set][3] = V::set1(std::uint32_t(block >> 32));
            } else {
                // The lanes cross a multiple of 2^32 blocks, once in 16 GiB of a room.
                std::uint32_t low[kLanes];
                std::uint32_t high[kLanes];
                for (unsigned lane = 0; lane < kLanes; ++lane) {
                    low[lane] = std::uint32_t(block + lane);
                    high[lane] = std::uint32_t((block + lane) >> 32);
                }
                c[set][0] = V::load(low);
                c[set][3] = V::load(high);
            }
            c[set][1] = roomLow;
            c[set][2] = roomHigh;
        }
        philoxLanes<V, 2>(c, seed);
        if (blocks - done >= 2 * kLanes) {
            V::storeBlocks(words + 4 * done, c[0]);
            V::storeBlocks(words + 4 * (done + kLanes), c[1]);
        } else {
            std::uint32_t out[8 * kLanes];
            V::storeBlocks(out, c[0]);
            V::storeBlocks(out + 4 * kLanes, c[1]);
            for (std::size_t i = 0; i < 4 * (blocks - done); ++i)
                words[4 * done + i] = out[i];
        }
    }
}

// Loads the numbers of rooms first + h kLanes + lane, for h 0 and 1, as the counters' second and
// third words.
template<class V>
[[gnu::always_inline]] inline void loadRooms(std::uint64_t first, typename V::Reg (&low)[2],
                                             typename V::Reg (&high)[2])
{
    constexpr unsigned kLanes = V::kLanes;
    for (unsigned h = 0; h < 2; ++h) {
        std::uint32_t lows[kLanes];
        std::uint32_t highs[kLanes];
        for (unsigned lane = 0; lane < kLanes; ++lane) {
            const std::uint64_t room = first + h * kLanes + lane;
            lows[lane] = std::uint32_t(room);
            highs[lane] = std::uint32_t(room >> 32);
        }
        low[h] = V::load(lows);
        high[h] = V::load(highs);
    }
}

// Makes block number block of the 2 kLanes rooms whose numbers low and high hold, in c.
template<class V>
[[gnu::always_inline]] inline void roomsBlock(std::uint64_t block, const typename V::Reg (&low)[2],
                                              const typename V::Reg (&high)[2], std::uint64_t seed,
                                              typename V::Reg (&c)[2][4])
{
    for (unsigned h = 0; h < 2; ++h) {
        c[h][0] = V::set1(std::uint32_t(block));
        c[h][1] = low[h];
        c[h][2] = high[h];
        c[h][3] = V::set1(std::uint32_t(block >> 32));
    }
    philoxLanes<V, 2>(c, seed);
}

// The first blocks of many rooms, 2 kLanes rooms at a time, each lane a room.
template<class V>
void roomsWordsLanes(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t blocks,
                     std::uint32_t *words)
{
    constexpr unsigned kLanes = V::kLanes;
    for (std::size_t group = 0; group < count; group += 2 * kLanes) {
        typename V::Reg roomLow[2];
        typename V::Reg roomHigh[2];
        loadRooms<V>(first + group, roomLow, roomHigh);
        const std::size_t here = count - group < 2 * kLanes ? count - group : 2 * kLanes;
        for (std::size_t block = 0; block < blocks; ++block) {
            typename V::Reg c[2][4];
            roomsBlock<V>(block, roomLow, roomHigh, seed, c);
            std::uint32_t out[8 * kLanes];
            V::storeBlocks(out, c[0]);
            V::storeBlocks(out + 4 * kLanes, c[1]);
            for (std::size_t room = 0; room < here; ++room) {
                std::uint32_t *to = words + 4 * (blocks * (group + room) + block);
                for (int w = 0; w < 4; ++w)
                    to[w] = out[4 * room + w];
            }
        }
    }
}

// Rooms 2 kLanes at a time, each lane a room: its people's days as 16-bit lanes, and every pair
// compared. A year of equally likely days draws a day from a word; a weighted one from two, by
// its alias table's slots (slots, two words a slot, or null for equal days).
template<class V>
void smallRoomsLanes(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t people,
                     std::uint64_t days, const std::uint32_t *slots, std::uint8_t *shared)
{
    constexpr unsigned kLanes = V::kLanes;
    const typename V::Reg daysReg = V::set1(std::uint32_t(days));
    // A block of four words is four people of a year of equal days, two of a weighted one.
    const std::size_t perBlock = slots ? 2 : 4;
    const std::size_t blocks = (people + perBlock - 1) / perBlock;
    for (std::size_t group = 0; group < count; group += 2 * kLanes) {
        // A day a person, and the rest of the last block's.
        typename V::Reg day[kMostSmallRoomPeople + 3];
        typename V::Reg roomLow[2];
        typename V::Reg roomHigh[2];
        loadRooms<V>(first + group, roomLow, roomHigh);
        for (std::size_t block = 0; block < blocks; ++block) {
            typename V::Reg c[2][4];
            roomsBlock<V>(block, roomLow, roomHigh, seed, c);
            if (slots) {
                // Year::draw() of a 64-bit number, the block's first word its high half.
                for (int p = 0; p < 2; ++p) {
                    day[2 * block + p] =
                        V::pack16(V::aliasDay(c[0][2 * p], c[0][2 * p + 1], daysReg, slots),
                                  V::aliasDay(c[1][2 * p], c[1][2 * p + 1], daysReg, slots));
                }
                continue;
            }
            // A day from a word as Year::drawEqual() draws it: (word * days) / 2^32.
            for (int w = 0; w < 4; ++w) {
                day[4 * block + w] =
                    V::pack16(V::mulHigh(c[0][w], daysReg), V::mulHigh(c[1][w], daysReg));
            }
        }
        typename V::Found found = V::none();
        for (std::size_t a = 0; a + 1 < people; ++a) {
            for (std::size_t b = a + 1; b < people; ++b)
                found = V::orEqual(found, day[a], day[b]);
        }
        std::uint8_t lanes[2 * kLanes];
        V::store(lanes, found);
        // A packed lane k holds room (k / 4 odd ? kLanes : 0) + (k / 8) * 4 + k % 4.
        for (unsigned k = 0; k < 2 * kLanes; ++k) {
            const std::size_t room = group + (k / 4 % 2) * kLanes + (k / 8) * 4 + k % 4;
            if (room < count)
                shared[room] = lanes[k];
        }
    }
}

} // namespace
} // namespace simulation
