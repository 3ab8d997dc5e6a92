// People placed per second by the simulated rooms: a room of a million people on one thread, for
// equally likely days and for weighted ones (the alias table), with and without W, and many rooms
// on one thread and on every core (Google Benchmark; items are people); beside them the
// generator's own ceiling, its 64-bit outputs a second and the people two an output make; and
// how soon a run returns once stopped.

#include "rooms.h"
#include "smallrooms.h"
#include "threads.h"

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
    std::int64_t drawn = 0;
    for (auto _ : state) {
        const auto result =
            simulation::runRooms({simulation::Event::Any, 3, 0}, year, people, 1, seed++, 1, never);
        // A copy: Debian 13's Google Benchmark refuses a const reference here.
        double total = result.total;
        benchmark::DoNotOptimize(total);
        drawn += std::int64_t(result.people);
    }
    // The people drawn: a small room stops at its first three sharing a day.
    state.SetItemsProcessed(drawn);
    state.SetLabel(state.range(0) == 0 ? "365 days" : state.range(0) == 1 ? "quarter" : "uneven");
}
BENCHMARK(oneRoom)
    ->ArgsProduct({{0, 1, 2}, {23, 1000000}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The ceiling: the generator's words alone, with the processor's vector units and in plain code,
// and days of a year of 365 drawn a word each and counted.
void generator(benchmark::State &state)
{
    const auto vectors =
        state.range(0) == 1 ? simulation::Vectors::None : simulation::bestVectors();
    const bool counted = state.range(0) == 2;
    const simulation::Year year = simulation::Year::equallyLikely(365);
    std::vector<std::uint32_t> counts(365);
    constexpr std::size_t kBlocks = 64;
    std::uint32_t words[4 * kBlocks];
    const std::int64_t blocks = 1 << 18;
    std::uint64_t room = 0;
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::int64_t i = 0; i < blocks; i += kBlocks) {
            simulation::roomWordsWith(vectors, 42, room, std::uint64_t(i), kBlocks, words);
            for (const std::uint32_t word : words) {
                if (counted)
                    ++counts[year.drawEqual(word)];
                else
                    sum += word;
            }
        }
        ++room;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(counts.data());
    }
    state.SetItemsProcessed(state.iterations() * blocks * 4);
    state.SetLabel(counted                                    ? "people, a word each, counted"
                       : vectors == simulation::Vectors::None ? "32-bit words, plain code"
                                                              : "32-bit words");
}
BENCHMARK(generator)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A room of a million people in 365 equally likely days, two at most W days apart (W = 0 and 1),
// and their pairs, on one thread.
void withinDays(benchmark::State &state)
{
    const simulation::Year year = simulation::Year::equallyLikely(365);
    const auto event = state.range(0) == 0 ? simulation::Event::Any : simulation::Event::Pairs;
    const std::uint64_t within = std::uint64_t(state.range(1));
    const std::atomic<bool> never {false};
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto result =
            simulation::runRooms({event, 2, within}, year, 1000000, 1, seed++, 1, never);
        double total = result.total;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetLabel(std::string(state.range(0) == 0 ? "any" : "pairs") +
                   ", W = " + std::to_string(within));
}
BENCHMARK(withinDays)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// A million rooms of 23 people and 1,000 rooms of 10,000, on one thread and on every core, in
// 365 equally likely days and in the quarter year; items are the people drawn, up to each
// room's first two sharing a day.
void manyRooms(benchmark::State &state)
{
    const simulation::Year year = yearFor(int(state.range(2)));
    const std::uint64_t people = std::uint64_t(state.range(0));
    const std::uint64_t rooms = people == 23 ? 1000000 : 1000;
    const unsigned threads = state.range(1) ? simulation::usableCores() : 1;
    const std::atomic<bool> never {false};
    std::int64_t drawn = 0;
    for (auto _ : state) {
        const auto result = simulation::runRooms({simulation::Event::Any, 2, 0}, year, people,
                                                 rooms, 7, threads, never);
        // A copy: Debian 13's Google Benchmark refuses a const reference here.
        double total = result.total;
        benchmark::DoNotOptimize(total);
        drawn += std::int64_t(result.people);
    }
    // The people drawn: a room stops at its first two sharing a day.
    state.SetItemsProcessed(drawn);
    state.SetLabel(std::to_string(threads) + " threads, " +
                   (state.range(2) == 0 ? "365 days" : "quarter"));
}
BENCHMARK(manyRooms)
    ->ArgsProduct({{23, 10000}, {0, 1}, {0, 1}})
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
