#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../scripts
# Times the window's start-up, until its table is filled and painted, against that of an empty
# QWidget and of a window with two bare text panels, each as a whole process under Xvfb, and
# measures each one's peak memory (GNU time). The programs take turns run by run (A B C A B C),
# so that a drift of the machine weighs on all three alike, and Xvfb runs with -noreset: a plain
# Xvfb resets when its last client leaves, and the next program would wait for that.
# Installs what it needs, like scripts/run. RUNS sets the number of rounds (default 40).
set -euo pipefail
. "$(dirname "$0")/../scripts/setup.sh"

runs=${RUNS:-40}
programs=(window_startup empty_window_startup text_panels_startup)
if [ -z "${STARTUP_BENCHMARK_DISPLAY:-}" ]; then
    install_missing_packages xvfb xauth time
    configure -DSHARED_BIRTHDAY_BUILD_BENCHMARKS=ON
    build "${programs[@]}"
    STARTUP_BENCHMARK_DISPLAY=1 exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" "$0"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs program once; appends its wall time in ms and its peak memory in KiB to its two files.
run_once() {
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/peak" "$build_dir/bench/$1" >/dev/null 2>&1
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }' >>"$work/$1.ms"
    tail -n 1 "$work/peak" >>"$work/$1.kib"
}

median() {
    sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for ((round = -3; round < runs; round++)); do
    for program in "${programs[@]}"; do
        run_once "$program"
    done
    # The first three rounds warm the caches and are not counted.
    if ((round == -1)); then
        rm -f "$work"/*.ms "$work"/*.kib
    fi
done

declare -A ms kib
for program in "${programs[@]}"; do
    ms[$program]=$(median "$work/$program.ms")
    kib[$program]=$(median "$work/$program.kib")
done
printf '%-22s %10s %13s\n' program "time (ms)" "memory (KiB)"
for program in "${programs[@]}"; do
    printf '%-22s %10.1f %13d\n' "$program" "${ms[$program]}" "${kib[$program]}"
done
echo "Medians of $runs rounds. The window against each baseline, time and memory:"
for baseline in empty_window_startup text_panels_startup; do
    awk -v name="$baseline" -v t="${ms[window_startup]}" -v t0="${ms[$baseline]}" \
        -v m="${kib[window_startup]}" -v m0="${kib[$baseline]}" \
        'BEGIN { printf "  against %-20s %6.3f %6.3f\n", name, t / t0, m / m0 }'
done
