#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Builds the Debian package with CPack into a scratch folder and checks it with dpkg-deb, without
# installing it: its control fields, that it holds exactly the expected files under /usr, owned
# by root, with programs executable and everything else read-only, and that lintian finds no
# error and no warning in it.
#
# Usage: checkdeb.sh BUILD_DIR EXPECTED_FILES WORK_DIR VERSION PROGRAM...
set -euo pipefail
build_dir=$1 expected_files=$2 work_dir=$3 version=$4
shift 4
programs=("$@")
. "$(dirname "$0")/checks.sh"

# Prints the packages, without their architecture, that hold the shared libraries which the
# given program names as needed, one a line, as the dynamic loader finds them here; for a
# library it cannot place, a line that names it, which no Depends holds.
linked_packages() {
    local needed library path owner candidate
    needed=$(readelf --dynamic --wide "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    for library in $needed; do
        # ldd writes "name => path", or for the dynamic loader the path alone.
        path=$(ldd "$1" | awk -v name="$library" '$1 == name { print $3; exit }
            substr($1, length($1) - length(name)) == "/" name { print $1; exit }')
        owner=
        # A merged /usr has each library under two names, only one of them in dpkg's list, and
        # Debian 13 lists the dynamic loader's old name as a diversion only.
        for candidate in "$path" "$(realpath "$path" 2>/dev/null)" "${path#/usr}"; do
            [ -n "$candidate" ] && [ -z "$owner" ] || continue
            owner=$(dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion ' | sed -n '1s/[:,].*//p')
        done
        echo "${owner:-unplaced-$library}"
    done
}

rm -rf "$work_dir"
mkdir -p "$work_dir"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work_dir" >"$work_dir/cpack.log" 2>&1 ||
    { cat "$work_dir/cpack.log"; exit 1; }
package=$work_dir/shared-birthday_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "no $package; cpack made: $(ls "$work_dir")"; exit 1; }

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = shared-birthday ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[[ "$(field Homepage)" =~ ^https?:// ]] || fail "Homepage is '$(field Homepage)'"
[ -n "$(field Description | sed -n 2p)" ] || fail "Description has no long text"

# The packages that hold the shared libraries the programs link on this release, and the four
# packages that no library names.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
linked=$(for program in "${programs[@]}"; do linked_packages "$program"; done | sort -u)
[ -n "$linked" ] || fail "no package holds the libraries that ${programs[*]} link"
for needed in $linked qt6-qpa-plugins qt6-wayland fonts-liberation xdg-utils; do
    grep -q -x "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done

contents=$(dpkg-deb --contents "$package")
packaged_files=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$contents")
expect_files "$expected_files" /usr <<<"$packaged_files"
while read -r mode owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
    case $mode:$path in
        d*:* | -rwxr-xr-x:./usr/bin/*) ;;
        -rw-r--r--:*) [[ $path != ./usr/bin/* ]] || fail "$path is not executable" ;;
        *) fail "$path has mode $mode" ;;
    esac
done <<<"$contents"

lintian --fail-on error,warning --no-tag-display-limit "$package" || fail "lintian finds fault"

finish "$(basename "$package"): $(field Depends)"
