#!/usr/bin/python3
"""Every catalogue's message that starts with an option starts with the same option.

checkoptionmessages.py CATALOGUE...: a fault's line names first the option to change, and the
programs tell that option by the fault itself; a translation that moved it would point the reader
at another word than the window marks. Exits 1 naming each message that does."""

import re
import sys

ENTRY = re.compile(r'msgid ((?:"(?:[^"\\]|\\.)*"\s*)+)msgstr ((?:"(?:[^"\\]|\\.)*"\s*)+)')
PART = re.compile(r'"((?:[^"\\]|\\.)*)"')
OPTION = re.compile(r"(--[a-z-]+)")


def text(quoted):
    return "".join(PART.findall(quoted))


def main():
    wrong = []
    checked = 0
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as catalogue:
            for source, translation in ENTRY.findall(catalogue.read()):
                source, translation = text(source), text(translation)
                option = OPTION.match(source)
                if not option or not translation:
                    continue
                checked += 1
                if not translation.startswith(option.group(1)):
                    wrong.append(f"{path}: {source!r} is translated {translation!r}")
    for line in wrong:
        print(line)
    if checked == 0:
        print("no message that starts with an option was found")
        return 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
