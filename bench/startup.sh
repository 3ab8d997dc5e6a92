#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../scripts
# Times start-up as whole processes, paired: the window, until its table is filled and painted,
# against an empty QWidget, a window with two bare text panels and the content-equal floor (the
# same texts, faces and places, filled before showing), under Xvfb, with each one's peak memory
# (GNU time); and the classic table, shared-birthday-table with no options, against a bare C++
# program that writes the same bytes. The programs take turns run by run (A B C A B C), so that a
# drift of the machine weighs on all alike, and Xvfb runs with -noreset: a plain Xvfb resets when
# its last client leaves, and the next program would wait for that. Each ratio is the median of
# the rounds' ratios, with the quartiles beside it. The explorer, until its chart is painted with
# its curves, is timed against a bare Qt Charts window with one line of 100 points and against its
# content floor (its own widgets and chart, filled from constants). A window's clock stops at its
# painted frame, which it writes on standard output; the others' when they end. Every program
# runs in one D-Bus session, as on a desktop: without one, each Qt process would first spend
# milliseconds launching a bus of its own.
# Installs what it needs, like scripts/run. RUNS sets the number of rounds (default 40).
set -euo pipefail
. "$(dirname "$0")/../scripts/setup.sh"

runs=${RUNS:-40}
windows=(window_startup empty_window_startup text_panels_startup floor_startup explorer_startup
    explorer_floor_startup bare_chart_startup)
tables=(shared-birthday-table bare_table)
if [ -z "${STARTUP_BENCHMARK_DISPLAY:-}" ]; then
    install_missing_packages xvfb xauth time dbus-daemon
    configure -DSHARED_BIRTHDAY_BUILD_BENCHMARKS=ON
    build "${windows[@]}" "${tables[@]}"
    STARTUP_BENCHMARK_DISPLAY=1 exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" \
        dbus-run-session -- "$0"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

path_of() {
    case $1 in
    shared-birthday-table) echo "$build_dir/cli/shared-birthday-table" ;;
    *) echo "$build_dir/bench/$1" ;;
    esac
}

# Runs program once; appends its time in ms (to its painted frame, where it says when that was)
# and its peak memory in KiB to its two files.
run_once() {
    local start end program painted
    program=$(path_of "$1")
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/peak" "$program" >"$work/out" 2>/dev/null
    end=$EPOCHREALTIME
    painted=$(awk '$1 == "painted" { print $2 }' "$work/out")
    if [ -n "$painted" ]; then
        awk -v s="$start" -v p="$painted" 'BEGIN { printf "%.3f\n", p - s * 1000 }' >>"$work/$1.ms"
    else
        awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }' >>"$work/$1.ms"
    fi
    tail -n 1 "$work/peak" >>"$work/$1.kib"
}

# Prints the median and the quartiles of a file of numbers, one a line.
quartiles() {
    sort -g "$1" | awk '{ v[NR] = $1 }
        function at(q,   i) { i = 1 + q * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
        END { printf "%.3f (%.3f to %.3f)", at(0.5), at(0.25), at(0.75) }'
}

for ((round = -3; round < runs; round++)); do
    for program in "${windows[@]}" "${tables[@]}"; do
        run_once "$program"
    done
    # The first three rounds warm the caches and are not counted.
    if ((round == -1)); then
        rm -f "$work"/*.ms "$work"/*.kib
    fi
done

printf '%-22s %26s %26s\n' program "time (ms)" "memory (KiB)"
for program in "${windows[@]}" "${tables[@]}"; do
    printf '%-22s %26s %26s\n' "$program" "$(quartiles "$work/$program.ms")" \
        "$(quartiles "$work/$program.kib")"
done
# Prints the median of the rounds' ratios of program to baseline, in time and in memory.
ratio() {
    paste "$work/$1.ms" "$work/$2.ms" | awk '{ print $1 / $2 }' >"$work/ratio.ms"
    paste "$work/$1.kib" "$work/$2.kib" | awk '{ print $1 / $2 }' >"$work/ratio.kib"
    printf '  %-22s against %-22s time %s, memory %s\n' "$1" "$2" "$(quartiles "$work/ratio.ms")" \
        "$(quartiles "$work/ratio.kib")"
}
echo "Medians of $runs paired rounds (quartiles in brackets):"
for baseline in empty_window_startup text_panels_startup floor_startup; do
    ratio window_startup "$baseline"
done
ratio explorer_startup bare_chart_startup
ratio explorer_startup explorer_floor_startup
ratio explorer_floor_startup bare_chart_startup
ratio shared-birthday-table bare_table
