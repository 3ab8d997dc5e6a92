/*
 * Limits requests without a timer: take() finds or makes the address's bucket, adds the tokens
 * earned since its last call, and spends one if a whole one is there.
 */
#include "tokenbuckets.h"

#include <algorithm>

namespace classroom {

// At least one bucket is kept, so that take() never seeks the longest idle in an empty map.
TokenBuckets::TokenBuckets(double capacity, double perSecond, std::size_t kept)
    : m_capacity(capacity), m_perSecond(perSecond), m_kept(std::max<std::size_t>(kept, 1))
{ }

bool TokenBuckets::take(const std::string &address, std::int64_t nowMs)
{
    auto found = m_buckets.find(address);
    if (found == m_buckets.end()) {
        if (m_buckets.size() >= m_kept) {
            // An address idle long enough to have refilled is as good as new: forget the
            // longest idle.
            const auto idle = std::min_element(
                m_buckets.begin(), m_buckets.end(),
                [](const auto &a, const auto &b) { return a.second.lastMs < b.second.lastMs; });
            m_buckets.erase(idle);
        }
        found = m_buckets.emplace(address, Bucket {m_capacity, nowMs}).first;
    }
    Bucket &bucket = found->second;
    const double elapsed = double(std::max<std::int64_t>(0, nowMs - bucket.lastMs)) / 1000;
    bucket.tokens = std::min(m_capacity, bucket.tokens + elapsed * m_perSecond);
    bucket.lastMs = nowMs;
    // A refusal keeps the fraction: at 2 tokens a second, 0.5 reaches 1 after 250 ms.
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

} // namespace classroom
