#pragma once

// The vector kernels of roomWords(), roomsWords() and smallRoomsShare(), one set for each kind of
// vector unit, each in a file of its own built for that unit alone. Only their callers' checks of
// the processor keep them from running where the unit is missing.

#include <cstddef>
#include <cstdint>

namespace simulation {

namespace avx2 {
void roomsWords(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t blocks,
                std::uint32_t *words);
void roomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock, std::size_t blocks,
               std::uint32_t *words);
void smallRoomsShare(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t people,
                     std::uint64_t days, const std::uint32_t *slots, std::uint8_t *shared);
} // namespace avx2

namespace avx512 {
void roomsWords(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t blocks,
                std::uint32_t *words);
void roomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock, std::size_t blocks,
               std::uint32_t *words);
void smallRoomsShare(std::uint64_t seed, std::uint64_t first, std::size_t count, std::size_t people,
                     std::uint64_t days, const std::uint32_t *slots, std::uint8_t *shared);
} // namespace avx512

} // namespace simulation
