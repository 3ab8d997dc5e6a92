#pragma once

// What the explorer is asked, as the texts of its controls, and how those texts become the
// calculator's requests: each field read once by shared-birthday-table's own reader of options,
// so that a field allows exactly what the option does and a fault is told in the option's words.

#include "options.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace explorer {

// The controls' values, each as the user wrote it.
struct Question
{
    std::string question = "any"; // any, given, everyone or pairs
    std::string atLeast = "2";
    std::string within = "0";
    std::string firstPeople = "1";
    std::string lastPeople = "100";
    // The named years checked: 365, quarter, gregorian, us-births, in that order.
    std::vector<std::string> namedModels {"365", "quarter"};
    std::string days; // further years of equally likely days: "N or 2^B", comma-separated
    // The years' order where one was given, as a command line's model list: the years chosen
    // that it names come first, in its order, the rest after them in the form's.
    std::vector<std::string> order;
    std::string weightsPath; // a weights file, or empty
    std::string target = "0.5";
    std::string digits = "6";
    bool exact = false;
    bool approximations = false;

    bool operator==(const Question &) const = default;
};

// The named years, in the order of their check boxes.
inline const std::vector<std::string> kNamedModels {"365", "quarter", "gregorian", "us-births"};

// The fields a fault can be shown at. People is the range of group sizes, both its ends, or its
// first end alone where LastPeople, its last end, is named apart (as when a saved question's
// ends are set back one by one).
enum class Field {
    Question,
    AtLeast,
    Within,
    People,
    LastPeople,
    Models,
    Days,
    Weights,
    Target,
    Digits,
    None
};

// A field of the question written as text: where the form shows it, the option that reads it, the
// member of Question that holds it and the key it is saved under. The group sizes have two, one
// for each end of the range, in one field of the form.
struct TextField
{
    Field field;
    options::OptionReader::Option option;
    std::string Question::*member;
    const char *savedKey;
};

// Every field of text, in the form's order; the first is saved first.
inline constexpr TextField kTextFields[] = {
    {Field::Question, options::OptionReader::Option::Question, &Question::question, "question"},
    {Field::AtLeast, options::OptionReader::Option::AtLeast, &Question::atLeast, "atLeast"},
    {Field::Within, options::OptionReader::Option::Within, &Question::within, "within"},
    {Field::People, options::OptionReader::Option::People, &Question::firstPeople, "firstPeople"},
    {Field::People, options::OptionReader::Option::People, &Question::lastPeople, "lastPeople"},
    {Field::Days, options::OptionReader::Option::Model, &Question::days, "days"},
    {Field::Weights, options::OptionReader::Option::Weights, &Question::weightsPath, "weightsPath"},
    {Field::Target, options::OptionReader::Option::Target, &Question::target, "target"},
    {Field::Digits, options::OptionReader::Option::Digits, &Question::digits, "digits"},
};

// A fault in the question: the field to mark (None where it lies between fields), and what is
// wrong: an option's fault, with the line that says it in the command line's words, or one of
// the form's own.
struct Fault
{
    enum class Kind {
        Option, // message says it
        NoYear, // no year is chosen
        RangeBackwards, // the group sizes end before they start
        RangeInOneField, // a field of one end of the range holds a range
    };
    Field field = Field::None;
    std::string message;
    Kind kind = Kind::Option;
};

// The settings the question asks for: the table of values, and the target's group sizes where
// the question has a target (every question but pairs).
struct Requests
{
    options::Settings values;
    std::optional<options::Settings> target;
    // Where the range has more rows than one table may, the group sizes that stand for it, spread
    // evenly on a logarithmic scale; values then asks for the first of them only.
    std::vector<calculator::Integer> sampledSizes;
};

// Ranges longer than this are sampled at kSampledSizes group sizes.
inline constexpr unsigned long kMostRows = 100000;
inline constexpr unsigned long kSampledSizes = 1000;

// Returns the settings question asks for, or the first fault in it; its weights file is read
// with read.
std::variant<Requests, Fault>
requestsFor(const Question &question,
            const options::WeightsReader &read = options::readWeightsFile);
// Returns the fault of each field that is wrong by itself, whatever the others hold, in the
// form's order: every field to mark, where requestsFor() names the first fault only.
std::vector<Fault> fieldFaults(const Question &question,
                               const options::WeightsReader &read = options::readWeightsFile);

// Returns question with each field that holds a fault set to its default value, and the fields
// so set, in the form's order; the weights file is not read (a fault in it is shown once it
// is). Of the range, only an end that is wrong by itself is set back (People for the first,
// LastPeople for the last), both where neither is. A fault of the fields together is left as
// it is.
std::pair<Question, std::vector<Field>> withDefaultsForFaults(Question question);

// Returns the questions a user most often asks next after asked: each named year not chosen, on
// its own, and K one up and one down.
std::vector<Question> questionsAhead(const Question &asked);

// Returns the question that command-line settings describe: what the table program answers for
// them, with the explorer's range and target where the settings give none.
Question questionFrom(const options::Settings &settings);

} // namespace explorer
