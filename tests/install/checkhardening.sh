#!/usr/bin/env bash
# Checks that each ELF program given is built hardened: a position-independent executable with
# immediate binding, read-only relocations after start-up, a stack that is not executable, the
# stack protector, and fortified libc calls wherever it calls a libc function that has them.
set -uo pipefail

# The libc functions that _FORTIFY_SOURCE replaces with a checking __*_chk variant.
fortifiable='memcpy|mempcpy|memmove|memset|explicit_bzero|stpcpy|stpncpy|strcpy|strncpy|strcat'
fortifiable+='|strncat|sprintf|snprintf|vsprintf|vsnprintf|printf|fprintf|dprintf|vprintf'
fortifiable+='|vfprintf|vdprintf|asprintf|vasprintf|fgets|fgets_unlocked|fread|fread_unlocked'
fortifiable+='|read|pread|pread64|readlink|readlinkat|getcwd|getwd|realpath|recv|recvfrom'
fortifiable+='|poll|ppoll|gets|wcscpy|wcsncpy|wcscat|wcsncat|wmemcpy|wmemmove|wmemset|swprintf'
fortifiable+='|fwprintf|wprintf|confstr|getgroups|ttyname_r|getlogin_r|gethostname'
fortifiable+='|getdomainname|wctomb|mbstowcs|wcstombs|longjmp|syslog|vsyslog|obstack_printf'

. "$(dirname "$0")/checks.sh"

for program in "$@"; do
    if ! header=$(readelf --file-header --wide "$program"); then
        fail "$program: not an ELF file"
        continue
    fi
    dynamic=$(readelf --dynamic --wide "$program")
    segments=$(readelf --program-headers --wide "$program")
    # The functions the program takes from shared libraries, without their version suffixes.
    imports=$(readelf --dyn-syms --wide "$program" |
        awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

    grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
        fail "$program: not a position-independent executable"
    grep -q -E '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" ||
        fail "$program: no immediate binding (BIND_NOW)"
    grep -q 'GNU_RELRO' <<<"$segments" || fail "$program: no read-only relocations (GNU_RELRO)"
    stack=$(awk '$1 == "GNU_STACK" { print $7 }' <<<"$segments")
    [ "$stack" = RW ] || fail "$program: stack flags are '${stack:-missing}', not RW"
    grep -q -x '__stack_chk_fail' <<<"$imports" || fail "$program: no stack protector"

    unfortified=$(grep -E -x "($fortifiable)" <<<"$imports" | tr '\n' ' ')
    fortified=$(grep -E -x "__($fortifiable)_chk" <<<"$imports" | tr '\n' ' ')
    # As Debian's hardening-check does: some plain calls remain where the compiler cannot see
    # the buffer's size, but a program that uses such functions must have some checked.
    if [ -n "$unfortified" ] && [ -z "$fortified" ]; then
        fail "$program: calls $unfortified but no fortified function"
    fi
done

finish "hardened: $*"
