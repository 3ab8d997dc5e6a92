// The rooms' generator: Philox4x32-10 as its authors give it, and the vector kernels word for
// word the same as plain code, on whatever vector units this processor has.

#include "philox.h"
#include "aliastable.h"
#include "smallrooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using simulation::Vectors;

// The vector units this processor has, plain code first.
std::vector<Vectors> vectorsHere()
{
    std::vector<Vectors> here {Vectors::None};
    for (const Vectors v : {Vectors::Avx2, Vectors::Avx512}) {
        if (v <= simulation::bestVectors())
            here.push_back(v);
    }
    return here;
}

TEST(Philox, GivesItsAuthorsKnownAnswers)
{
    // Random123's known-answer vectors for Philox4x32-10: counter, key (low word first), output.
    struct Case
    {
        simulation::PhiloxBlock counter;
        std::uint64_t key;
        simulation::PhiloxBlock out;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, {0x6627e8d5, 0xe169c58d, 0xbc57ac4c, 0x9b00dbd8}},
        {{0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
         0xffffffffffffffff,
         {0x408f276d, 0x41c83b0e, 0xa20bc7c6, 0x6d5451fd}},
        {{0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344},
         0x299f31d0a4093822,
         {0xd16cfe09, 0x94fdcceb, 0x5001e420, 0x24126ea1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(simulation::philox4x32(c.counter, c.key), c.out);
}

TEST(Philox, EveryWayOfMakingARoomsWordsGivesTheSameWords)
{
    // Runs of every length around a register's worth of lanes, from blocks that cross a
    // multiple of 2^32 and rooms whose numbers use both halves.
    const std::uint64_t starts[] = {0, 5, 0xFFFFFFFFull - 20, 0x1FFFFFFF0ull};
    const std::uint64_t rooms[] = {0, 17, 0x8000000000000003ull};
    for (const Vectors vectors : vectorsHere()) {
        for (const std::uint64_t room : rooms) {
            for (const std::uint64_t start : starts) {
                for (std::size_t blocks = 1; blocks <= 70; ++blocks) {
                    std::vector<std::uint32_t> words(4 * blocks + 1, 0xA5A5A5A5);
                    simulation::roomWordsWith(vectors, 2026, room, start, blocks, words.data());
                    for (std::size_t b = 0; b < blocks; ++b) {
                        const auto expected = simulation::roomBlock(2026, room, start + b);
                        for (int w = 0; w < 4; ++w) {
                            ASSERT_EQ(words[4 * b + w], expected[w])
                                << int(vectors) << ": room " << room << ", block " << start + b;
                        }
                    }
                    EXPECT_EQ(words.back(), 0xA5A5A5A5) << "written past the last block";
                }
            }
        }
    }
    // Many rooms' first blocks at once, the rooms' numbers crossing 2^32.
    for (const Vectors vectors : vectorsHere()) {
        for (const std::size_t count : {1, 31, 33, 70}) {
            for (const std::size_t blocks : {1, 7}) {
                const std::uint64_t first = 0xFFFFFFFFull - 35;
                std::vector<std::uint32_t> words(4 * blocks * count + 1, 0xA5A5A5A5);
                simulation::roomsWordsWith(vectors, 3, first, count, blocks, words.data());
                for (std::size_t i = 0; i < count; ++i) {
                    for (std::size_t b = 0; b < blocks; ++b) {
                        const auto expected = simulation::roomBlock(3, first + i, b);
                        for (int w = 0; w < 4; ++w) {
                            ASSERT_EQ(words[4 * (blocks * i + b) + w], expected[w])
                                << int(vectors) << ": room " << first + i << ", block " << b;
                        }
                    }
                }
                EXPECT_EQ(words.back(), 0xA5A5A5A5) << "written past the last room";
            }
        }
    }
    // Read from any word, one at a time or in runs, a room's words are the same; so are those of
    // a room whose first blocks were made with other rooms'.
    std::vector<std::uint32_t> made(4 * 3);
    simulation::roomsWords(9, 4, 1, 3, made.data());
    simulation::RoomWords continued(9, 4, made);
    std::vector<std::uint32_t> all;
    simulation::RoomWords whole(9, 4);
    for (int i = 0; i < 1000; ++i)
        all.push_back(whole.next32());
    for (const std::uint64_t from : {0, 1, 3, 4, 7, 255, 257, 999}) {
        simulation::RoomWords part(9, 4, from, 2);
        for (std::uint64_t i = from; i < 1000;) {
            for (const std::uint32_t word :
                 part.take(std::min<std::uint64_t>(1 + i % 37, 1000 - i)))
                ASSERT_EQ(word, all[i++]) << "from word " << from;
        }
    }
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(continued.next32(), all[std::size_t(i)]) << "word " << i << " after made ones";
    simulation::RoomWords pairs(9, 4);
    EXPECT_EQ(pairs.next64(), std::uint64_t(all[0]) << 32 | all[1]);
}

TEST(Philox, SmallRoomsAreComparedAsPlainCodeComparesThem)
{
    // Every size of room the kernels take, in years from one day (everyone shares) to 2^16 (few
    // do), of equal days and weighted, a count of rooms that is no multiple of a register's,
    // from numbers that cross 2^32.
    const auto weighted = [](std::size_t days) {
        std::vector<std::uint64_t> weights(days);
        for (std::size_t d = 0; d < days; ++d)
            weights[d] = 1 + (d * 7919) % 1000;
        return simulation::AliasTable(weights);
    };
    const simulation::AliasTable tables[] = {weighted(1), weighted(2), weighted(366),
                                             weighted(65536)};
    for (const Vectors vectors : vectorsHere()) {
        for (const std::uint64_t days : {1, 2, 365, 65536}) {
            for (const bool weights : {false, true}) {
                const simulation::AliasTable *table = nullptr;
                for (const auto &t : tables) {
                    if (weights && (t.size() == days || (days == 365 && t.size() == 366)))
                        table = &t;
                }
                const std::uint64_t size = table ? table->size() : days;
                const std::uint32_t *slots = table ? table->slotWords() : nullptr;
                for (std::size_t people = 0; people <= simulation::kMostSmallRoomPeople; ++people) {
                    const std::uint64_t first = 0xFFFFFFFFull - 40;
                    const std::size_t count = 101;
                    std::vector<std::uint8_t> plain(count + 1, 7);
                    std::vector<std::uint8_t> fast(count + 1, 7);
                    simulation::smallRoomsShareWith(Vectors::None, 5, first, count, people, size,
                                                    slots, plain.data());
                    simulation::smallRoomsShareWith(vectors, 5, first, count, people, size, slots,
                                                    fast.data());
                    EXPECT_EQ(fast, plain) << int(vectors) << ": " << size << " days, "
                                           << (slots ? "weighted, " : "") << people << " people";
                    EXPECT_EQ(fast.back(), 7) << "written past the last room";
                    if (size == 1 && people >= 2) {
                        EXPECT_EQ(plain[0], 1);
                    }
                }
            }
        }
    }
    // The plain code draws a weighted room's people as the alias table does.
    const simulation::AliasTable &year = tables[2];
    for (std::uint64_t room = 0; room < 200; ++room) {
        simulation::RoomWords words(5, room);
        std::uint32_t day[3];
        for (std::uint32_t &d : day)
            d = year.draw(words.next64());
        std::uint8_t shared = 0;
        simulation::smallRoomsShareWith(Vectors::None, 5, room, 1, 3, year.size(), year.slotWords(),
                                        &shared);
        EXPECT_EQ(shared, day[0] == day[1] || day[0] == day[2] || day[1] == day[2]);
    }
}

} // namespace
