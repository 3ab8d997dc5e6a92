/*
 * Builds the slots that draw reads. Each day starts with its share of the n slots; days short of a
 * full slot are paired with days that have more, which fill the gap as the slot's second day,
 * until one kind runs out.
 */
#include "aliastable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace simulation {

AliasTable::AliasTable(const std::vector<std::uint64_t> &weights)
{
    const std::size_t n = weights.size();
    // Days are kept in 32-bit words, and drawFrom multiplies a 32-bit number by the size in 64
    // bits.
    if (n == 0 || n >= (std::size_t(1) << 32))
        throw std::invalid_argument("an alias table takes 1 to 2^32 - 1 days");
    long double total = 0;
    for (const std::uint64_t weight : weights)
        total += static_cast<long double>(weight);
    if (total <= 0)
        throw std::invalid_argument("an alias table needs a weight above zero");
    // Each day's share of n slots: 1 fills a slot exactly.
    std::vector<long double> share(n);
    std::vector<std::uint32_t> small;
    std::vector<std::uint32_t> large;
    for (std::size_t day = 0; day < n; ++day) {
        // Weights 1 and 3 give shares 0.5 and 1.5: slot 0 gets threshold 2^31 and alias 1, and
        // slot 1 stays whole, so day 0 has the chance 1/4.
        share[day] = static_cast<long double>(weights[day]) * static_cast<long double>(n) / total;
        (share[day] < 1 ? small : large).push_back(std::uint32_t(day));
    }
    m_slots.assign(2 * n, 0);
    const auto set = [this](std::uint32_t slot, std::uint32_t threshold, std::uint32_t alias) {
        m_slots[2 * std::size_t(slot)] = threshold;
        m_slots[2 * std::size_t(slot) + 1] = alias;
    };
    const long double full = 4294967296.0L; // 2^32
    while (!small.empty() && !large.empty()) {
        const std::uint32_t less = small.back();
        small.pop_back();
        const std::uint32_t more = large.back();
        // A share just under 1 can round to 2^32, which would not fit in the word.
        const long double threshold = std::round(share[less] * full);
        set(less, std::uint32_t(std::min(threshold, full - 1)), more);
        share[more] -= 1 - share[less];
        if (share[more] < 1) {
            large.pop_back();
            small.push_back(more);
        }
    }
    // What is left fills its slot whole, up to rounding.
    for (const auto *rest : {&large, &small}) {
        // With the day as its own alias, the slot gives it even when the low half equals the
        // threshold.
        for (const std::uint32_t day : *rest)
            set(day, 0xFFFFFFFFu, day);
    }
}

} // namespace simulation
