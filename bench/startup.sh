#!/usr/bin/env bash
# Times the window's start-up, until its table is filled and painted, against that of an empty
# QWidget, each as a whole process under Xvfb: the median wall time of RUNS runs (hyperfine) and
# the median peak memory of RUNS runs (GNU time). Installs what it needs, like scripts/run.
set -euo pipefail
. "$(dirname "$0")/../scripts/setup.sh"

runs=${RUNS:-20}
if [ -z "${STARTUP_BENCHMARK_DISPLAY:-}" ]; then
    install_missing_packages xvfb xauth hyperfine time
    configure
    build window_startup empty_window_startup
    STARTUP_BENCHMARK_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi

window=$build_dir/bench/window_startup
empty=$build_dir/bench/empty_window_startup
results=$(mktemp)
trap 'rm -f "$results"' EXIT

hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$results" "$window" "$empty"
mapfile -t seconds < <(sed -n 's/^ *"median": *\([0-9.e+-]*\),*$/\1/p' "$results")

# Prints the median peak resident memory, in KiB, of runs of the given program.
median_peak_kib() {
    local i
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
window_kib=$(median_peak_kib "$window")
empty_kib=$(median_peak_kib "$empty")

awk -v wt="${seconds[0]}" -v et="${seconds[1]}" -v wm="$window_kib" -v em="$empty_kib" 'BEGIN {
    printf "median time:        window %.1f ms, empty QWidget %.1f ms, ratio %.3f\n", wt * 1000, et * 1000, wt / et
    printf "median peak memory: window %d KiB, empty QWidget %d KiB, ratio %.3f\n", wm, em, wm / em
}'
