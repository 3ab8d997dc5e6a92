#!/usr/bin/env bash
# Times the window's start-up, until its table is filled and painted, against that of an empty
# QWidget and of a window with two bare text panels, each as a whole process under Xvfb: the
# median wall time of RUNS runs (hyperfine) and the median peak memory of RUNS runs (GNU time).
# Installs what it needs, like scripts/run.
set -euo pipefail
. "$(dirname "$0")/../scripts/setup.sh"

runs=${RUNS:-20}
programs=(window_startup empty_window_startup text_panels_startup)
if [ -z "${STARTUP_BENCHMARK_DISPLAY:-}" ]; then
    install_missing_packages xvfb xauth hyperfine time
    configure
    build "${programs[@]}"
    STARTUP_BENCHMARK_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi

paths=()
for program in "${programs[@]}"; do
    paths+=("$build_dir/bench/$program")
done
results=$(mktemp)
trap 'rm -f "$results"' EXIT

hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$results" "${paths[@]}"
mapfile -t seconds < <(sed -n 's/^ *"median": *\([0-9.e+-]*\),*$/\1/p' "$results")

# Prints the median peak resident memory, in KiB, of runs of the given program.
median_peak_kib() {
    local i
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

kib=()
for path in "${paths[@]}"; do
    kib+=("$(median_peak_kib "$path")")
done

echo
printf '%-22s %10s %8s %12s %8s\n' program "time (ms)" ratio "memory (KiB)" ratio
for i in "${!programs[@]}"; do
    awk -v name="${programs[i]}" -v t="${seconds[i]}" -v t0="${seconds[1]}" \
        -v m="${kib[i]}" -v m0="${kib[1]}" \
        'BEGIN { printf "%-22s %10.1f %8.3f %12d %8.3f\n", name, t * 1000, t / t0, m, m / m0 }'
done
echo "Ratios are to empty_window_startup."
