#pragma once

// The options that shared-birthday-table and the explorer both take, as their --help lists them.

#include <string>
#include <string_view>

// Returns the options' part of --help, where the group sizes are defaultPeople when none are
// given ("2..100").
std::string optionsHelp(std::string_view defaultPeople);
