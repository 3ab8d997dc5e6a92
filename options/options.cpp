/*
 * Reads options, from a command line or one at a time, into Settings that the calculator accepts.
 * OptionReader::take() parses one value, writing most into the settings but only noting the model
 * list and the weights path. finish() then reads those models, drops them if days are asked for,
 * and checks the options against each other and with calculator::check(). parseArguments() splits
 * the words into options, feeds them to take() and ends with finish(). The first fault found ends
 * the reading, so the order of the checks decides which message the user sees.
 */
#include "options.h"

#include "catalogue.h"
#include "messages.h"
#include "terminalquote.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace options {

using calculator::Integer;
using calculator::Model;
using calculator::Question;
using calculator::Rational;

using birthday::filled;
using birthday::translated;

namespace {

// Read in both directions: parseQuestion() goes from name to value and questionName() from value
// to name. A question without an entry could be neither asked for nor named.
constexpr struct
{
    std::string_view name;
    Question question;
} kQuestions[] = {
    {"any", Question::Any},     {"given", Question::Given}, {"everyone", Question::Everyone},
    {"pairs", Question::Pairs}, {"first", Question::First},
};

using Option = OptionReader::Option;

// Every option as the words name it: its long name, its letter where it has one, whether it takes
// a value, and what the reader takes it as (none for --help and --version): the one list that the
// words, the letters and the form's fields are all read by.
struct OptionWord
{
    // Stored without the leading dashes, since prefixes are matched against the bare name;
    // optionName() puts them back for messages.
    std::string_view name;
    char letter; // 0 for a long option alone
    // Decides whether the parser may consume the following word, so a wrong value here would also
    // shift how the later words are read.
    bool takesValue;
    std::optional<Option> option;
};

// The order matters in two places: an ambiguous abbreviation lists its candidates in this order,
// and wordOf() falls back on the first entry. Every entry with a letter takes a value, which the
// reading of short options in parseArguments() relies on.
constexpr OptionWord kOptions[] = {
    {"people", 'n', true, Option::People},
    {"model", 'm', true, Option::Model},
    {"weights", 0, true, Option::Weights},
    {"at-least", 'k', true, Option::AtLeast},
    {"within", 'w', true, Option::Within},
    {"question", 'q', true, Option::Question},
    {"target", 'p', true, Option::Target},
    {"days-for", 0, true, Option::DaysFor},
    {"alphabet", 0, true, Option::Alphabet},
    {"rate", 0, true, Option::Rate},
    {"digits", 0, true, Option::Digits},
    {"exact", 0, false, Option::Exact},
    {"approximations", 0, false, Option::Approximations},
    {"format", 'f', true, Option::Format},
    {"simulate", 0, true, Option::Simulate},
    {"seed", 0, true, Option::Seed},
    {"time-limit", 0, true, Option::TimeLimit},
    {"help", 0, false, std::nullopt},
    {"version", 0, false, std::nullopt},
};

std::string optionName(const OptionWord &entry)
{
    return "--" + std::string(entry.name);
}

const OptionWord &wordOf(Option option)
{
    // The entries for help and version hold no option, and an empty optional never equals a value,
    // so they cannot be returned from the loop.
    for (const OptionWord &entry : kOptions) {
        if (entry.option == option)
            return entry;
    }
    return kOptions[0]; // every option has its word
}

// Returns the long options that an abbreviation such as --a could stand for.
std::vector<std::string> optionsStartingWith(std::string_view argument)
{
    std::vector<std::string> names;
    // Needs the dashes, as it is given the word just as the user typed it.
    if (!argument.starts_with("--"))
        return names;
    argument.remove_prefix(2);
    // Cuts off a value in the same word, so "--w=3" is looked up as "w" and yields --weights and
    // --within.
    argument = argument.substr(0, argument.find('='));
    for (const OptionWord &entry : kOptions) {
        if (entry.name.starts_with(argument))
            names.push_back("--" + std::string(entry.name));
    }
    return names;
}

// Returns names as "--a, --b or --c".
std::string oneOf(const std::vector<std::string> &names)
{
    if (names.empty())
        return {};
    // Joins all names but the last with commas and leaves the last for the translated "or". For
    // "--a" the loop builds "--at-least, --alphabet" and the pattern adds "or --approximations". A
    // single name skips both steps.
    std::string list = names.front();
    for (std::size_t i = 1; i + 1 < names.size(); ++i)
        list += ", " + names[i];
    // TRANSLATORS: the last of a list of options: "--a, --b or --c".
    return names.size() == 1 ? list : filled(translated("%1 or %2"), {list, names.back()});
}

using Given = OptionReader::Given;

// Each option's value, read into the settings; an error says what the value should be, with %1
// where the value goes.
using Error = std::optional<std::string>;

// Takes "23" as the range 23..23 and "10..20" as its two ends. The settings are written only after
// every check has passed, so a refused range leaves the earlier one in place.
Error parsePeople(std::string_view argument, Settings &settings, OptionReader::Rows rows)
{
    const Integer most(calculator::kMostPeople);
    const std::size_t dots = argument.find("..");
    const auto first = calculator::parseWholeNumber(argument.substr(0, dots), most);
    const auto last = dots == std::string_view::npos
        ? first
        : calculator::parseWholeNumber(argument.substr(dots + 2), most);
    if (!first || !last)
        return translated(
            "%1 is not a group size N or range A..B of whole numbers from 0 to 10^18");
    if (*last < *first)
        return translated("%1 ends before it starts");
    // A range A..B has B - A + 1 rows, so a difference equal to the limit is already one row too
    // many: with a limit of 100, 1..100 differs by 99 and passes, while 0..100 differs by 100 and
    // fails. With Rows::Any the length is left to the caller.
    if (rows == OptionReader::Rows::Limited && *last - *first >= Integer(calculator::Limits().rows))
        return filled(translated("%1 is longer than %2 rows"),
                      {"%1", std::to_string(calculator::Limits().rows)});
    // The "%1" filled in just above stands for itself: only the row limit is known here, and
    // take() puts the quoted value in later.
    settings.request.firstPeople = *first;
    settings.request.lastPeople = *last;
    return std::nullopt;
}

// The message comes from the caller, already translated, because the bounds are worded differently
// for each option. The value is untouched on failure.
Error parseCount(std::string_view argument, unsigned long least, unsigned long most,
                 const std::string &allowed, unsigned long &value)
{
    const auto number = calculator::parseWholeNumber(argument, Integer(most));
    if (!number || *number < Integer(least))
        return allowed;
    // The conversion cannot overflow: the bound passed to the parser is itself an unsigned long.
    value = number->toUnsigned();
    return std::nullopt;
}

// The name must match in full. Abbreviations work for the options' own names but not for their
// values.
Error parseQuestion(std::string_view argument, Settings &settings)
{
    for (const auto &entry : kQuestions) {
        if (entry.name == argument) {
            settings.request.question = entry.question;
            return std::nullopt;
        }
    }
    return translated("%1 is not any, given, everyone, pairs or first");
}

// Reads a probability above 0 and below 1 into value, and text as it was written.
Error parseProbability(std::string_view argument, std::optional<Rational> &value, std::string &text)
{
    // A text that is too long gets its own message, since it may well be a proper probability and
    // the general message would mislead. On success the original text is kept beside the value, so
    // 1/3 need not be rebuilt from the fraction.
    auto read = calculator::parseProbability(argument);
    if (const auto *why = std::get_if<calculator::NotAProbability>(&read)) {
        if (*why == calculator::NotAProbability::TooLong)
            return translated("%1 is too long: a probability takes up to 1000 digits after its "
                              "point, or above and below a fraction's line");
        return translated("%1 is not a probability above 0 and below 1 (such as 0.5 or 1/3)");
    }
    value = std::get<Rational>(std::move(read));
    text = argument;
    return std::nullopt;
}

// Reads R, R/s, R/min, R/h or R/d (or the units in words): R above 0 and at most 10^18, a whole
// number, a power such as 10^6 or a decimal such as 0.5.
Error parseRate(std::string_view argument, Settings &settings)
{
    // Maps each accepted spelling to the short form used in rateText and to its length in seconds,
    // so "hour" and "h" give the same result.
    static const std::pair<std::string_view, std::pair<const char *, long>> units[] = {
        {"s", {"s", 1}},    {"second", {"s", 1}},  {"min", {"min", 60}}, {"minute", {"min", 60}},
        {"h", {"h", 3600}}, {"hour", {"h", 3600}}, {"d", {"d", 86400}},  {"day", {"d", 86400}},
    };
    // Built before any parsing because every way to fail below returns this same message.
    const Error wrong = translated("%1 is not a rate above 0 and at most 10^18, such as 1000, "
                                   "0.5/s, 10^6/min, 20/h or 3/d");
    const std::size_t slash = argument.find('/');
    const std::string_view number = argument.substr(0, slash);
    // A rate without a slash counts as per second. With one, the whole text after it must be a
    // known unit, so "5/" and "5/h/d" are both refused.
    std::pair<const char *, long> unit {"s", 1};
    if (slash != std::string_view::npos) {
        const auto found = std::find_if(std::begin(units), std::end(units), [&](const auto &u) {
            return u.first == argument.substr(slash + 1);
        });
        if (found == std::end(units))
            return wrong;
        unit = found->second;
    }
    const Integer most(calculator::kMostPeople);
    Rational value;
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos) {
        const auto whole = calculator::parseWholeNumber(number, most);
        if (!whole)
            return wrong;
        value = Rational(*whole);
    } else {
        const std::string_view decimals = number.substr(point + 1);
        const auto whole = calculator::parseWholeNumber(number.substr(0, point), most);
        const auto part =
            calculator::parseWholeNumber(decimals, calculator::power(Integer(10), 40));
        // The whole-number parser also accepts powers, so without the test for "^" the text
        // "0.10^6" would read as 10^6 over 10^4, that is 100. The length needs a test of its own
        // because it sets the denominator, and "5." is refused for having no decimals.
        if (!whole || !part || decimals.empty() || decimals.size() > 40 ||
            decimals.find('^') != std::string_view::npos)
            return wrong;
        // The number of decimals gives the denominator: "2.25" is 2 + 25/100, exactly 9/4. No
        // double takes part, so nothing is rounded.
        value = Rational(*whole) + Rational(*part, calculator::power(Integer(10), decimals.size()));
    }
    // The limit applies to the number as written, before the unit is taken into account, and the
    // comparison is exact: 10^18 passes and 10^18 plus any fraction does not.
    if (value == Rational() || compare(value, Rational(most)) > 0)
        return wrong;
    // The request holds a rate per second: "20/h" is stored as 20/3600, or 1/180. The text keeps
    // the user's own number and unit, here "20/h", and gains "/s" where none was written.
    settings.request.rate = value / Rational(Integer(unit.second));
    settings.rateText = std::string(number) + "/" + unit.first;
    return std::nullopt;
}

