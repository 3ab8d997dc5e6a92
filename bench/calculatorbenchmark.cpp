// How soon the calculator returns once another thread asks it to stop, in the middle of long
// requests of each kind of loop: a strong problem's pass, a given person's pass, the product of
// a search's series, and exact rows of a weighted year. And how long a weighted year's column
// takes, as the explorer asks for it: US births, K = 2 to 4, 1 to 200 people and the target at
// 1/2.

#include "calculator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <variant>

namespace {

using namespace calculator;

Request requestFor(const char *model, Question question, ulong k, long first, long last)
{
    Request request;
    request.question = question;
    request.atLeast = k;
    request.models = {std::get<Model>(parseModel(model))};
    request.firstPeople = Integer(first);
    request.lastPeople = Integer(last);
    return request;
}

void stopLatency(benchmark::State &state, Request request)
{
    for (auto _ : state) {
        std::stop_source stop;
        std::chrono::steady_clock::time_point asked;
        std::thread worker([&] {
            try {
                evaluate(request, {}, stop.get_token());
            } catch (const Refusal &) { }
            releaseThreadMemory();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        asked = std::chrono::steady_clock::now();
        stop.request_stop();
        worker.join();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    }
}

Request withTarget(Request request)
{
    request.target = Rational(Integer(1), Integer(2));
    return request;
}

BENCHMARK_CAPTURE(stopLatency, strongProblemPass, requestFor("365", Question::Everyone, 2, 1, 4000))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stopLatency, givenPersonRows,
                  requestFor("us-births", Question::Given, 50, 100000, 100100))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stopLatency, seriesSearch, withTarget(requestFor("365", Question::Any, 80, 2, 2)))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
Request exactly(Request request)
{
    request.exact = true;
    return request;
}

// Exact rows of a weighted year, some seconds of them (365 days' rows now take milliseconds).
BENCHMARK_CAPTURE(stopLatency, polynomialRows,
                  exactly(requestFor("us-births", Question::Any, 10, 2, 3000)))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Answers request whole, each time afresh.
void answer(benchmark::State &state, Request request)
{
    request.atLeast = ulong(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(request));
}

BENCHMARK_CAPTURE(answer, usBirthsRows, requestFor("us-births", Question::Any, 2, 1, 200))
    ->DenseRange(2, 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answer, usBirthsTarget,
                  withTarget(requestFor("us-births", Question::Any, 2, 1, 1)))
    ->DenseRange(2, 4)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
