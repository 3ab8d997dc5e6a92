// evaluate() on small requests within tight limits: where it answers in decimals and the exact
// fractions are cheap, each decimal is its fraction correctly rounded (the first match's mean
// too); where it finds a target's group, the exact values on either side of it straddle the
// target, and so do those on either side of the days it finds for a risk. Refusals are answers
// too; nothing else may be thrown.

#include "calculator.h"
#include "rounding.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

using namespace calculator;

namespace {

std::optional<Table> answer(const Request &request, const Limits &limits)
{
    try {
        return evaluate(request, limits);
    } catch (const Refusal &) {
        return std::nullopt;
    }
}

Rational fraction(const std::string &text)
{
    Rational value;
    if (fmpq_set_str(get(value), text.c_str(), 10) != 0)
        std::abort();
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    static const char *const kModels[] = {
        "1",    "2",    "7",    "12", "365",       "quarter", "gregorian", "us-births",
        "2^20", "2^64", "1000", "3",  "100000000", "2^256",   "31",        "5"};
    Request request;
    request.question = Question(data[0] % 5);
    request.atLeast = 2 + data[1] % 5;
    request.within = data[2] % 4 == 3 ? 0 : data[2] % 4;
    request.models.push_back(std::get<Model>(parseModel(kModels[data[3] % 16])));
    const ulong first = data[4] % 80;
    request.firstPeople = Integer(first);
    request.lastPeople = Integer(first + data[5] % 24);
    request.digits = 1 + data[6] % 14;
    Limits limits;
    limits.time = std::chrono::milliseconds(300);
    limits.bits = double(1 << 22);
    try {
        check(request);
    } catch (const Refusal &) {
        return 0;
    }
    if (data[7] % 4 == 2 && request.question != Question::Everyone &&
        request.question != Question::First) {
        // The fewest days for a risk, and the exact values in them and in one day fewer.
        Request space = request;
        space.models.clear();
        space.lastPeople = space.firstPeople;
        space.daysFor = Rational(Integer(1 + data[8]), Integer(258));
        const auto found = answer(space, limits);
        if (!found)
            return 0;
        const Integer days = fraction(*found->rows.at(0).at(1)).numerator();
        const auto valueIn = [&](const Integer &d) {
            Request in = space;
            in.daysFor.reset();
            in.exact = true;
            in.models = {std::get<Model>(parseModel(d.toString()))};
            const auto values = answer(in, limits);
            return values ? std::optional(fraction(*values->rows.at(0).at(1))) : std::nullopt;
        };
        const auto at = valueIn(days);
        if (at && compare(*at, *space.daysFor) > 0)
            std::abort();
        if (days > Integer(1)) {
            const auto below = valueIn(days - Integer(1));
            if (below && compare(*below, *space.daysFor) <= 0)
                std::abort();
        }
        return 0;
    }
    if (data[7] % 2 && request.question != Question::Pairs) {
        // The group that reaches a target, and the exact values at it and just below it.
        Request search = request;
        search.target = Rational(Integer(1 + data[8]), Integer(258));
        const auto found = answer(search, limits);
        if (!found)
            return 0;
        const Integer group = fraction(*found->rows.at(0).at(1)).numerator();
        Request around = request;
        around.exact = true;
        around.lastPeople = group;
        around.firstPeople = group > Integer(1) ? group - Integer(1) : group;
        const auto values = answer(around, limits);
        if (!values)
            return 0;
        const Rational at = fraction(*values->rows.back().at(1));
        if (compare(at, *search.target) < 0)
            std::abort();
        if (values->rows.size() == 2 && compare(fraction(*values->rows[0][1]), *search.target) >= 0)
            std::abort();
        return 0;
    }
    const auto decimals = answer(request, limits);
    if (!decimals)
        return 0;
    Request exact = request;
    exact.exact = true;
    const auto fractions = answer(exact, limits);
    if (!fractions)
        return 0;
    if (fractions->rows.size() != decimals->rows.size())
        std::abort();
    for (std::size_t row = 0; row < decimals->rows.size(); ++row) {
        const std::string rounded =
            roundedDecimal(fraction(*fractions->rows[row].at(1)), request.digits);
        if (*decimals->rows[row].at(1) != rounded)
            std::abort();
    }
    return 0;
}