Error parseFormat(std::string_view argument, Settings &settings)
{
    static const std::map<std::string_view, Format> formats {
        {"text", Format::Text}, {"csv", Format::Csv}, {"json", Format::Json}};
    const auto found = formats.find(argument);
    if (found == formats.end())
        return translated("%1 is not text, csv or json");
    settings.format = found->second;
    return std::nullopt;
}

// Reads one option's value into the settings.
Error parseOption(Option option, std::string_view argument, Settings &settings, Given &given,
                  OptionReader::Rows rows)
{
    calculator::Request &request = settings.request;
    unsigned long digits = 0;
    // Values that stand alone go straight into the request. What can only be judged once all
    // options are in, such as whether people, digits or models were given at all, is noted in
    // given for checkCombinations().
    switch (option) {
    case Option::People:
        given.people = true;
        return parsePeople(argument, settings, rows);
    case Option::Model:
        // The list is only stored here and parsed later by readModels(), so the order of --model
        // and --weights on the command line makes no difference.
        given.modelList = argument;
        given.models = true;
        return std::nullopt;
    case Option::Weights:
        given.weightsPath = std::string(argument);
        given.models = true;
        return std::nullopt;
    case Option::AtLeast:
        return parseCount(argument, 2, calculator::kMostAtLeast,
                          translated("%1 is not a whole number from 2 to 1000000"),
                          request.atLeast);
    case Option::Within:
        return parseCount(argument, 0, calculator::kMostWithin,
                          translated("%1 is not a whole number of days from 0 to 10^18"),
                          request.within);
    case Option::Question:
        return parseQuestion(argument, settings);
    case Option::Target:
        return parseProbability(argument, request.target, settings.targetText);
    case Option::DaysFor:
        return parseProbability(argument, request.daysFor, settings.daysForText);
    case Option::Alphabet: {
        const auto symbols =
            calculator::parseWholeNumber(argument, calculator::power(Integer(2), 256));
        if (!symbols || *symbols < Integer(2))
            return translated("%1 is not a number of symbols from 2 to 2^256");
        request.alphabet = *symbols;
        return std::nullopt;
    }
    case Option::Rate:
        return parseRate(argument, settings);
    case Option::Digits:
        // checkCombinations() needs to know that the option was used, which the number alone
        // cannot tell: asking for the default digits still conflicts with --exact and --target.
        given.digits = true;
        if (auto error =
                parseCount(argument, 1, static_cast<unsigned long>(calculator::kMostDigits),
                           translated("%1 is not a whole number from 1 to 1000"), digits))
            return error;
        request.digits = int(digits);
        return std::nullopt;
    case Option::Exact:
        request.exact = true;
        return std::nullopt;
    case Option::Approximations:
        request.approximations = true;
        return std::nullopt;
    case Option::Format:
        return parseFormat(argument, settings);
    case Option::Simulate: {
        unsigned long rooms = 0;
        if (auto error =
                parseCount(argument, 1, kMostSimulatedRooms,
                           translated("%1 is not a number of rooms from 1 to 10^9"), rooms))
            return error;
        settings.simulatedRooms = rooms;
        return std::nullopt;
    }
    case Option::Seed: {
        // The bound is the largest unsigned long, so any seed that passes fits the conversion
        // below.
        const auto seed = calculator::parseWholeNumber(argument, Integer(~0UL));
        if (!seed)
            return translated("%1 is not a whole number from 0 to 2^64 - 1");
        settings.seed = seed->toUnsigned();
        return std::nullopt;
    }
    case Option::TimeLimit: {
        unsigned long seconds = 0;
        if (auto error = parseCount(argument, 0, kMostTimeLimit,
                                    translated("%1 is not a whole number of seconds from 0 (no "
                                               "limit) to 604800"),
                                    seconds))
            return error;
        settings.timeLimit = seconds;
        return std::nullopt;
    }
    }
    // Each case above returns, so this is met only by a value outside the enumeration.
    return translated("%1 is not an option");
}

