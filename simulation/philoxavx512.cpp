// The vector kernels for AVX-512 (its foundation and its byte and word instructions): sixteen
// 32-bit lanes a register. Built with those alone, and run only where the processor has them.

#include "philoxkernel.h"

// GCC 12 takes the deliberately undefined register that its own shifts start from for an
// uninitialised variable.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

namespace simulation {
namespace {

struct Avx512
{
    using Reg = __m512i;
    using Found = __mmask32;
    static constexpr unsigned kLanes = 16;

    static Reg load(const std::uint32_t *from) { return _mm512_loadu_si512(from); }
    static void store(std::uint32_t *to, Reg r) { _mm512_storeu_si512(to, r); }
    static Reg set1(std::uint32_t value) { return _mm512_set1_epi32(int(value)); }
    static Reg addLanes(Reg r)
    {
        return _mm512_add_epi32(
            r, _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    }
    static void storeBlocks(std::uint32_t *to, const Reg c[4])
    {
        // Pairs of words, then fours: each 128 bits of b[j] is block 4i + j, for i from 0 to 3.
        const Reg low01 = _mm512_unpacklo_epi32(c[0], c[1]);
        const Reg high01 = _mm512_unpackhi_epi32(c[0], c[1]);
        const Reg low23 = _mm512_unpacklo_epi32(c[2], c[3]);
        const Reg high23 = _mm512_unpackhi_epi32(c[2], c[3]);
        const Reg b[4] = {_mm512_unpacklo_epi64(low01, low23), _mm512_unpackhi_epi64(low01, low23),
                          _mm512_unpacklo_epi64(high01, high23),
                          _mm512_unpackhi_epi64(high01, high23)};
        // Blocks 0 to 3 from the first 128 bits of each, and so on: two shuffles of 128-bit
        // quarters a register of output.
        const Reg b01low = _mm512_shuffle_i64x2(b[0], b[1], 0x44); // b0.0 b0.1 b1.0 b1.1
        const Reg b23low = _mm512_shuffle_i64x2(b[2], b[3], 0x44);
        const Reg b01high = _mm512_shuffle_i64x2(b[0], b[1], 0xEE); // b0.2 b0.3 b1.2 b1.3
        const Reg b23high = _mm512_shuffle_i64x2(b[2], b[3], 0xEE);
        _mm512_storeu_si512(to, _mm512_shuffle_i64x2(b01low, b23low, 0x88)); // blocks 0-3
        _mm512_storeu_si512(to + 16, _mm512_shuffle_i64x2(b01low, b23low, 0xDD)); // 4-7
        _mm512_storeu_si512(to + 32, _mm512_shuffle_i64x2(b01high, b23high, 0x88)); // 8-11
        _mm512_storeu_si512(to + 48, _mm512_shuffle_i64x2(b01high, b23high, 0xDD)); // 12-15
    }
    // The three-way exclusive or in one instruction: 0x96 is a ^ b ^ c as a truth table.
    static Reg xor3(Reg a, Reg b, Reg c) { return _mm512_ternarylogic_epi32(a, b, c, 0x96); }
    static Reg mulHigh(Reg a, Reg m)
    {
        const Reg even = _mm512_mul_epu32(a, m);
        const Reg odd = _mm512_mul_epu32(_mm512_srli_epi64(a, 32), m);
        return _mm512_mask_blend_epi32(0xAAAA, _mm512_srli_epi64(even, 32), odd);
    }
    static Reg mulLow(Reg a, Reg m) { return _mm512_mullo_epi32(a, m); }
    static Reg pack16(Reg a, Reg b) { return _mm512_packus_epi32(a, b); }
    static Reg aliasDay(Reg high, Reg low, Reg days, const std::uint32_t *slots)
    {
        const Reg slot = mulHigh(high, days);
        const Reg index = _mm512_slli_epi32(slot, 1);
        const Reg threshold = _mm512_i32gather_epi32(index, slots, 4);
        const Reg alias = _mm512_i32gather_epi32(index, slots + 1, 4);
        return _mm512_mask_blend_epi32(_mm512_cmplt_epu32_mask(low, threshold), alias, slot);
    }
    static Found none() { return 0; }
    static Found orEqual(Found found, Reg a, Reg b)
    {
        return found | _mm512_cmpeq_epi16_mask(a, b);
    }
    static void store(std::uint8_t *to, Found found)
    {
        for (int k = 0; k < 32; ++k)
            to[k] = (found >> k) & 1;
    }
};

} // namespace

void avx512::roomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock,
                       std::size_t blocks, std::uint32_t *words)
{
    roomWordsLanes<Avx512>(seed, room, firstBlock, blocks, words);
}

void avx512::roomsWords(std::uint64_t seed, std::uint64_t first, std::size_t count,
                        std::size_t blocks, std::uint32_t *words)
{
    roomsWordsLanes<Avx512>(seed, first, count, blocks, words);
}

void avx512::smallRoomsShare(std::uint64_t seed, std::uint64_t first, std::size_t count,
                             std::size_t people, std::uint64_t days, const std::uint32_t *slots,
                             std::uint8_t *shared)
{
    smallRoomsLanes<Avx512>(seed, first, count, people, days, slots, shared);
}

} // namespace simulation
