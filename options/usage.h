#pragma once

// The options that shared-birthday-table and the explorer both take, as their --help lists them.

#include "options.h"

#include <string>
#include <string_view>

namespace options {

// Returns the options' part of --help, where the group sizes are defaultPeople when none are
// given ("2..100") and a range may be as long as rows allows.
std::string optionsHelp(std::string_view defaultPeople,
                        OptionReader::Rows rows = OptionReader::Rows::Limited);

// Returns the line that tells of a bad argument, fault, and where to read about the right ones:
// "shared-birthday-table: fault; try 'shared-birthday-table --help'", without a line end.
std::string badArgumentLine(std::string_view program, std::string_view fault);

} // namespace options