// Reads the models of the list, in its order, then the weights file.
std::optional<OptionReader::Fault> readModels(const Given &given, Settings &settings,
                                              const WeightsReader &read)
{
    // Fills the message in two steps: first the quoted entry into the %1 of the reason, then that
    // sentence after "--model: ". Only the offending entry is quoted, not the whole list.
    const auto bad = [](std::string_view value, const std::string &allowed) {
        return OptionReader::Fault {
            Option::Model,
            filled(translated("%1: %2"), {"--model", filled(allowed, {terminalQuoted(value)})})};
    };
    std::vector<Model> &models = settings.request.models;
    std::string_view rest = given.modelList;
    // Splits at commas and parses each piece, the empty ones too: "12,,7" hands three entries to
    // parseModel(), the second of them empty. The test for the last comma comes after the parsing,
    // so even an empty list is parsed as one entry.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        auto model = calculator::parseModel(entry);
        if (const auto *why = std::get_if<calculator::ModelError>(&model))
            return bad(entry, modelErrorText(*why));
        models.push_back(std::get<Model>(std::move(model)));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    // The weights file comes after the list, so its model is the last one wherever --weights
    // stood.
    if (given.weightsPath) {
        const std::string file = terminalQuoted(*given.weightsPath);
        const auto fault = [](const std::string &message) {
            return OptionReader::Fault {Option::Weights,
                                        filled(translated("%1: %2"), {"--weights", message})};
        };
        std::string error;
        // The reader reports failure by returning null and leaving a message in error, whose %1 is
        // filled with the quoted path. The text itself stays in the settings beside the model made
        // from it.
        settings.weightsText = read(*given.weightsPath, error);
        if (!settings.weightsText)
            return fault(filled(error, {file}));
        auto model = calculator::parseWeights(*settings.weightsText, "weights");
        if (const auto *wrong = std::get_if<calculator::WeightsError>(&model))
            return fault(weightsErrorText(*wrong, file));
        models.push_back(std::get<Model>(std::move(model)));
    }
    // Compares each pair once, by the name the parser gave the model rather than by the text
    // typed. It runs after the weights model has been added, so that name is checked as well.
    for (std::size_t i = 0; i < models.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (models[i].name == models[j].name)
                return bad(models[i].name, translated("%1 is named twice"));
        }
    }
    return std::nullopt;
}

