#pragma once

// The short code a class types to join its room, and the tokens that tell its phones apart: drawn
// from letters and digits that cannot be taken for one another on a projector or a phone's
// keyboard (no 0 or o, 1, i or l), in lower case as an address is typed.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace classroom {

inline constexpr std::string_view kCodeAlphabet = "23456789abcdefghjkmnpqrstuvwxyz";
inline constexpr std::size_t kCodeLength = 5;

// Returns a code of length characters of kCodeAlphabet, each drawn uniformly by random.
std::string randomCode(std::mt19937_64 &random, std::size_t length = kCodeLength);
// Returns whether typed is code, in any case.
bool isCode(std::string_view typed, std::string_view code);

} // namespace classroom
