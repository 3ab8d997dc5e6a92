#pragma once

// Standard output for both shared-birthday-table programs.

#include <string_view>

// The name the programs speak as in their messages.
inline constexpr char kProgram[] = "shared-birthday-table";

// Writes text to standard output and returns the exit status: 0 where all of it got there, else
// 1 after a line on standard error that says why (a full disk). A pipe closed by its reader ends
// the program through SIGPIPE, quietly, as the standard tools end (status 141 in a shell); only
// where SIGPIPE is ignored does the write fail, and that is reported as the others are.
int writeAll(std::string_view text);