// Returns the option that describe()'s line for a refusal of code names first, where it names
// one: the option to change, though others may take part.
std::optional<OptionReader::Option> optionOf(calculator::Refusal::Code code)
{
    using Code = calculator::Refusal::Code;
    // Goes hand in hand with describe(): when a message there starts to name another option first,
    // the case here must move with it, or a form would mark the wrong field.
    switch (code) {
    case Code::AtLeastOutOfRange:
        return Option::AtLeast;
    case Code::WithinOutOfRange:
    case Code::WithinNeedsEqualDays:
    case Code::WithinNeedsTwoSharing:
        return Option::Within;
    case Code::PeopleOutOfRange:
    case Code::TooManyRows:
        return Option::People;
    case Code::DigitsOutOfRange:
        return Option::Digits;
    case Code::TargetOutOfRange:
    case Code::TargetNeedsProbability:
    case Code::TargetGivesGroupSize:
        return Option::Target;
    case Code::DaysForOutOfRange:
    case Code::DaysForNeedsFallingValue:
    case Code::DaysForGivesDays:
        return Option::DaysFor;
    case Code::AlphabetOutOfRange:
        return Option::Alphabet;
    case Code::RateOutOfRange:
        return Option::Rate;
    case Code::NoModel:
        return Option::Model;
    case Code::EveryoneNeedsTwoSharing:
        return Option::Question;
    case Code::ApproximationsNeedAny:
    case Code::ApproximationsNotExact:
        return Option::Approximations;
    // These refusals tell of limits or results met while computing, and their messages name no
    // option, so there is none to point at.
    case Code::TooMuchMemory:
    case Code::TooSlow:
    case Code::TooManyTerms:
    case Code::OutOfTime:
    case Code::Undecidable:
    case Code::NoGroupReaches:
    case Code::NoSpaceSuffices:
    case Code::Stopped:
        return std::nullopt;
    }
    return std::nullopt;
}

