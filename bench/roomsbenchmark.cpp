// People placed per second by the simulated rooms: a room of a million people on one thread, for
// equally likely days and for weighted ones (the alias table), and many rooms on every core
// (Google Benchmark; items are people); and how soon a run returns once stopped.

#include "rooms.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

simulation::Year yearFor(int kind)
{
    if (kind == 0)
        return simulation::Year::equallyLikely(365);
    std::vector<std::uint64_t> weights(366, 4);
    weights[59] = 1; // February 29 at a quarter
    if (kind == 2) {
        // Weights as uneven as real birth counts.
        for (std::size_t day = 0; day < weights.size(); ++day)
            weights[day] = 9000 + (day * 7919) % 3000;
    }
    return simulation::Year::weighted(weights);
}

// One room of people people, on one thread.
void oneRoom(benchmark::State &state)
{
    const simulation::Year year = yearFor(int(state.range(0)));
    const std::uint64_t people = std::uint64_t(state.range(1));
    const std::atomic<bool> never {false};
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto result =
            simulation::runRooms({simulation::Event::Any, 3, 0}, year, people, 1, seed++, 1, never);
        // A copy: Debian 13's Google Benchmark refuses a const reference here.
        double total = result.total;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(people));
    state.SetLabel(state.range(0) == 0 ? "365 days" : state.range(0) == 1 ? "quarter" : "uneven");
}
BENCHMARK(oneRoom)
    ->ArgsProduct({{0, 1, 2}, {23, 1000000}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A million rooms of 23 people and 1,000 rooms of 10,000, on one thread and on every core.
void manyRooms(benchmark::State &state)
{
    const simulation::Year year = yearFor(1);
    const std::uint64_t people = std::uint64_t(state.range(0));
    const std::uint64_t rooms = people == 23 ? 1000000 : 1000;
    const unsigned threads = state.range(1) ? std::thread::hardware_concurrency() : 1;
    const std::atomic<bool> never {false};
    for (auto _ : state) {
        const auto result = simulation::runRooms({simulation::Event::Any, 2, 0}, year, people,
                                                 rooms, 7, threads, never);
        // A copy: Debian 13's Google Benchmark refuses a const reference here.
        double total = result.total;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(people * rooms));
    state.SetLabel(std::to_string(threads) + " threads");
}
BENCHMARK(manyRooms)
    ->ArgsProduct({{23, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From Stop to the run's return, for rooms of a million people on every core.
void stopLatency(benchmark::State &state)
{
    const simulation::Year year = yearFor(1);
    for (auto _ : state) {
        std::atomic<bool> stop {false};
        std::chrono::steady_clock::time_point stopped;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stopped = std::chrono::steady_clock::now();
            stop = true;
        });
        simulation::runRooms({simulation::Event::Any, 2, 0}, year, 1000000, 1000000, 3,
                             std::thread::hardware_concurrency(), stop);
        const auto returned = std::chrono::steady_clock::now();
        stopper.join();
        state.SetIterationTime(std::chrono::duration<double>(returned - stopped).count());
    }
}
BENCHMARK(stopLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
