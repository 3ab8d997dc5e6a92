#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../scripts
# Times shared-birthday-table --simulate against NumPy's vectorised simulation of the same rooms
# (bench/roomsnumpy.py), in one hyperfine run, on one core each: rooms of a million people in 365
# days (rng.integers and a count), and rooms of 23 (an int16 matrix of rooms, every pair of people
# compared at once);
# then the same with birthdays a day apart, and the generator's own ceiling beside the rooms
# (build/bench/rooms_benchmark). Installs what it needs (hyperfine, NumPy, Google Benchmark),
# like scripts/run; RUNS sets hyperfine's runs per command (default 10); arguments go to CMake.
set -euo pipefail
. "$(dirname "$0")/../scripts/setup.sh"

install_missing_packages hyperfine python3-numpy
configure -DSHARED_BIRTHDAY_BUILD_BENCHMARKS=ON "$@"
build shared-birthday-table shared-birthday-calculator rooms_benchmark
table=$build_dir/cli/shared-birthday-table
numpy="/usr/bin/python3 $project_root/bench/roomsnumpy.py"
runs=${RUNS:-10}
# One core for each, so that the figures are a core's; the table's rooms share it.
core="taskset -c $(($(nproc) - 1))"

echo "== 400 rooms of 1000000 people, and 4000000 rooms of 23 (one core)"
hyperfine --warmup 1 --runs "$runs" -N \
    "$core $numpy 400 1000000" \
    "$core $table --simulate 400 -n 1000000 -m 365 --seed 1" \
    "$core $table --simulate 400 -n 1000000 -m 365 --seed 1 -w 1" \
    "$core $numpy 4000000 23" \
    "$core $table --simulate 4000000 -n 23 -m 365 --seed 1" \
    "$core $table --simulate 4000000 -n 23 -m 365 --seed 1 -w 1"

echo "== The generator's ceiling beside the rooms (people a second, one core)"
$core "$build_dir/bench/rooms_benchmark" --benchmark_filter='generator|withinDays|manyRooms/.*/0/'