// Returns the fault of a refusal: its line, and the option the line names first.
OptionReader::Fault faultOf(const calculator::Refusal &refusal)
{
    return {optionOf(refusal.code()), describe(refusal)};
}

// The combinations that only the command line can tell apart; the calculator checks the rest.
std::optional<OptionReader::Fault> checkCombinations(const Settings &settings, const Given &given,
                                                     OptionReader::Rows rows)
{
    using Fault = OptionReader::Fault;
    // Checks run from top to bottom and the first conflict is reported. Several depend on whether
    // an option was given, which a Request does not record, so they cannot be left to
    // calculator::check().
    const calculator::Request &request = settings.request;
    const bool digitsGiven = given.digits;
    if (request.alphabet && !request.daysFor)
        return Fault {Option::Alphabet,
                      translated("--alphabet gives the length of words for "
                                 "--days-for: give --days-for too")};
    // Tests given.models rather than the request's list, because finish() has already emptied that
    // list when days are asked for.
    if (request.daysFor && given.models)
        return Fault {Option::DaysFor,
                      translated("--days-for finds the days itself: leave out "
                                 "--model and --weights")};
    if (request.daysFor && settings.simulatedRooms)
        return Fault {Option::Simulate,
                      translated("--simulate runs rooms of a year: leave out --days-for")};
    // Comes before the checks on --people and --digits, so that a target for pairs is refused
    // outright instead of first sending the user to remove another option. Building a Refusal
    // borrows the calculator's wording and option.
    if (request.target && request.question == Question::Pairs)
        return faultOf(calculator::Refusal(calculator::Refusal::Code::TargetNeedsProbability));
    if (request.target && settings.peopleGiven)
        return Fault {Option::Target,
                      translated("--target finds the group size itself: leave out --people")};
    if (request.target && digitsGiven)
        return faultOf(calculator::Refusal(calculator::Refusal::Code::TargetGivesGroupSize));
    if (request.exact && digitsGiven)
        return Fault {Option::Exact,
                      translated("--exact gives fractions, not digits: leave out --digits")};
    if (settings.seed && !settings.simulatedRooms)
        return Fault {Option::Seed, translated("--seed repeats a simulation: give --simulate too")};
    // Each conflict below is charged to --simulate, whichever other option takes part, and the
    // message says what to leave out.
    if (settings.simulatedRooms) {
        const auto simulate = [](std::string message) {
            return Fault {Option::Simulate, std::move(message)};
        };
        if (request.target)
            return simulate(
                translated("--simulate runs rooms of the group sizes: leave out --target"));
        if (request.rate)
            return simulate(translated("--simulate runs rooms of the group sizes, not of their "
                                       "times: leave out --rate"));
        if (request.question == Question::First)
            return simulate(translated("--simulate counts the rooms with the event, not the "
                                       "person it comes with: leave out --question first"));
        if (request.approximations)
            return simulate(translated(
                "--simulate runs rooms beside the exact values: leave out --approximations"));
        // As with rows, a difference equal to the maximum means one size too many. The next check
        // needs only lastPeople, since parsePeople() has made sure that no size in the range is
        // larger.
        if (Integer(kMostSimulatedSizes) <= request.lastPeople - request.firstPeople)
            return simulate(filled(translated("--simulate runs at most %1 group sizes"),
                                   {std::to_string(kMostSimulatedSizes)}));
        if (Integer(kMostSimulatedPeople) < request.lastPeople)
            return simulate(translated("--simulate runs rooms of at most 1000000 people"));
    }
    try {
        // A range longer than a table is the program's to sample: the rest is checked as for a
        // table of its first row.
        calculator::Request checked = request;
        // Works on a copy, so the caller still receives the full range. Were the long range passed
        // on, check() would refuse it for its number of rows, though Rows::Any allows it.
        if (rows == OptionReader::Rows::Any &&
            Integer(calculator::Limits().rows) <= request.lastPeople - request.firstPeople)
            checked.lastPeople = checked.firstPeople;
        calculator::check(checked);
    } catch (const calculator::Refusal &refusal) {
        return faultOf(refusal);
    }
    return std::nullopt;
}

} // namespace

