#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Builds the Debian package of a build folder, installs it with apt as a user would, checks that
# the installed programs run and that the package's files are in place, then purges it and checks
# that nothing of it is left. It changes the system, so it is meant for a disposable one (the
# chroot of scripts/test-in-chroot) and runs only as root with SHARED_BIRTHDAY_DISPOSABLE=1.
#
# Usage: SHARED_BIRTHDAY_DISPOSABLE=1 installpurge.sh BUILD_DIR
set -euo pipefail
build_dir=$(realpath "$1")
. "$(dirname "$0")/checks.sh"

if [ "$(id -u)" -ne 0 ] || [ "${SHARED_BIRTHDAY_DISPOSABLE:-}" != 1 ]; then
    echo "installpurge.sh installs and purges a package: run it as root on a disposable system" \
        "with SHARED_BIRTHDAY_DISPOSABLE=1" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
package=$(echo "$work"/shared-birthday_*.deb)

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$package" \
    >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
files=$(dpkg-query -L shared-birthday)
table=$(LC_ALL=C shared-birthday-table) || fail "the installed shared-birthday-table failed"
grep -q -x '  23      0.507297    0.506865' <<<"$table" || fail "the table lacks its row for 23"
answer=$(LC_ALL=C shared-birthday-table -k 3 -p 0.5 -m 365 -f csv) ||
    fail "the installed calculator failed"
grep -q -x $'365,88\r' <<<"$answer" || fail "the installed calculator answers '$answer', not 88"
for file in /usr/bin/shared-birthday /usr/share/man/man1/shared-birthday-table.1.gz; do
    [ -f "$file" ] && grep -q -x "$file" <<<"$files" || fail "the package did not install $file"
done

DEBIAN_FRONTEND=noninteractive apt-get purge -y shared-birthday >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; exit 1; }
! dpkg-query -W shared-birthday >/dev/null 2>&1 ||
    fail "dpkg still knows shared-birthday after the purge"
while read -r file; do
    [ -d "$file" ] || [ ! -e "$file" ] || fail "$file is left after the purge"
done <<<"$files"

finish "$(basename "$package") installs, runs and purges cleanly"
