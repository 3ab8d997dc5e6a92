#pragma once

// What the command line asks for, checked in full before any work starts.

#include "calculator.h"
#include "weightsfile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace options {

enum class Format { Text, Csv, Json };

struct Settings
{
    bool help = false;
    bool version = false;
    // No option that changes the output was given: the classic table, as it always was.
    bool classic = true;

    calculator::Request request;
    std::string targetText; // the target as it was written
    std::string daysForText; // and the days' target
    std::string rateText; // the rate as "R/s", "R/min", "R/h" or "R/d", R as it was written
    std::string weightsPath; // the weights file as it was named, or empty
    std::shared_ptr<const std::string> weightsText; // and its text as it was read
    bool peopleGiven = false; // the group sizes were given, not the default
    Format format = Format::Text;
    // Rooms to simulate for each group size and year, and the seed that draws them.
    std::optional<std::uint64_t> simulatedRooms;
    std::optional<std::uint64_t> seed;
    // The seconds a request may take, exact values and rooms together; 0 for no limit.
    std::optional<unsigned long> timeLimit;
};

// The most seconds --time-limit takes (a week).
inline constexpr unsigned long kMostTimeLimit = 604800;

// What --simulate runs at most: rooms a group size, group sizes, and people a room.
inline constexpr unsigned long kMostSimulatedRooms = 1000000000;
inline constexpr unsigned long kMostSimulatedSizes = 100;
inline constexpr unsigned long kMostSimulatedPeople = 1000000;

// The options read one at a time, as parseArguments reads each of its words: a program that has
// a field for each option reads each field once and tells each fault at its field. A copy goes on
// from where the reader stands, with the models it has read.
class OptionReader
{
public:
    enum class Option {
        People,
        Model,
        Weights,
        AtLeast,
        Within,
        Question,
        Target,
        DaysFor,
        Alphabet,
        Rate,
        Digits,
        Exact,
        Approximations,
        Format,
        Simulate,
        Seed,
        TimeLimit,
    };

    // What is wrong, and the option it names first where it names one (a combination's fault
    // may name none, as a request too large to compute): the line the command line would write.
    struct Fault
    {
        std::optional<Option> option;
        std::string message;
    };

    // How long a range of group sizes may be: as many rows as one table may have, or any, for a
    // program that draws a long range at sizes of its own choosing.
    enum class Rows { Limited, Any };
    explicit OptionReader(Rows rows = Rows::Limited) : m_rows(rows) { }

    // Takes option with its value (none for --exact and --approximations), or returns what is
    // wrong with the value; an option taken twice is wrong the second time.
    std::optional<Fault> take(Option option, std::string_view value = {});
    // Reads the models that the options taken name, in the model list's order and then the
    // weights file's, read with read; returns the fault of the list (Model) or of the file
    // (Weights). Takes no option after it but those that leave the models as they are.
    std::optional<Fault> readModels(const WeightsReader &read = readWeightsFile);
    // Returns the settings of the options taken, their models read where readModels() has not,
    // or what is wrong with their combination.
    std::variant<Settings, Fault> finish(const WeightsReader &read = readWeightsFile) const;
    // Returns the request as the options taken have set it so far, unchecked.
    const calculator::Request &request() const { return m_settings.request; }

    // What the options give before they are read together.
    struct Given
    {
        std::string modelList = "365,quarter";
        std::optional<std::string> weightsPath;
        bool digits = false;
        bool people = false;
        bool models = false; // -m or --weights
    };

private:
    Settings m_settings;
    Given m_given;
    Rows m_rows = Rows::Limited;
    bool m_modelsRead = false;
    std::vector<Option> m_taken;
};

// Returns the settings that words (the arguments after the program's name) ask for, or the one
// line that says which word is wrong and what it allows. Reads the file that --weights names with
// read, and a range of group sizes as long as rows allows. Options are read as GNU's getopt_long
// reads them, but with no state kept between calls.
std::variant<Settings, std::string>
parseArguments(const std::vector<std::string> &words, const WeightsReader &read = readWeightsFile,
               OptionReader::Rows rows = OptionReader::Rows::Limited);

// Returns the name a question has on the command line: any, given, everyone or pairs.
std::string_view questionName(calculator::Question question);

} // namespace options