std::string_view questionName(Question question)
{
    // The view returned points into the constant table and stays valid for the whole run. A
    // question missing from the table gives an empty name.
    for (const auto &entry : kQuestions) {
        if (entry.question == question)
            return entry.name;
    }
    return {};
}

std::optional<OptionReader::Fault> OptionReader::take(Option option, std::string_view value)
{
    const std::string name = optionName(wordOf(option));
    // A repeated option is an error rather than a replacement of the earlier value. The option is
    // recorded before its value is parsed, so one whose value was refused counts as taken too.
    if (std::find(m_taken.begin(), m_taken.end(), option) != m_taken.end())
        return Fault {option, filled(translated("%1 is given more than once"), {name})};
    m_taken.push_back(option);
    m_settings.classic = false;
    // The inner fill puts the quoted value into the parser's message and the outer one puts the
    // option's name before it. The parsers can therefore leave %1 open and need not know which
    // option they serve.
    if (const Error error = parseOption(option, value, m_settings, m_given, m_rows))
        return Fault {
            option, filled(translated("%1: %2"), {name, filled(*error, {terminalQuoted(value)})})};
    return std::nullopt;
}

std::optional<OptionReader::Fault> OptionReader::readModels(const WeightsReader &read)
{
    // Tells finish() not to read the models again: they are now in m_settings, and a second pass
    // would append them once more and then refuse them as named twice. Call this after the models
    // and weights have been taken, since later ones would not be read.
    m_modelsRead = true;
    m_settings.weightsPath = m_given.weightsPath.value_or("");
    m_settings.peopleGiven = m_given.people;
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    return options::readModels(m_given, m_settings, read);
}

