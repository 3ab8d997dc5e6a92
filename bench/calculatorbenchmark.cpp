// How soon the calculator returns once another thread asks it to stop, in the middle of long
// requests of each kind of loop: a strong problem's pass, a given person's pass, the product of
// a search's series, and row after row in balls.

#include "calculator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <variant>

namespace {

using namespace calculator;

Request requestFor(const char *model, Question question, ulong k, slong first, slong last)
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
BENCHMARK_CAPTURE(stopLatency, polynomialRows, requestFor("365", Question::Any, 10, 2, 3000))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
