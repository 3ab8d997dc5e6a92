#!/usr/bin/python3
"""Each program's --help fits a terminal of 80 columns in every language: no line is wider than
79 characters.

Usage: checkhelpwidth.py LOCALE_DIR PROGRAM...: LOCALE_DIR holds the compiled test locales
(LOCPATH). A language whose locale is missing there is skipped, and so said; exits 77 (skipped)
where none is there, 1 naming each line too wide."""

import os
import subprocess
import sys

LOCALES = ["C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"]
WIDEST = 79


def main():
    folder, programs = sys.argv[1], sys.argv[2:]
    wrong = []
    checked = 0
    for locale in LOCALES:
        if locale != "C.UTF-8" and not os.path.isdir(os.path.join(folder, locale)):
            print(f"no test locale {locale}: its help is not measured")
            continue
        environment = dict(os.environ, LOCPATH=folder, LANG=locale)
        environment.pop("LC_ALL", None)
        environment.pop("LANGUAGE", None)
        for program in programs:
            run = subprocess.run([program, "--help"], env=environment, capture_output=True,
                                 check=True)
            lines = run.stdout.decode("utf-8").splitlines()
            if len(lines) < 5:
                wrong.append(f"{locale} {program}: the help has {len(lines)} lines")
            for number, line in enumerate(lines, 1):
                if len(line) > WIDEST:
                    wrong.append(f"{locale} {os.path.basename(program)} line {number} has "
                                 f"{len(line)} columns: {line}")
        checked += locale != "C.UTF-8"
    for line in wrong:
        print(line)
    if wrong:
        return 1
    return 0 if checked else 77


if __name__ == "__main__":
    sys.exit(main())
