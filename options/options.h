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
#include <vector>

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

// Returns the settings that words (the arguments after the program's name) ask for, or the one
// line that says which word is wrong and what it allows. Reads the file that --weights names with
// read. Options are read as GNU's getopt_long reads them, but with no state kept between calls.
std::variant<Settings, std::string> parseArguments(const std::vector<std::string> &words,
                                                   const WeightsReader &read = readWeightsFile);

// Returns the name a question has on the command line: any, given, everyone or pairs.
std::string_view questionName(calculator::Question question);
