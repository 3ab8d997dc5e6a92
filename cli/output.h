#pragma once

// Standard output for both shared-birthday-table programs.

#include <string_view>

// The name the programs speak as in their messages.
inline constexpr char kProgram[] = "shared-birthday-table";

// Writes text to standard output and returns the exit status: 0 where all of it got there, else
// 1 after a line on standard error that says why (a full disk, a closed pipe).
int writeAll(std::string_view text);
