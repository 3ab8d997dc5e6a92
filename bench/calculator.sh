#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../scripts
# Times shared-birthday-table's calculator as whole processes with hyperfine: the requests with a
# time goal, then side by side with R's pbirthday and qbirthday on the questions R answers.
# Installs what it needs (hyperfine, and R, which nothing else here uses), like scripts/run.
# RUNS sets hyperfine's runs per command (default 30); BASELINE names another build of
# shared-birthday-table (an older one, say) to time side by side with this one on the requests
# that once ran slow; arguments go to CMake.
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

echo "== Requests that once ran for seconds or were refused after 10 s (exit 1 is a refusal)"
slow_requests=(
    "-q everyone -m 365 -n 1..4000"
    "-q everyone -p 0.5 -m 2000"
    "-q given -m us-births -k 50 -n 1..3000"
    "-q given -m us-births -k 50 -n 1..1000"
    "-q given -m us-births -k 50 -n 10000"
    "-q everyone -m 365 -n 1..3000"
    "-k 80 -p 0.5"
    "-k 20 -p 0.5 -m us-births"
    "-m 2^64 -n 1..22700 --digits 1000"
    # Once refused for memory they do not need, or for the kinds of day of a year of equal days.
    "-n 3 -m 2^32 -k 3"
    "-n 1500 -m 100000 -k 8"
    "-n 26830 -m 365 -k 100"
    "-n 17604 -k 70"
    "-n 16147 -m 1000000 -k 3"
    "-n 25248 -m 100000 -k 5"
    "-n 2 -m 10000000 -q everyone"
    # Once slow, or stopped by the clock.
    "-n 1642..1672 -m us-births -k 7 -q given --exact"
    "-q given -p 0.5 -m 250332"
    "-k 5 -p 0.5 -m 100000"
    "-k 3 -p 0.5 -m 1000000"
    "-k 8 --exact --weights $build_dir/bench-weights-10000.txt"
    # Once ran 27 s writing out a fraction of 77 million digits; now refused at once.
    "-q pairs -k 1000000 -n 10^18 --exact -m 2^256"
    # Once ran into the clock, or took seconds where the answer is short; now answered, or
    # refused at once by the estimates.
    "-q pairs -k 1000000 -n 10^18 -m us-births"
    "-q pairs -k 100000 -n 5 -m us-births"
    "-q pairs -k 100000 -n 10^18 -m us-births"
    "-m 995896908136 -n 658341..658342 --exact"
    "-m 2^256 -n 194461..194462 --exact"
    "-q given -k 1000000 -p 0.5 -m us-births"
    "-q everyone -m 2^40 -n 2..20 --exact"
    "-q everyone -m us-births -n 2..60"
    "-q everyone -m 1000 -p 0.999"
    "-q everyone -m 1000 -p 0.5"
    "-q everyone -m gregorian -p 0.999"
    # Slower than 2 s until their largest products and conversions ran on the spare cores and
    # their fractions reached lowest terms by the days' primes, and (the K-sharing searches) until
    # the product's coefficients were read from its values around a circle.
    "-m 2^256 -n 194461 --exact"
    "-m 995896908136 -n 658341 --exact"
    "-q pairs -k 1000000 -n 10^18 -m gregorian"
    "-k 150 -p 0.5"
    "-k 200 -p 0.5"
    "-k 100 -n 1..100000"
)
# 10,000 days of different weights, the same each run.
awk 'BEGIN { for (i = 1; i <= 10000; ++i) print 1000 + (i * 7919) % 99001 }' \
    >"$build_dir/bench-weights-10000.txt"
for request in "${slow_requests[@]}"; do
    commands=("$table $request")
    [ -n "${BASELINE:-}" ] && commands+=("$BASELINE $request")
    hyperfine --runs "${SLOW_RUNS:-5}" -N -i "${commands[@]}"
done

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
