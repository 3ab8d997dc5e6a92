#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Checks that each ELF program (or shared library) given is built with the hardening Debian gives
# its packages on
# this release: all that this release's hardening-check looks for (PIE, stack protector,
# fortified calls, read-only relocations, immediate binding, and where it knows them control-flow
# and branch protection), and a stack that is not executable, which hardening-check does not look
# at. A protection is left out where the build's compile flags, taken from the release's own
# dpkg-buildflags, do not ask for it on this processor, and where the toolchain cannot give it: a
# program of one line, built here with the same flags, does not have it either. (On Debian 13's
# amd64, whose start files carry no control-flow marks, no program has it: Debian's own neither.)
#
# Usage: CXX=compiler HARDENING_FLAGS='compile flags' checkhardening.sh PROGRAM...
set -uo pipefail
. "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r -a flags <<<"${HARDENING_FLAGS:-}"
# The probe writes a line with fprintf, the one call of the programs' that GCC fortifies: clang
# fortifies no call of a variable number of arguments, so for it the programs have none either.
cat >"$work/probe.cpp" <<'PROBE'
#include <cstdio>
int main(int argc, char *argv[]) { std::fprintf(stderr, "%s %d\n", argv[0], argc); }
PROBE
"${CXX:-c++}" "${flags[@]}" -O2 -D_FORTIFY_SOURCE=2 -fPIE -pie -Wl,-z,relro,-z,now \
    "$work/probe.cpp" -o "$work/probe" || fail "cannot build a program with ${flags[*]}"
probe_report=$(hardening-check "$work/probe" 2>&1)
tool_help=$(hardening-check --help 2>&1)

options=()
# Each optional check: hardening-check's name for it, the flag that asks for it, and the line
# that reports it.
for check in "cfprotection:-fcf-protection:Control flow integrity" \
    "branchprotection:-mbranch-protection:Branch Protection"; do
    IFS=: read -r name flag line <<<"$check"
    grep -q -e "--no$name" <<<"$tool_help" || continue
    if [[ " ${flags[*]} " != *" $flag"* ]] || ! grep -q "^ *$line: yes" <<<"$probe_report"; then
        options+=("--no$name")
    fi
done
grep -q "^ *Fortify Source functions: yes" <<<"$probe_report" || options+=(--nofortify)

for program in "$@"; do
    hardening-check "${options[@]}" "$program" ||
        fail "$program: not built hardened (hardening-check ${options[*]})"
    stack=$(readelf --program-headers --wide "$program" | awk '$1 == "GNU_STACK" { print $7 }')
    [ "$stack" = RW ] || fail "$program: stack flags are '${stack:-missing}', not RW"
done

finish "hardened: $* (hardening-check ${options[*]})"
