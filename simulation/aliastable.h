#pragma once

// Draws a day of a weighted year in constant time, by Walker's alias method (in Vose's stable
// construction): each slot holds a threshold and a second day, so a draw is one random number,
// one slot and one comparison, chosen without a branch.

#include <cstdint>
#include <vector>

namespace simulation {

class AliasTable
{
public:
    // Builds the table for days with the given weights (not all zero, each at most 2^63).
    explicit AliasTable(const std::vector<std::uint64_t> &weights);

    std::uint64_t size() const { return m_slots.size() / 2; }
    // The slots as words, two a slot: its threshold, then its second day.
    const std::uint32_t *slotWords() const { return m_slots.data(); }

    // Returns a day from 0 to size() - 1, each with the chance its weight gives, from a uniform
    // 64-bit random number: its high half picks the slot, its low half decides the slot's day.
    std::uint32_t draw(std::uint64_t random) const
    {
        return drawFrom(m_slots.data(), size(), random);
    }
    // The same from a table's slot words and its size, as a caller that holds only those draws.
    static std::uint32_t drawFrom(const std::uint32_t *words, std::uint64_t size,
                                  std::uint64_t random)
    {
        const std::uint64_t slot = ((random >> 32) * size) >> 32;
        const std::uint32_t threshold = words[2 * slot];
        const std::uint32_t alias = words[2 * slot + 1];
        const std::uint32_t low = std::uint32_t(random);
        // Taken as arithmetic, so that the compiler emits no branch to mispredict.
        const std::uint32_t keep = std::uint32_t(low < threshold) * 0xFFFFFFFFu;
        return (std::uint32_t(slot) & keep) | (alias & ~keep);
    }

private:
    // Two words a slot: the slot keeps its own day below the first, of 2^32, and else gives the
    // second.
    std::vector<std::uint32_t> m_slots;
};

} // namespace simulation
