#pragma once

// The random numbers of a room: Philox4x32-10 (Salmon, Moraes, Dror and Shaw, "Parallel random
// numbers: as easy as 1, 2, 3", 2011), a counter-based generator whose every block is a pure
// function of its counter and the key. Block b of room r of a run seeded with s is Philox of the
// counter (b low, r low, r high, b high) under the key s, and a room's words are its blocks'
// four in order. A room is read from any point at no cost, and many rooms or blocks are made at
// once in vector registers, where a generator with a state would make them one after another.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace simulation {

using PhiloxBlock = std::array<std::uint32_t, 4>;

// Returns Philox4x32-10 of counter under key (the key's low half first, as its authors number it).
inline PhiloxBlock philox4x32(PhiloxBlock counter, std::uint64_t key)
{
    std::uint32_t k0 = std::uint32_t(key);
    std::uint32_t k1 = std::uint32_t(key >> 32);
    for (int round = 0; round < 10; ++round) {
        const std::uint64_t p0 = std::uint64_t(0xD2511F53) * counter[0];
        const std::uint64_t p1 = std::uint64_t(0xCD9E8D57) * counter[2];
        counter = {std::uint32_t(p1 >> 32) ^ counter[1] ^ k0, std::uint32_t(p1),
                   std::uint32_t(p0 >> 32) ^ counter[3] ^ k1, std::uint32_t(p0)};
        k0 += 0x9E3779B9;
        k1 += 0xBB67AE85;
    }
    return counter;
}

// Returns block number block of room number room of a run seeded with seed.
inline PhiloxBlock roomBlock(std::uint64_t seed, std::uint64_t room, std::uint64_t block)
{
    return philox4x32({std::uint32_t(block), std::uint32_t(room), std::uint32_t(room >> 32),
                       std::uint32_t(block >> 32)},
                      seed);
}

// Writes blocks firstBlock to firstBlock + blocks - 1 of a room, as roomBlock() gives them, to
// words, four a block in order; with the processor's vector units where it has them.
void roomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock, std::size_t blocks,
               std::uint32_t *words);

// Writes blocks 0 to blocks - 1 of rooms first to first + count - 1 to words, each room's in
// order and the rooms one after another (room first + i's from words + 4 * blocks * i); many
// rooms at once in vector registers, where one room's few blocks would wait on each other.
void roomsWords(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t blocks,
                std::uint32_t *words);

// A room's words read in order from a given word on: made first as many blocks as the words
// wanted take, then more at a time as the room goes on, so that a small room makes little more
// than it reads and a large one makes its words in vector registers.
class RoomWords
{
public:
    RoomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstWord = 0,
              std::uint64_t wanted = 8);
    // The room's words from its first on, of which made (whole blocks, which must outlive this)
    // were made already, with other rooms' by roomsWords().
    RoomWords(std::uint64_t seed, std::uint64_t room, std::span<const std::uint32_t> made);

    std::uint32_t next32()
    {
        if (m_next == m_end)
            refill();
        return m_words[m_next++];
    }
    // Returns the next words, at least one and at most most, and reads past them: a run of
    // words at once, for a loop that takes them all.
    std::span<const std::uint32_t> take(std::size_t most)
    {
        if (m_next == m_end)
            refill();
        const std::size_t count = std::min(most, m_end - m_next);
        const std::span<const std::uint32_t> words(m_words + m_next, count);
        m_next += count;
        return words;
    }
    // Two words, the first the high half.
    std::uint64_t next64()
    {
        const std::uint64_t high = next32();
        return high << 32 | next32();
    }

private:
    static constexpr std::size_t kMostBlocks = 64;
    void refill();

    std::uint64_t m_seed;
    std::uint64_t m_room;
    std::uint64_t m_block; // the next block to make
    std::size_t m_blocks; // how many to make at the next refill
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    const std::uint32_t *m_words = nullptr; // m_buffer, or the words made with other rooms'
    std::array<std::uint32_t, 4 * kMostBlocks> m_buffer;
};

} // namespace simulation
