#pragma once

// What the command line asks for, checked in full before any work starts.

#include "calculator.h"
#include "weightsfile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

enum class Format { Text, Csv, Json };

struct Settings
{
    bool help = false;
    bool version = false;
    // No option that changes the output was given: the classic table, as it always was.
    bool classic = true;

    calculator::Request request;
    std::string targetText; // the target as it was written
    std::string weightsPath; // the weights file as it was named, or empty
    std::shared_ptr<const std::string> weightsText; // and its text as it was read
    bool peopleGiven = false; // the group sizes were given, not the default
    Format format = Format::Text;
};

// Returns the settings the arguments ask for (argv[0] being the program's name), or the one line
// that says which argument is wrong and what it allows. Reads the file that --weights names with
// read.
std::variant<Settings, std::string> parseArguments(int argc, char *argv[],
                                                   const WeightsReader &read = readWeightsFile);

// Returns the name a question has on the command line: any, given, everyone or pairs.
std::string_view questionName(calculator::Question question);
