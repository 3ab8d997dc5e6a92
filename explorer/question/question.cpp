#include "question.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace explorer {

namespace {

using Option = options::OptionReader::Option;

// Returns the field of the option a combination's fault names first, as "--within is for
// equally likely days" names W: the field to change, though the others take part.
Field fieldOf(const std::optional<Option> &option)
{
    for (const TextField &text : kTextFields) {
        if (option == text.option)
            return text.field;
    }
    return Field::None;
}

// Returns whether field is read on its own before the others, and its fault is its own.
bool readAlone(Field field)
{
    return field == Field::Question || field == Field::AtLeast || field == Field::Within;
}

// Returns the fault of one end of the range by itself, or nullopt: a range in the field of one
// group size, or the option's own fault.
std::optional<Fault> endFault(const std::string &end)
{
    if (end.find("..") != std::string::npos)
        return Fault {Field::People, {}, Fault::Kind::RangeInOneField};
    if (auto fault = options::OptionReader().take(Option::People, end))
        return Fault {Field::People, std::move(fault->message)};
    return std::nullopt;
}

std::string modelList(const Question &question)
{
    std::vector<std::string> entries = question.namedModels;
    std::size_t start = 0;
    while (!question.days.empty() && start <= question.days.size()) {
        const std::size_t comma = std::min(question.days.find(',', start), question.days.size());
        entries.push_back(question.days.substr(start, comma - start));
        start = comma + 1;
    }
    const auto place = [&](const std::string &entry) {
        return std::size_t(std::find(question.order.begin(), question.order.end(), entry) -
                           question.order.begin());
    };
    std::stable_sort(
        entries.begin(), entries.end(),
        [&](const std::string &a, const std::string &b) { return place(a) < place(b); });
    std::string list;
    for (const std::string &entry : entries)
        list += (list.empty() ? "" : ",") + entry;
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
        const calculator::Integer n = std::clamp(calculator::Integer::nearest(size), first, last);
        if (sizes.back() < n)
            sizes.push_back(n);
    }
    if (sizes.back() < last)
        sizes.back() = last;
    return sizes;
}

} // namespace

std::variant<Requests, Fault> requestsFor(const Question &question,
                                          const options::WeightsReader &read)
{
    const bool hasTarget = question.question != "pairs";
    // Each field is read once, in the order of the form, so that a fault is shown where it was
    // made; what the fields ask together is judged last.
    options::OptionReader common;
    for (const TextField &text : kTextFields) {
        if (!readAlone(text.field))
            continue;
        if (auto fault = common.take(text.option, question.*text.member))
            return Fault {text.field, std::move(fault->message)};
    }
    // Each end of the range in a field of its own, which holds one group size.
    for (const std::string *end : {&question.firstPeople, &question.lastPeople}) {
        if (end->find("..") != std::string::npos)
            return Fault {Field::People, {}, Fault::Kind::RangeInOneField};
    }
    options::OptionReader firstEnd;
    options::OptionReader lastEnd;
    if (auto fault = firstEnd.take(Option::People, question.firstPeople))
        return Fault {Field::People, std::move(fault->message)};
    if (auto fault = lastEnd.take(Option::People, question.lastPeople))
        return Fault {Field::People, std::move(fault->message)};

    // A weights file alone still needs a model list; a named year stands in for the list and is
    // dropped again. It is weighted, as the file is, so the same combinations hold for both.
    std::string list = modelList(question);
    const bool standIn = list.empty() && !question.weightsPath.empty();
    if (list.empty() && !standIn)
        return Fault {Field::Models, {}, Fault::Kind::NoYear};
    common.take(Option::Model, standIn ? "us-births" : list);
    if (!question.weightsPath.empty())
        common.take(Option::Weights, question.weightsPath);
    // The models and the weights file are read once, for the values and the target alike. Only
    // the days field can make the list wrong: the named years are always right.
    if (auto fault = common.readModels(read))
        return Fault {fault->option == Option::Weights ? Field::Weights : Field::Days,
                      std::move(fault->message)};

    options::OptionReader values = common;
    std::optional<options::OptionReader> target;
    if (hasTarget) {
        target = common;
        if (auto fault = target->take(Option::Target, question.target))
            return Fault {Field::Target, std::move(fault->message)};
    }
    if (question.exact)
        values.take(Option::Exact);
    else if (auto fault = values.take(Option::Digits, question.digits))
        return Fault {Field::Digits, std::move(fault->message)};
    if (question.approximations)
        values.take(Option::Approximations);

    const calculator::Integer &first = firstEnd.request().firstPeople;
    const calculator::Integer &last = lastEnd.request().firstPeople;
    if (last < first)
        return Fault {Field::People, {}, Fault::Kind::RangeBackwards};
    std::vector<calculator::Integer> sampled;
    if (calculator::Integer(kMostRows) <= last - first)
        sampled = sampleSizes(first, last);
    values.take(Option::People,
                sampled.empty() ? question.firstPeople + ".." + question.lastPeople
                                : question.firstPeople);
    auto valueSettings = values.finish(read);
    if (auto *fault = std::get_if<options::OptionReader::Fault>(&valueSettings))
        return Fault {fieldOf(fault->option), std::move(fault->message)};
    Requests requests {std::get<options::Settings>(std::move(valueSettings)), std::nullopt,
                       std::move(sampled)};
    if (target) {
        auto targetSettings = target->finish(read);
        if (auto *fault = std::get_if<options::OptionReader::Fault>(&targetSettings))
            return Fault {fieldOf(fault->option), std::move(fault->message)};
        requests.target = std::get<options::Settings>(std::move(targetSettings));
    }
    if (standIn) {
        auto &models = requests.values.request.models;
        models.erase(models.begin());
        if (requests.target)
            requests.target->request.models.erase(requests.target->request.models.begin());
    }
    return requests;
}

