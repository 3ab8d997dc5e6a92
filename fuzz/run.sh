#!/usr/bin/env bash
# Runs each libFuzzer target of a build configured with -DSHARED_BIRTHDAY_FUZZ=ON for a fixed
# time on its seed corpus, keeping what it finds beside the build: a crash ends the run with the
# input that caused it. Usage: fuzz/run.sh BUILD_DIR [SECONDS_EACH, default 30].
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=${2:-30}
for target in options weights birthdays evaluate classroom; do
    found=$build/fuzz/found/$target
    mkdir -p "$found"
    echo "== $target: $seconds s"
    # New inputs go to the first folder; the seeds are only read.
    status=0
    "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$found/" "$found" "$here/corpus/$target" \
        >"$found.log" 2>&1 || status=$?
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$found.log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$found.log" >&2
        echo "$target failed; the input is in $found" >&2
        exit 1
    fi
done
