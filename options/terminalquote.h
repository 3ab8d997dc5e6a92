#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace options {

// Returns text between single quotes, fit to show on a terminal whatever it holds: valid UTF-8
// passes through, except that each control character (C0, DEL and C1) and each bidirectional
// formatting character (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) becomes an
// escape, \xNN below U+0080 and \uNNNN above; every byte that is not part of valid UTF-8
// (a stray continuation byte, a truncated, overlong or surrogate sequence) becomes \xNN.
// A text of more than kMostQuoted characters is cut to that many, its start and its end with
// "..." between, so that a huge paste does not bury the message it is quoted in.
std::string terminalQuoted(std::string_view text);

inline constexpr std::size_t kMostQuoted = 60;

} // namespace options
