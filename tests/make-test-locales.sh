#!/bin/sh
# Compiles the locales the tests use into the folder $1. Where the machine has no locale sources
# (Debian's "locales" package), it says so and leaves the folder empty; the tests that need a
# locale then skip with a message of their own.
set -u
out=$1
mkdir -p "$out"
status=0
for name in de_DE fr_FR es_ES ps_AF; do
    target="$out/$name.UTF-8"
    [ -f "$target/LC_NUMERIC" ] && continue
    if [ ! -f "/usr/share/i18n/locales/$name" ] || ! command -v localedef >/dev/null; then
        echo "no locale source for $name: tests that need it will be skipped"
        continue
    fi
    # localedef writes straight into a folder when the output name holds a slash.
    localedef --inputfile="$name" --charmap=UTF-8 "$target" || status=1
done
exit $status
