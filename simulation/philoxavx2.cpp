// The vector kernels for AVX2: eight 32-bit lanes a register. Built with -mavx2 alone, and run
// only where the processor has it.

#include "philoxkernel.h"

#include <immintrin.h>

namespace simulation {
namespace {

// The AVX2 operations that the kernel templates are instantiated with. Reg holds eight 32-bit
// lanes; Found has the same type but is read as sixteen 16-bit lanes, one for each of the 16 rooms
// worked on together.
struct Avx2
{
    using Reg = __m256i;
    using Found = __m256i;
    static constexpr unsigned kLanes = 8;

    static Reg load(const std::uint32_t *from)
    {
        // The unaligned form, since the kernels load from and store to plain arrays of words.
        return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from));
    }
    static void store(std::uint32_t *to, Reg r)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(to), r);
    }
    static Reg set1(std::uint32_t value) { return _mm256_set1_epi32(int(value)); }
    static Reg addLanes(Reg r)
    {
        return _mm256_add_epi32(r, _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static void storeBlocks(std::uint32_t *to, const Reg c[4])
    {
        // Pairs of words, then fours: b0 holds blocks 0 and 4, b1 1 and 5, and so on.
        const Reg low01 = _mm256_unpacklo_epi32(c[0], c[1]);
        const Reg high01 = _mm256_unpackhi_epi32(c[0], c[1]);
        const Reg low23 = _mm256_unpacklo_epi32(c[2], c[3]);
        const Reg high23 = _mm256_unpackhi_epi32(c[2], c[3]);
        const Reg b0 = _mm256_unpacklo_epi64(low01, low23);
        const Reg b1 = _mm256_unpackhi_epi64(low01, low23);
        const Reg b2 = _mm256_unpacklo_epi64(high01, high23);
        const Reg b3 = _mm256_unpackhi_epi64(high01, high23);
        __m256i *out = reinterpret_cast<__m256i *>(to);
        // The unpacks work within each 128-bit half, which leaves blocks 0 and 4 side by side.
        // Selector 0x20 joins the low halves of its two registers and 0x31 the high ones, so the
        // four stores write blocks 0-1, 2-3, 4-5 and 6-7.
        _mm256_storeu_si256(out, _mm256_permute2x128_si256(b0, b1, 0x20));
        _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(b2, b3, 0x20));
        _mm256_storeu_si256(out + 2, _mm256_permute2x128_si256(b0, b1, 0x31));
        _mm256_storeu_si256(out + 3, _mm256_permute2x128_si256(b2, b3, 0x31));
    }
    static Reg xor3(Reg a, Reg b, Reg c) { return _mm256_xor_si256(_mm256_xor_si256(a, b), c); }
    static Reg mulHigh(Reg a, Reg m)
    {
        // The multiplication takes only the even lanes and gives 64-bit products, so the odd lanes
        // are shifted down for a second one. m needs no shift because it holds the same value in
        // every lane. The even products' high halves are moved down, the odd ones' already lie in
        // the odd lanes, and 0xAA takes those.
        const Reg even = _mm256_mul_epu32(a, m);
        const Reg odd = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), m);
        return _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA);
    }
    static Reg mulLow(Reg a, Reg m) { return _mm256_mullo_epi32(a, m); }
    // Values up to 65535 pass unchanged and larger ones would be clamped. Packing goes by 128-bit
    // halves, giving a0-a3, b0-b3, a4-a7, b4-b7, the order smallRoomsLanes() undoes when it writes
    // its answers.
    static Reg pack16(Reg a, Reg b) { return _mm256_packus_epi32(a, b); }
    static Reg aliasDay(Reg high, Reg low, Reg days, const std::uint32_t *slots)
    {
        const Reg slot = mulHigh(high, days);
        // A slot is two words, the threshold and then the alias, so slot 3 is read from words 6
        // and 7; the gathers' scale of 4 turns word indices into bytes.
        const Reg index = _mm256_slli_epi32(slot, 1);
        const int *base = reinterpret_cast<const int *>(slots);
        const Reg threshold = _mm256_i32gather_epi32(base, index, 4);
        const Reg alias = _mm256_i32gather_epi32(base + 1, index, 4);
        // low < threshold as unsigned numbers, from a signed comparison with the top bits
        // flipped.
        const Reg flip = _mm256_set1_epi32(int(0x80000000u));
        const Reg keep =
            _mm256_cmpgt_epi32(_mm256_xor_si256(threshold, flip), _mm256_xor_si256(low, flip));
        // Where low is below the threshold the day is the slot itself, otherwise its alias,
        // equality included. Each mask lane is all ones or all zeros, so choosing by bytes never
        // splits a day.
        return _mm256_blendv_epi8(alias, slot, keep);
    }
    static Found none() { return _mm256_setzero_si256(); }
    static Found orEqual(Found found, Reg a, Reg b)
    {
        // Equal days set all 16 bits of their lane, and the or keeps a room marked through the
        // later pairs.
        return _mm256_or_si256(found, _mm256_cmpeq_epi16(a, b));
    }
    static void store(std::uint8_t *to, Found found)
    {
        // Copied out as 16-bit lanes so that a marked lane, 0xFFFF, becomes the byte 1.
        std::uint16_t lanes[16];
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(lanes), found);
        for (int k = 0; k < 16; ++k)
            to[k] = lanes[k] != 0;
    }
};

} // namespace

void avx2::roomWords(std::uint64_t seed, std::uint64_t room, std::uint64_t firstBlock,
                     std::size_t blocks, std::uint32_t *words)
{
    roomWordsLanes<Avx2>(seed, room, firstBlock, blocks, words);
}

void avx2::roomsWords(std::uint64_t seed, std::uint64_t first, std::size_t count,
                      std::size_t blocks, std::uint32_t *words)
{
    roomsWordsLanes<Avx2>(seed, first, count, blocks, words);
}

void avx2::smallRoomsShare(std::uint64_t seed, std::uint64_t first, std::size_t count,
                           std::size_t people, std::uint64_t days, const std::uint32_t *slots,
                           std::uint8_t *shared)
{
    smallRoomsLanes<Avx2>(seed, first, count, people, days, slots, shared);
}

} // namespace simulation
