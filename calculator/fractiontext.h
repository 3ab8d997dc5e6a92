#pragma once

// Exact fractions written out in decimal, which for a value of hundreds of millions of bits takes
// longer than computing it: in halves, with the budget polled between them, and priced before.

#include "budget.h"
#include "flint.h"

#include <string>

namespace calculator {

// Returns x as Rational::toString() writes it ("p/q", or "p" for a whole number), polling the
// budget between the divisions that split each number into halves of its decimal digits.
std::string fractionText(const Rational &x, const Budget &budget);

// Returns x (at least 0) in decimal, as Integer::toString() writes it: for a large number, in
// halves on the spare cores.
std::string decimalText(const Integer &x);

// Returns the estimated seconds that writing a number of the given bits in decimal takes.
double decimalTextSeconds(double bits);

} // namespace calculator
