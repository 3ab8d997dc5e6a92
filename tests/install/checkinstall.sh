#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Installs the build into a scratch DESTDIR under an unusual prefix and checks what lands there:
# exactly the expected files, a command-line program that prints the table, and a desktop entry
# whose program and icons are among them.
#
# Usage: checkinstall.sh BUILD_DIR EXPECTED_FILES WORK_DIR APP_ID
set -euo pipefail
build_dir=$1 expected_files=$2 work_dir=$3 app_id=$4
prefix=/opt/shared-birthday
root=$work_dir/root
. "$(dirname "$0")/checks.sh"

rm -rf "$work_dir"
mkdir -p "$root"
DESTDIR=$root cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# Fed by redirection rather than a pipe, so that its failures count in this shell.
expect_files "$expected_files" "$prefix" < <(cd "$root" && find . ! -type d | sed 's|^\.||')
installed=$root$prefix

table=$(LC_ALL=C "$installed/bin/shared-birthday-table") || fail "shared-birthday-table failed"
[ "$(wc -l <<<"$table")" -eq 103 ] || fail "the table has $(wc -l <<<"$table") lines, not 103"
grep -q -x '  23      0.507297    0.506865' <<<"$table" || fail "the table lacks its row for 23"
# The classic table loads no library of the calculator's; an option reaches the calculator.
libraries=$(ldd "$installed/bin/shared-birthday-table")
! grep -q -E 'flint|gmp|mpfr|ntl' <<<"$libraries" || fail "the table program loads: $libraries"
answer=$(LC_ALL=C "$installed/bin/shared-birthday-table" -k 3 -p 0.5 -m 365 -f csv) ||
    fail "the installed table program's calculator failed"
[ "$(tr -d '\r' <<<"$answer")" = $'model,people\n365,88' ] ||
    fail "the installed calculator answers '$answer'"

entry=$installed/share/applications/$app_id.desktop
key() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$installed/bin/$(key Exec)" ] || fail "the desktop entry starts '$(key Exec)', not installed"
[ "$(key Icon)" = "$app_id" ] || fail "the desktop entry's icon is '$(key Icon)', not $app_id"
icons=("$installed"/share/icons/hicolor/*/apps/"$(key Icon)".png)
[ -f "${icons[0]}" ] || fail "no icon named $(key Icon) is installed"
for icon in "${icons[@]}"; do
    [ -f "$icon" ] || continue
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [ "$size" = "$folder" ] || fail "$icon is $size, not $folder"
done

svg=$installed/share/icons/hicolor/scalable/apps/$(key Icon).svg
[[ "$(file -b "$svg")" == SVG* ]] || fail "$svg is not an SVG picture"

metainfo=$installed/share/metainfo/$app_id.metainfo.xml
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

explorer_entry=$installed/share/applications/$app_id.Explorer.desktop
explorer=$(sed -n 's/^Exec=//p' "$explorer_entry")
[ -x "$installed/bin/$explorer" ] || fail "the explorer's entry starts '$explorer', not installed"
grep -q -x "Icon=$app_id" "$explorer_entry" || fail "the explorer's entry has another icon"
grep -q "<launchable type=\"desktop-id\">$app_id.Explorer.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.Explorer.desktop"
"$installed/bin/$explorer" --version | grep -q -x "shared-birthday-explorer [0-9.]*" ||
    fail "the installed explorer does not tell its version"

finish "installed under $prefix: $(wc -l <"$expected_files") files"
