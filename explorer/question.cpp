/*
 * Translates between the form's text fields and the settings of the command-line parser, in both
 * directions. On the way in, each field is parsed alone so that a fault can name it, and then the
 * fields are combined into one set of arguments for the values and, except for pairs, another for
 * the target. A range too long for the table is replaced by a list of sampled sizes. On the way
 * back, settings already parsed become the strings that the form shows.
 */
#include "question.h"

#include <algorithm>
#include <cmath>

namespace explorer {

namespace {

// Returns the settings that arguments ask for, or the parser's line that says what is wrong; a
// weights file is read with read.
std::variant<Settings, std::string> parse(std::vector<std::string> arguments,
                                          const WeightsReader &read = readWeightsFile)
{
    return parseArguments(arguments, read);
}

// Parses one field's arguments and ties the parser's message to that field; nullopt means that the
// field is acceptable by itself.
std::optional<Fault> faultOf(Field field, std::vector<std::string> arguments,
                             const WeightsReader &read)
{
    auto parsed = parse(std::move(arguments), read);
    if (const auto *message = std::get_if<std::string>(&parsed))
        return Fault {field, *message};
    return std::nullopt;
}

// Joins the checked years and the typed days into one -m argument: "quarter" and "400" give
// "quarter,400". The result is empty when neither is given.
std::string modelList(const Question &question)
{
    std::string list;
    for (const std::string &name : question.namedModels)
        list += (list.empty() ? "" : ",") + name;
    if (!question.days.empty())
        list += (list.empty() ? "" : ",") + question.days;
    return list;
}

// Returns kSampledSizes group sizes from first to last, both included, evenly spread on a
// logarithmic scale (from 1 where first is 0), each once.
std::vector<calculator::Integer> sampleSizes(const calculator::Integer &first,
                                             const calculator::Integer &last)
{
    std::vector<calculator::Integer> sizes {first};
    const double low = std::log(std::max(first.toDouble(), 1.0));
    const double high = std::log(last.toDouble());
    for (unsigned long i = 1; i < kSampledSizes; ++i) {
        const double size = std::exp(low + (high - low) * double(i) / double(kSampledSizes - 1));
        // The clamp keeps rounding in the floating-point logarithms from yielding a size outside
        // the range.
        const calculator::Integer n = std::clamp(calculator::Integer::nearest(size), first, last);
        // Skips sizes that round to one already taken, so the list rises strictly and may hold
        // fewer than kSampledSizes. From 1 to 1,000,000 in 1000 samples, the second is about
        // 1.014, which rounds to 1 and is dropped.
        if (sizes.back() < n)
            sizes.push_back(n);
    }
    // Rounding may leave the final sample just short of the end; it is replaced, not followed, so
    // the list does not grow.
    if (sizes.back() < last)
        sizes.back() = last;
    return sizes;
}

} // namespace

std::variant<Requests, Fault> requestsFor(const Question &question, const WeightsReader &read)
{
    const bool hasTarget = question.question != "pairs";
    const std::string people = question.firstPeople + ".." + question.lastPeople;
    // Each field on its own first, so that a fault is shown where it was made.
    const std::pair<Field, std::vector<std::string>> fields[] = {
        {Field::Question, {"-q", question.question}},
        {Field::AtLeast, {"-k", question.atLeast}},
        // On a year that -w always works with, so that only the field itself is judged.
        {Field::Within, {"-m", "365", "-w", question.within}},
        {Field::People, {"-n", question.firstPeople}},
        {Field::People, {"-n", question.lastPeople}},
        {Field::Days, {"-m", question.days}},
        {Field::Weights, {"--weights", question.weightsPath}},
        {Field::Target, {"-p", question.target}},
        {Field::Digits, {"--digits", question.digits}},
    };
    for (const auto &[field, arguments] : fields) {
        // Empty days or an empty path mean that the field is not used; the other fields are parsed
        // even when empty.
        if (arguments.back().empty() && (field == Field::Days || field == Field::Weights))
            continue;
        if (field == Field::Target && !hasTarget)
            continue;
        // Exact values take no digits, so whatever is left in that field must not block the
        // request.
        if (field == Field::Digits && question.exact)
            continue;
        if (auto fault = faultOf(field, arguments, read))
            return *fault;
    }
    // A weights file alone still needs a model list; a named year stands in for the list and is
    // dropped again. It is weighted, as the file is, so the same combinations hold for both.
    std::string list = modelList(question);
    const bool standIn = list.empty() && !question.weightsPath.empty();
    if (list.empty() && !standIn)
        return Fault {Field::Models,
                      "no year is chosen: check one, enter days, or open a "
                      "weights file"};
    if (standIn)
        list = "us-births";
    std::vector<std::string> common {"-q", question.question, "-k", question.atLeast,
                                     "-w", question.within,   "-m", list};
    if (!question.weightsPath.empty())
        common.insert(common.end(), {"--weights", question.weightsPath});

    // std::get cannot throw here, because the loop above has already parsed these same arguments
    // without a fault.
    const auto first = std::get<Settings>(parse({"-n", question.firstPeople})).request.firstPeople;
    const auto last = std::get<Settings>(parse({"-n", question.lastPeople})).request.firstPeople;
    if (last < first)
        return Fault {Field::People, "the group sizes end before they start"};
    std::vector<calculator::Integer> sampled;
    // The range holds last − first + 1 sizes, so sampling starts at one more than kMostRows: if
    // that is 1000, then 1..1000 is tabled whole and 1..1001 is sampled.
    if (calculator::Integer(kMostRows) <= last - first)
        sampled = sampleSizes(first, last);
    std::vector<std::string> values = common;
    // For a sampled range the parser is given only the first size; the sizes to compute travel in
    // Requests::sampled.
    values.insert(values.end(), {"-n", sampled.empty() ? people : question.firstPeople});
    if (question.exact)
        values.push_back("--exact");
    else
        values.insert(values.end(), {"--digits", question.digits});
    if (question.approximations)
        values.push_back("--approximations");
    auto parsedValues = parse(values, read);
    if (const auto *message = std::get_if<std::string>(&parsedValues))
        return Fault {Field::None, *message};
    Requests requests {std::get<Settings>(parsedValues), std::nullopt, std::move(sampled)};

    if (hasTarget) {
        // Starts from the shared arguments without -n, since -p asks for the group size instead of
        // being given one.
        std::vector<std::string> target = common;
        target.insert(target.end(), {"-p", question.target});
        auto parsedTarget = parse(target, read);
        if (const auto *message = std::get_if<std::string>(&parsedTarget))
            return Fault {Field::None, *message};
        requests.target = std::get<Settings>(parsedTarget);
    }
    if (standIn) {
        auto &models = requests.values.request.models;
        models.erase(models.begin());
        if (requests.target)
            requests.target->request.models.erase(requests.target->request.models.begin());
    }
    return requests;
}

// The reverse of requestsFor. What the settings don't give keeps the default of a new Question,
// such as the range when no people were given.
Question questionFrom(const Settings &settings)
{
    const calculator::Request &request = settings.request;
    Question question;
    question.question = std::string(questionName(request.question));
    question.atLeast = std::to_string(request.atLeast);
    question.within = std::to_string(request.within);
    if (settings.peopleGiven) {
        question.firstPeople = request.firstPeople.toString();
        question.lastPeople = request.lastPeople.toString();
    }
    question.namedModels.clear();
    // Going through kNamedModels rather than the request lists each named year once, in that fixed
    // order.
    for (const std::string &named : kNamedModels) {
        const bool chosen = std::any_of(request.models.begin(), request.models.end(),
                                        [&](const auto &model) { return model.name == named; });
        if (chosen)
            question.namedModels.push_back(named);
    }
    for (const calculator::Model &model : request.models) {
        const bool named =
            std::find(kNamedModels.begin(), kNamedModels.end(), model.name) != kNamedModels.end();
        // Unnamed years are joined with commas, so 300 and 400 become "300,400". The model called
        // "weights" is left out because weightsPath carries it.
        if (!named && model.name != "weights")
            question.days += (question.days.empty() ? "" : ",") + model.name;
    }
    question.weightsPath = settings.weightsPath;
    // Settings with a target leave the digits at their default, and settings without one leave the
    // target at its own.
    if (request.target)
        question.target = settings.targetText;
    else
        question.digits = std::to_string(request.digits);
    question.exact = request.exact;
    question.approximations = request.approximations;
    return question;
}

} // namespace explorer
