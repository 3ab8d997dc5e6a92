#pragma once

// What the command line asks for, checked in full before any work starts.

#include "flint.h"
#include "model.h"
#include "question.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class Format { Text, Csv, Json };

struct Settings
{
    bool help = false;
    bool version = false;
    // No option that changes the output was given: the classic table, as it always was.
    bool classic = true;

    calculator::Integer firstPeople {2};
    calculator::Integer lastPeople {100};
    std::vector<calculator::Model> models;
    calculator::Request request;
    std::optional<calculator::Rational> target;
    std::string targetText;
    int digits = 6;
    bool exact = false;
    bool approximations = false;
    Format format = Format::Text;
};

inline constexpr ulong kMostRows = 100000;

// Returns the settings the arguments (without the program's name) ask for, or the one line that
// says which argument is wrong and what it allows. Reads the file that --weights names.
std::variant<Settings, std::string> parseArguments(int argc, char *argv[]);
