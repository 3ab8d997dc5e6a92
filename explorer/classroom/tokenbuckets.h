#pragma once

// How often each address may ask: a bucket of tokens an address, refilled at a steady rate, so
// that a phone's page and its sends pass and a flood from one address does not. The buckets kept
// are bounded: where too many addresses have asked, the longest idle is forgotten.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace classroom {

class TokenBuckets
{
public:
    // Each address starts with capacity tokens and gains perSecond a second, up to capacity;
    // at most kept addresses are remembered.
    TokenBuckets(double capacity, double perSecond, std::size_t kept = 4096);

    // Returns whether address may make a request at nowMs (a monotonic clock, in milliseconds),
    // taking a token where it may.
    bool take(const std::string &address, std::int64_t nowMs);

private:
    struct Bucket
    {
        double tokens = 0;
        std::int64_t lastMs = 0;
    };
    double m_capacity;
    double m_perSecond;
    std::size_t m_kept;
    std::unordered_map<std::string, Bucket> m_buckets;
};

} // namespace classroom
