#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Checks that each ELF program given is built with the hardening Debian 12 gives its packages:
# what hardening-check looks for (PIE, stack protector, fortified calls, read-only relocations,
# immediate binding) but control-flow integrity, which Debian 12 does not build with; and a
# stack that is not executable, which hardening-check does not look at.
set -uo pipefail
. "$(dirname "$0")/checks.sh"

for program in "$@"; do
    hardening-check --nocfprotection "$program" ||
        fail "$program: not built hardened"
    stack=$(readelf --program-headers --wide "$program" | awk '$1 == "GNU_STACK" { print $7 }')
    [ "$stack" = RW ] || fail "$program: stack flags are '${stack:-missing}', not RW"
done

finish "hardened: $*"
