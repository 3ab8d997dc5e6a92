// How long the engineer's questions take, each answered exactly: the smallest space for a risk,
// for a billion identifiers at a millionth and for 2^32 of them at 10^-12, beside the one value
// at the space found, which the search compares some 258 times; and the mean number of people
// until the first match in 2^64 and 2^128 days, beside one value at the mean (at 10^18
// people, the most a table takes, for 2^128 days).

#include "calculator.h"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

using namespace calculator;

Request spaceFor(const Integer &people, const Rational &risk)
{
    Request request;
    request.firstPeople = people;
    request.lastPeople = people;
    request.daysFor = risk;
    return request;
}

Request valueIn(const Integer &people, const char *days)
{
    Request request;
    request.firstPeople = people;
    request.lastPeople = people;
    request.models = {std::get<Model>(parseModel(days))};
    return request;
}

Request meanIn(const char *days)
{
    Request request;
    request.question = Question::First;
    request.firstPeople = Integer(1);
    request.lastPeople = Integer(1);
    request.models = {std::get<Model>(parseModel(days))};
    return request;
}

void answer(benchmark::State &state, const Request &request)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(request));
}

BENCHMARK_CAPTURE(answer, daysForABillionAtAMillionth,
                  spaceFor(Integer(1000000000), Rational(Integer(1), Integer(1000000))))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, daysFor2To32AtTenToMinus12,
                  spaceFor(power(Integer(2), 32), Rational(Integer(1), power(Integer(10), 12))))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, oneValueForABillion,
                  valueIn(Integer(1000000000), "499999749499958916645875"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, oneValueFor2To32,
                  valueIn(power(Integer(2), 32), "9223372034702680473984077241071"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, firstMatchMeanIn2To64, meanIn("2^64"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, firstMatchMeanIn2To128, meanIn("2^128"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, oneValueAtTheMeanIn2To64, valueIn(Integer(5382943232), "2^64"))
    ->Unit(benchmark::kMillisecond);
// The most people a table takes, short of the mean.
BENCHMARK_CAPTURE(answer, oneValueAt10To18In2To128, valueIn(Integer(kMostPeople), "2^128"))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
