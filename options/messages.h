#pragma once

// The calculator's refusals and a weights file's faults, in the command line's words.

#include "calculator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace options {

// Returns the one line that tells the user why the calculator refused, with the options to
// change and the figures of the limit in force.
std::string describe(const calculator::Refusal &refusal);

// Returns what is wrong with the weights file named file (quoted), as a sentence about it:
// "'counts.csv' line 2 has a negative count".
std::string weightsErrorText(const calculator::WeightsError &error, std::string_view file);

// Returns why an entry of a model list names no year, with %1 where the entry goes.
std::string modelErrorText(calculator::ModelError error);

// Returns the line that refuses simulated rooms estimated to take needed seconds, where allowed
// are allowed.
std::string roomsTooSlowText(double needed, double allowed);

// Returns the line that refuses simulated rooms whose one thread needs more than allowed bytes.
std::string roomsTooLargeText(double allowed);

// Returns the line that tells of rooms the clock stopped after allowed seconds: the last row run
// ran run of rooms rooms.
std::string roomsOutOfTimeText(double allowed, std::uint64_t run, std::uint64_t rooms);

} // namespace options
