#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../scripts
# Times shared-birthday-table's calculator as whole processes with hyperfine: the requests with a
# time goal, then side by side with R's pbirthday and qbirthday on the questions R answers.
# Installs what it needs (hyperfine, and R, which nothing else here uses), like scripts/run.
# RUNS sets hyperfine's runs per command (default 30); arguments go to CMake.
set -euo pipefail
. "$(dirname "$0")/../scripts/setup.sh"

install_missing_packages hyperfine r-base-core
configure "$@"
build shared-birthday-table
table=$build_dir/cli/shared-birthday-table
runs=${RUNS:-30}

echo "== Requests with a time goal"
hyperfine --warmup 3 --runs "$runs" -N \
    "$table --at-least 10 --target 0.5" \
    "$table --model 2^64 --people 5000000000 --digits 30" \
    "$table --question everyone --target 0.5"

echo "== Against R, whose answers are approximate where ours are exact"
echo "R:    $(Rscript -e 'cat(format(pbirthday(23, coincident = 3), digits = 15))')"
echo "ours: $("$table" -n 23 -k 3 -m 365 -f csv --digits 15 | tail -n 1)"
hyperfine --warmup 3 --runs "$runs" -N \
    "Rscript -e 'pbirthday(23, coincident = 3)'" \
    "$table -n 23 -k 3 -m 365"
echo "R:    $(Rscript -e 'cat(qbirthday(0.5, coincident = 4))')"
echo "ours: $("$table" -k 4 -p 0.5 -m 365 -f csv | tail -n 1)"
hyperfine --warmup 3 --runs "$runs" -N \
    "Rscript -e 'qbirthday(0.5, coincident = 4)'" \
    "$table -k 4 -p 0.5 -m 365"
