#pragma once

// Decimal digits that are proved: an exact fraction is rounded directly; a ball is rounded only
// where every number in it rounds alike, at whatever precision that takes.

#include "flint.h"
#include "question.h"

#include <functional>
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

// Returns the column's value for n people: the exact fraction in lowest terms when exact is set,
// else the value rounded to digits decimals. Throws Refusal(TooLarge) where that would cost more
// than the budget allows.
std::string formattedValue(const Column &column, const Integer &n, int digits, bool exact,
                           char separator, const Budget &budget);

// Returns a real number, given as balls that hold it at any precision, rounded to digits
// decimals. Throws Refusal(TooLarge) where no ball up to kMostPrecision bits decides it.
std::string formattedValue(const std::function<Ball(slong)> &value, int digits, char separator);

} // namespace calculator
