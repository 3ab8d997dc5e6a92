# shellcheck shell=bash
# Sourced by the checks in this folder. fail records a failed check and says why; expect_files
# checks a list of files against the expected one; finish ends the script: with status 1 if any
# check failed, otherwise with status 0 and its arguments printed.
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}
# Reads file paths from standard input and fails unless they are, in any order, the paths of the
# file EXPECTED_FILES with PREFIX/ put in front. Usage: expect_files EXPECTED_FILES PREFIX
expect_files() {
    local difference
    if ! difference=$(diff <(sed "s|^|$2/|" "$1") <(LC_ALL=C sort)); then
        fail "the files differ from the expected ones (< missing, > unexpected):"
        echo "$difference"
    fi
}
finish() {
    [ "$failures" -eq 0 ] && echo "$*"
    exit $((failures > 0))
}
