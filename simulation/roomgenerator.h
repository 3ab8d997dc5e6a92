#pragma once

// The random numbers of a room: its own generator, which follows from the seed and the room's
// number alone.

#include <pcg_random.hpp>

#include <cstdint>

namespace simulation {

// splitmix64's step: a strong mix of 64 bits, Steele, Lea and Flood's.
inline std::uint64_t splitmix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// Returns the generator of room number room of a run seeded with seed: PCG64 whose state and
// stream are four outputs of splitmix64 from a point that mixes the seed and then the room. Rooms
// next to each other, or seeds, get unrelated generators; PCG's own streams of adjacent numbers
// are close to each other.
inline pcg64 roomGenerator(std::uint64_t seed, std::uint64_t room)
{
    std::uint64_t point = seed;
    point = splitmix(point) + 4 * 0x9e3779b97f4a7c15 * room;
    const std::uint64_t a = splitmix(point);
    const std::uint64_t b = splitmix(point);
    const std::uint64_t c = splitmix(point);
    const std::uint64_t d = splitmix(point);
    __extension__ using Wide = unsigned __int128;
    return pcg64((Wide(a) << 64) | b, (Wide(c) << 64) | d);
}

} // namespace simulation