std::variant<Settings, OptionReader::Fault> OptionReader::finish(const WeightsReader &read) const
{
    // Works on a copy, which leaves the reader as it was.
    Settings settings = m_settings;
    settings.peopleGiven = m_given.people;
    // Reading the models comes before the combinations, so an unknown model is reported ahead of a
    // conflict between options.
    if (!m_modelsRead) {
        settings.weightsPath = m_given.weightsPath.value_or("");
        if (auto fault = options::readModels(m_given, settings, read))
            return *std::move(fault);
    }
    // The days are what is asked for: no year is read.
    if (settings.request.daysFor)
        settings.request.models.clear();
    if (auto fault = checkCombinations(settings, m_given, m_rows))
        return *std::move(fault);
    return settings;
}

std::variant<Settings, std::string> parseArguments(const std::vector<std::string> &words,
                                                   const WeightsReader &read,
                                                   OptionReader::Rows rows)
{
    // Help and version are tracked beside the reader because they have no Option for it to take;
    // they only end up in the Settings returned for them.
    OptionReader reader(rows);
    bool help = false;
    bool version = false;
    // Returns the fault of one option given its value, or nullopt.
    const auto take = [&](const OptionWord &entry, std::string_view argument) -> Error {
        if (!entry.option) {
            // Only help and version have no option, so a name that is not "help" must be
            // "version". A third such entry in the table would be mistaken for it here.
            bool &seen = entry.name == "help" ? help : version;
            if (seen)
                return filled(translated("%1 is given more than once"), {optionName(entry)});
            seen = true;
            return std::nullopt;
        }
        if (auto fault = reader.take(*entry.option, argument))
            return std::move(fault->message);
        return std::nullopt;
    };
    // The words are read as GNU getopt_long reads them: options may follow the other words, "--"
    // ends the options, a long option may be shortened to any prefix that names it alone, and a
    // value follows its option in the same word or as the next one.
    std::optional<std::string> stray; // the first word that is not an option
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (word == "--") {
            // The program takes no plain arguments, so the first word after "--" is already a
            // stray one, unless an earlier word was. A "--" at the very end is harmless.
            if (!stray && i + 1 < words.size())
                stray = words[i + 1];
            break;
        }
        // An empty word and a lone "-" count as plain words. They are only remembered, and the
        // loop goes on, so a fault in a later option is reported before the stray word.
        if (word.size() < 2 || word[0] != '-') {
            if (!stray)
                stray = word;
            continue;
        }
        if (word[1] == '-') {
            const std::size_t equals = word.find('=');
            // The word starts with two dashes, so an equals sign stands at index 2 or later and
            // the subtraction cannot wrap. Without one, the length is merely huge and substr()
            // cuts it to the rest of the word.
            const std::string_view name = std::string_view(word).substr(2, equals - 2);
            const OptionWord *found = nullptr;
            std::size_t matches = 0;
            for (const OptionWord &entry : kOptions) {
                // A full name wins at once and resets the count, whatever prefixes were met before
                // it, so an option whose name begins another's could still be given. Otherwise
                // "--we" finds one match and "--w" two, which is ambiguous.
                if (entry.name == name) {
                    found = &entry;
                    matches = 1;
                    break;
                }
                if (entry.name.starts_with(name)) {
                    found = &entry;
                    ++matches;
                }
            }
            if (matches > 1)
                return filled(translated("ambiguous option %1: it could be %2"),
                              {terminalQuoted(word), oneOf(optionsStartingWith(word))});
            if (!found)
                return filled(translated("unrecognised option %1"), {terminalQuoted(word)});
            std::string_view argument;
            if (!found->takesValue && equals != std::string::npos)
                return filled(translated("%1 takes no value"), {optionName(*found)});
            if (found->takesValue) {
                // "--digits=" passes an empty value instead of taking the next word. Without an
                // equals sign the next word is the value whatever it looks like, even if it starts
                // with a dash, and advancing i keeps it from being read again as an option.
                if (equals != std::string::npos)
                    argument = std::string_view(word).substr(equals + 1);
                else if (i + 1 < words.size())
                    argument = words[++i];
                else
                    return filled(translated("%1 needs a value"),
                                  {terminalQuoted(optionName(*found))});
            }
            if (const Error error = take(*found, argument))
                return *error;
            continue;
        }
        for (std::size_t at = 1; at < word.size(); ++at) {
            const char letter = word[at];
            const OptionWord *found = nullptr;
            for (const OptionWord &entry : kOptions) {
                // Zero marks an option with no letter, so it is excluded explicitly; otherwise a
                // NUL character in the word would match those entries.
                if (entry.letter != 0 && entry.letter == letter)
                    found = &entry;
            }
            if (!found)
                return filled(translated("unrecognised option %1"),
                              {terminalQuoted("-" + std::string(1, letter))});
            std::string_view argument;
            // The rest of the word is the value, so "-n23" gives "23"; an equals sign would be
            // part of it. The break at the end of the loop follows from this: once a value is
            // taken, no letters are left in the word.
            if (at + 1 < word.size())
                argument = std::string_view(word).substr(at + 1);
            else if (i + 1 < words.size())
                argument = words[++i];
            else
                return filled(translated("%1 needs a value"), {terminalQuoted(optionName(*found))});
            if (const Error error = take(*found, argument))
                return *error;
            break;
        }
    }
    if (stray)
        return filled(translated("unrecognised argument %1"), {terminalQuoted(*stray)});
    // Returns before finish(), so asking for help neither reads a weights file nor checks
    // combinations. Fresh settings are used, which drops the other options given; a malformed one
    // has already been reported by then.
    if (help || version) {
        Settings asked;
        asked.help = help;
        asked.version = version;
        return asked;
    }
    auto finished = reader.finish(read);
    // A command line shows only the message, so the option that the fault names is dropped here.
    if (auto *fault = std::get_if<OptionReader::Fault>(&finished))
        return std::move(fault->message);
    return std::get<Settings>(std::move(finished));
}

} // namespace options