std::vector<Fault> fieldFaults(const Question &question, const options::WeightsReader &read)
{
    std::vector<Fault> faults;
    const auto own = [&](Field field, Option option, const std::string &text) {
        if (auto fault = options::OptionReader().take(option, text))
            faults.push_back({field, std::move(fault->message)});
    };
    for (const TextField &text : kTextFields) {
        if (readAlone(text.field))
            own(text.field, text.option, question.*text.member);
    }
    for (const std::string *end : {&question.firstPeople, &question.lastPeople}) {
        if (auto fault = endFault(*end)) {
            faults.push_back(std::move(*fault));
            break;
        }
    }
    // The days apart from the weights file, and the file with a named year for the list.
    Question days = question;
    days.weightsPath.clear();
    if (const std::string list = modelList(days); !list.empty()) {
        options::OptionReader models;
        models.take(Option::Model, list);
        if (auto fault = models.readModels(read))
            faults.push_back({Field::Days, std::move(fault->message)});
    }
    if (!question.weightsPath.empty()) {
        options::OptionReader file;
        file.take(Option::Model, "us-births");
        file.take(Option::Weights, question.weightsPath);
        if (auto fault = file.readModels(read))
            faults.push_back({Field::Weights, std::move(fault->message)});
    }
    if (question.question != "pairs")
        own(Field::Target, Option::Target, question.target);
    if (!question.exact)
        own(Field::Digits, Option::Digits, question.digits);
    return faults;
}

std::pair<Question, std::vector<Field>> withDefaultsForFaults(Question question)
{
    std::vector<Field> reset;
    std::vector<Field> mended; // the faults' fields, each mended once
    const Question usual;
    // A fault a field: at most one round for each field.
    for (int round = 0; round < 10; ++round) {
        // The weights file stands as a year of one day: it is read, off the window's thread,
        // once the question is asked.
        const auto asked = requestsFor(question, [](const std::string &, std::string &) {
            return std::make_shared<const std::string>("1\n");
        });
        const auto *fault = std::get_if<Fault>(&asked);
        if (!fault || fault->field == Field::None ||
            std::find(mended.begin(), mended.end(), fault->field) != mended.end())
            break;
        mended.push_back(fault->field);
        if (fault->field == Field::People) {
            // Each end that is wrong by itself; both where neither is.
            const bool first = endFault(question.firstPeople).has_value();
            const bool last = endFault(question.lastPeople).has_value();
            if (first || !last) {
                question.firstPeople = usual.firstPeople;
                reset.push_back(Field::People);
            }
            if (last || !first) {
                question.lastPeople = usual.lastPeople;
                reset.push_back(Field::LastPeople);
            }
            continue;
        }
        // The fields of text back at their defaults.
        for (const TextField &text : kTextFields) {
            if (text.field == fault->field)
                question.*text.member = usual.*text.member;
        }
        if (fault->field == Field::Models)
            question.namedModels = usual.namedModels;
        reset.push_back(fault->field);
    }
    return {std::move(question), std::move(reset)};
}

std::vector<Question> questionsAhead(const Question &asked)
{
    std::vector<Question> next;
    for (const std::string &name : kNamedModels) {
        if (std::find(asked.namedModels.begin(), asked.namedModels.end(), name) ==
            asked.namedModels.end()) {
            Question more = asked;
            more.namedModels = {name};
            more.days.clear();
            more.weightsPath.clear();
            next.push_back(more);
        }
    }
    if (asked.question != "everyone") {
        const auto k = calculator::parseWholeNumber(asked.atLeast,
                                                    calculator::Integer(calculator::kMostAtLeast));
        if (k && k->fitsUnsigned()) {
            for (const unsigned long other : {k->toUnsigned() + 1, k->toUnsigned() - 1}) {
                if (other >= 2 && other <= calculator::kMostAtLeast) {
                    Question changed = asked;
                    changed.atLeast = std::to_string(other);
                    next.push_back(changed);
                }
            }
        }
    }
    return next;
}

Question questionFrom(const options::Settings &settings)
{
    const calculator::Request &request = settings.request;
    Question question;
    question.question = std::string(options::questionName(request.question));
    question.atLeast = std::to_string(request.atLeast);
    question.within = std::to_string(request.within);
    if (settings.peopleGiven) {
        question.firstPeople = request.firstPeople.toString();
        question.lastPeople = request.lastPeople.toString();
    }
    question.namedModels.clear();
    for (const std::string &named : kNamedModels) {
        const bool chosen = std::any_of(request.models.begin(), request.models.end(),
                                        [&](const auto &model) { return model.name == named; });
        if (chosen)
            question.namedModels.push_back(named);
    }
    for (const calculator::Model &model : request.models) {
        const bool named =
            std::find(kNamedModels.begin(), kNamedModels.end(), model.name) != kNamedModels.end();
        if (!named && model.name != "weights")
            question.days += (question.days.empty() ? "" : ",") + model.name;
    }
    for (const calculator::Model &model : request.models) {
        if (model.name != "weights")
            question.order.push_back(model.name);
    }
    question.weightsPath = settings.weightsPath;
    if (request.target)
        question.target = settings.targetText;
    else
        question.digits = std::to_string(request.digits);
    question.exact = request.exact;
    question.approximations = request.approximations;
    return question;
}

} // namespace explorer
