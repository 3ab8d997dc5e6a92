#pragma once

// The figures of a run written out: a value to so many decimals, and a mean count of rooms however
// large: the mean number of groups that share a day
// reaches 10^300 and more in rooms of a million, beyond a double, and is kept scaled.

#include <string>

namespace simulation {

// Returns value with decimals digits after separator.
std::string fixedText(double value, int decimals, char separator);

// Returns the count scaled * 2^shift: with decimals digits after separator, or from 10^15 on as
// a power of ten with as many digits after the first (up to 16), read from its logarithm where
// it is beyond a double.
std::string countText(double scaled, int shift, int decimals, char separator);

} // namespace simulation
