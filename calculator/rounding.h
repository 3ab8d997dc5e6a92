#pragma once

// Decimal digits that are proved: an exact fraction is rounded directly; a ball is rounded only
// where every number in it rounds alike.

#include "flint.h"

#include <optional>
#include <string>

namespace calculator {

// Returns x rounded to digits decimals (0 to 1000) with separator before them, a tie going to
// the even last digit (1/4 to one decimal is "0.2", 3/4 is "0.8"); a value that rounds to zero
// has no sign.
std::string roundedDecimal(const Rational &x, int digits, char separator = '.');

// Returns what every number in x rounds to, as above; nullopt where they do not all round alike
// (so also where x holds a tie).
std::optional<std::string> roundedDecimal(const Ball &x, int digits, char separator = '.');

} // namespace calculator
