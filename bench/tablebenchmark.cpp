// How long the table takes: the 99 rows alone, and the whole 103-line text.

#include "sharedbirthdaytable.h"

#include <benchmark/benchmark.h>

namespace {

void computeRows(benchmark::State &state)
{
    for (auto _ : state) {
        birthday::ComputeSharedBirthdayRows([](const birthday::TSharedBirthdayRow &row) {
            // A copy the optimiser must assume is read: DoNotOptimize of a const value is
            // deprecated, since it lets the compiler drop work it can see through.
            birthday::TSharedBirthdayRow seen = row;
            benchmark::DoNotOptimize(seen);
        });
    }
    state.SetItemsProcessed(state.iterations() * birthday::kRowCount);
}
BENCHMARK(computeRows);

void formatRows(benchmark::State &state)
{
    for (auto _ : state) {
        birthday::ComputeSharedBirthdayRows([](const birthday::TSharedBirthdayRow &row) {
            benchmark::DoNotOptimize(birthday::FormatSharedBirthdayRow(row, ','));
        });
    }
    state.SetItemsProcessed(state.iterations() * birthday::kRowCount);
}
BENCHMARK(formatRows);

void wholeTableText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(birthday::tableText('.'));
}
BENCHMARK(wholeTableText);

} // namespace

BENCHMARK_MAIN();
