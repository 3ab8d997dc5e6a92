/*
 * Turns the command line into settings, or into one line of text about the first thing found
 * wrong. The getopt_long loop checks each option by itself and stores its value. Whatever depends
 * on more than one option waits until the loop has ended, because options may come in any order:
 * the models are built, the weights file is read, and then combinations are compared. Last, a
 * column is tried for each model, so that an unsupported request is refused here. The loop uses
 * getopt's global variables, so two calls must not run at the same time.
 */
#include "options.h"

#include "terminalquote.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <getopt.h>
#include <map>
#include <sstream>

using calculator::Integer;
using calculator::Model;
using calculator::Question;
using calculator::Rational;

namespace {

// Weights files larger than this are refused unread: 100,000 lines of "12,31,<19 digits>".
constexpr std::streamsize kMostWeightBytes = 4 << 20;

// Numbering starts at 256, above every one-byte character, so these values can't clash with the
// short option letters or with the '?' and ':' that getopt_long returns. The parsing loop also
// uses the boundary to tell a long-only option from a letter.
enum LongOnly {
    WeightsOption = 256,
    DigitsOption,
    ExactOption,
    ApproximationsOption,
    HelpOption,
    VersionOption
};

// The null third field makes getopt_long return the fourth, so "--people" and "-n" reach the same
// case. A letter used here must also stand in the short option string in parseArguments, with a
// colon if it takes a value. The row of zeros ends the table for getopt_long.
const option kOptions[] = {
    {"people", required_argument, nullptr, 'n'},
    {"model", required_argument, nullptr, 'm'},
    {"weights", required_argument, nullptr, WeightsOption},
    {"at-least", required_argument, nullptr, 'k'},
    {"within", required_argument, nullptr, 'w'},
    {"question", required_argument, nullptr, 'q'},
    {"target", required_argument, nullptr, 'p'},
    {"digits", required_argument, nullptr, DigitsOption},
    {"exact", no_argument, nullptr, ExactOption},
    {"approximations", no_argument, nullptr, ApproximationsOption},
    {"format", required_argument, nullptr, 'f'},
    {"help", no_argument, nullptr, HelpOption},
    {"version", no_argument, nullptr, VersionOption},
    {nullptr, 0, nullptr, 0},
};

// Looks the value up in kOptions, so messages name the long form even when the letter was typed:
// 'n' gives "--people". A value without an entry falls through to a dash and the character itself.
std::string optionName(int value)
{
    for (const option &entry : kOptions) {
        if (entry.name && entry.val == value)
            return std::string("--") + entry.name;
    }
    return "-" + std::string(1, char(value));
}

// Signs, spaces and the empty string all fail, so "-5", "+5" and " 5" are not numbers here.
bool allDigits(std::string_view text)
{
    return !text.empty() &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of plain digits no larger than most, else nullopt.
std::optional<Integer> wholeNumber(std::string_view text, const Integer &most)
{
    // The length is tested before the conversion, so a huge argument costs no big-number work.
    // Leading zeros count towards the 80 characters but do no other harm: "007" is 7.
    if (!allDigits(text) || text.size() > 80)
        return std::nullopt;
    Integer value;
    // The view is copied because fmpz_set_str needs a terminated string, and a view cut from
    // "2..100" has no terminator after the 2.
    fmpz_set_str(value.get(), std::string(text).c_str(), 10);
    if (value > most)
        return std::nullopt;
    return value;
}

// A probability strictly between 0 and 1: a decimal such as 0.5 or .99, or a fraction p/q.
std::optional<Rational> probability(std::string_view text)
{
    Rational value;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const Integer most = calculator::power(10, 1000);
        const auto p = wholeNumber(text.substr(0, slash), most);
        const auto q = wholeNumber(text.substr(slash + 1), most);
        // A zero denominator is refused before the Rational is built. A second slash fails too:
        // "1/2/3" leaves "2/3" for q, which is not all digits.
        if (!p || !q || fmpz_is_zero(q->get()))
            return std::nullopt;
        value = Rational(*p, *q);
    } else {
        const std::size_t point = text.find('.');
        // Without a point, find gives npos and substr takes the whole text. Either side of the
        // point may be empty, as in ".99", but not both.
        const std::string_view whole = text.substr(0, point);
        const std::string_view decimals =
            point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
        if ((!whole.empty() && !allDigits(whole)) || (!decimals.empty() && !allDigits(decimals)) ||
            (whole.empty() && decimals.empty()) || decimals.size() > 1000 || whole.size() > 80)
            return std::nullopt;
        // Joining the two sides drops the point, and the number of decimals gives the power of
        // ten: "0.25" becomes "025", so 25 over 10^2.
        const std::string digits = std::string(whole) + std::string(decimals);
        Integer numerator;
        fmpz_set_str(numerator.get(), digits.c_str(), 10);
        value = Rational(numerator, calculator::power(10, decimals.size()));
    }
    // The comparison is between exact fractions, so "1.0" is refused while 0.999 with hundreds
    // more nines is still accepted.
    if (fmpq_sgn(value.get()) <= 0 || compare(value, Rational(Integer(1))) >= 0)
        return std::nullopt;
    return value;
}

// On failure, error gets words that read on from the quoted path in the caller's message.
std::optional<std::string> readFile(const std::string &path, std::string &error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    // One byte more than the limit is asked for, so a file that fills the extra byte is known to
    // be too large without reading the rest. A shorter file ends the read early, which sets the
    // stream's fail and end flags but not bad, and gcount then gives the true length.
    std::string text(std::size_t(kMostWeightBytes) + 1, '\0');
    file.read(text.data(), kMostWeightBytes + 1);
    if (file.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    text.resize(std::size_t(file.gcount()));
    if (text.size() > std::size_t(kMostWeightBytes)) {
        error = "is larger than 4 MiB";
        return std::nullopt;
    }
    return text;
}

} // namespace

std::variant<Settings, std::string> parseArguments(int argc, char *argv[])
{
    Settings settings;
    // Counted by option value rather than by spelling, so "-n 5 --people 6" counts as the same
    // option twice.
    std::map<int, int> seen;
    // The default list, which --model replaces rather than extends.
    std::string modelList = "365,quarter";
    std::optional<std::string> weightsPath;
    bool digitsGiven = false;
    bool peopleGiven = false;
    // 10^18 fits in 64 bits, which the toUnsigned call for --within depends on.
    const Integer mostPeople = calculator::power(10, 18);

    const auto bad = [](const std::string &option, std::string_view value,
                        const std::string &allowed) {
        return option + ": " + terminalQuoted(value) + " " + allowed;
    };

    // Keeps getopt from printing its own messages; the caller gets the text instead.
    opterr = 0;
    optind = 0; // also resets getopt's state, for a second call in one process
    int value;
    // The colon at the start of the option string makes a missing value come back as ':' instead
    // of '?', which lets the two errors have their own messages.
    while ((value = getopt_long(argc, argv, ":n:m:k:w:q:p:f:", kOptions, nullptr)) != -1) {
        // A known option that takes no value was given one, as in "--exact=1"; getopt_long then
        // leaves that option's value in optopt.
        if (value == '?' && optopt >= WeightsOption)
            return optionName(optopt) + " takes no value";
        // For an unknown letter optopt holds the letter, which matters in a cluster such as "-xn".
        // For an unknown long option it is 0, and the argument just passed, at optind - 1, is
        // quoted whole.
        if (value == '?') {
            const std::string unknown =
                optopt ? "-" + std::string(1, char(optopt)) : std::string(argv[optind - 1]);
            return "unrecognised option " + terminalQuoted(unknown);
        }
        if (value == ':') {
            const std::string option = optopt ? optionName(optopt) : argv[optind - 1];
            return terminalQuoted(option) + " needs a value";
        }
        const std::string option = optionName(value);
        if (++seen[value] > 1)
            return option + " is given more than once";
        // Asking for help or the version leaves classic as it is; every other option clears it,
        // even one that repeats a default.
        if (value != HelpOption && value != VersionOption)
            settings.classic = false;
        // optarg is null for options without a value, and a string_view must not be built from a
        // null pointer.
        const std::string_view argument = optarg ? optarg : "";
        switch (value) {
        case 'n': {
            peopleGiven = true;
            // A single size is a range of one: "23" gives 23 for both ends. "2..100" splits into 2
            // and 100, while "2.." leaves an empty end, which wholeNumber refuses.
            const std::size_t dots = argument.find("..");
            const auto first = wholeNumber(argument.substr(0, dots), mostPeople);
            const auto last = dots == std::string_view::npos
                ? first
                : wholeNumber(argument.substr(dots + 2), mostPeople);
            const std::string allowed =
                "is not a group size N or range A..B of whole numbers from 0 to 10^18";
            if (!first || !last)
                return bad(option, argument, allowed);
            if (*last < *first)
                return bad(option, argument, "ends before it starts");
            // The difference is one less than the row count, hence >= and not >: 1..100000 differs
            // by 99999 and passes, 0..100000 is one row too many.
            if (*last - *first >= Integer::fromUnsigned(kMostRows))
                return bad(option, argument, "is longer than 100000 rows");
            settings.firstPeople = *first;
            settings.lastPeople = *last;
            break;
        }
        case 'm':
            modelList = argument;
            break;
        case WeightsOption:
            weightsPath = std::string(argument);
            break;
        case 'k':
        case 'w': {
            const bool k = value == 'k';
            const auto number = wholeNumber(argument, k ? Integer(1000000) : mostPeople);
            // wholeNumber checks only the upper end, so the lower limit for k is tested here.
            if (!number || (k && *number < 2))
                return bad(option, argument,
                           k ? "is not a whole number from 2 to 1000000"
                             : "is not a whole number of days from 0 to 10^18");
            (k ? settings.request.atLeast : settings.request.within) = number->toUnsigned();
            break;
        }
        case 'q': {
            static const std::map<std::string_view, Question> questions {
                {"any", Question::Any},
                {"given", Question::Given},
                {"everyone", Question::Everyone},
                {"pairs", Question::Pairs},
            };
            const auto found = questions.find(argument);
            if (found == questions.end())
                return bad(option, argument, "is not any, given, everyone or pairs");
            settings.request.question = found->second;
            break;
        }
        case 'p': {
            const auto target = probability(argument);
            if (!target)
                return bad(option, argument,
                           "is not a probability above 0 and below 1 (such as 0.5 or 1/3)");
            settings.target = *target;
            // Kept beside the parsed fraction so that the output can show 0.50 or 1/3 just as it
            // was typed.
            settings.targetText = argument;
            break;
        }
        case DigitsOption: {
            const auto digits = wholeNumber(argument, Integer(1000));
            if (!digits || *digits < 1)
                return bad(option, argument, "is not a whole number from 1 to 1000");
            settings.digits = int(digits->toUnsigned());
            digitsGiven = true;
            break;
        }
        case ExactOption:
            settings.exact = true;
            break;
        case ApproximationsOption:
            settings.approximations = true;
            break;
        case 'f':
            if (argument == "text")
                settings.format = Format::Text;
            else if (argument == "csv")
                settings.format = Format::Csv;
            else if (argument == "json")
                settings.format = Format::Json;
            else
                return bad(option, argument, "is not text, csv or json");
            break;
        case HelpOption:
            settings.help = true;
            break;
        case VersionOption:
            settings.version = true;
            break;
        }
    }
    // getopt_long by default moves plain arguments behind the options, so a bad option is reported
    // before a stray word, even if the word came first.
    if (optind < argc)
        return "unrecognised argument " + terminalQuoted(argv[optind]);
    // Leaves before the models are built, so help works beside an unknown model or an unreadable
    // weights file. The models list is empty in these settings.
    if (settings.help || settings.version)
        return settings;

    // The columns, in the order given, then the weights file.
    std::string_view rest = modelList;
    // Takes one entry up to each comma: "365,quarter" gives "365", then "quarter". The loop ends
    // after the entry with no comma behind it, so "365," hands a last empty entry to parseModel as
    // well.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        auto model = calculator::parseModel(entry);
        if (auto *why = std::get_if<std::string>(&model))
            return bad("--model", entry, "is not known: " + *why);
        settings.models.push_back(std::get<Model>(std::move(model)));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (weightsPath) {
        std::string error;
        const auto text = readFile(*weightsPath, error);
        if (!text)
            return "--weights: " + terminalQuoted(*weightsPath) + " " + error;
        auto model = calculator::parseWeights(*text, "weights");
        if (const auto *wrong = std::get_if<calculator::WeightsError>(&model)) {
            // A line of 0 means the error belongs to no particular line, and only a space is put
            // between path and message.
            const std::string where =
                wrong->line ? " line " + std::to_string(wrong->line) + " " : " ";
            return "--weights: " + terminalQuoted(*weightsPath) + where + wrong->what;
        }
        settings.models.push_back(std::get<Model>(std::move(model)));
    }
    // Compares the names the parsed models carry, not the words typed, and includes the weights
    // model. Names head the columns and serve as JSON keys, so two alike would be impossible to
    // tell apart.
    for (std::size_t i = 0; i < settings.models.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (settings.models[i].name == settings.models[j].name)
                return bad("--model", settings.models[i].name, "is named twice");
        }
    }

    // Combinations that mean nothing.
    const bool pairs = settings.request.question == Question::Pairs;
    if (settings.target && pairs)
        return "--target is for probabilities; --question pairs gives an expected number";
    if (settings.target && peopleGiven)
        return "--target finds the group size itself: leave out --people";
    if (settings.target && (settings.exact || digitsGiven || settings.approximations))
        return "--target gives a group size: leave out --exact, --digits and --approximations";
    if (settings.exact && digitsGiven)
        return "--exact gives fractions, not digits: leave out --digits";
    if (settings.approximations &&
        (settings.request.question != Question::Any || settings.request.within > 0))
        return "--approximations is for --question any without --within";
    if (settings.approximations && settings.exact)
        return "--approximations are not fractions: leave out --exact";
    // The columns built here are thrown away; only a refusal for an unsupported request matters.
    // Other kinds of refusal are passed over at this point, and report builds the columns again
    // when it needs them.
    for (const Model &model : settings.models) {
        try {
            calculator::makeColumn(model, settings.request);
        } catch (const calculator::Refusal &refusal) {
            if (refusal.kind() == calculator::Refusal::Unsupported)
                return refusal.what();
        }
    }
    return settings;
}
