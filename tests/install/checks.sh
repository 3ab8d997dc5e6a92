# Sourced by the checks in this folder. fail records a failed check and says why; finish ends the
# script: with status 1 if any check failed, otherwise with status 0 and its arguments printed.
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] && echo "$*"
    exit $((failures > 0))
}
