#!/usr/bin/python3
"""Every message a user reads is whole: none starts or ends with a space or with the comma,
semicolon or colon that would join it to another, as a fragment put together with others does.

Usage: checkwholemessages.py TEMPLATE.pot WINDOWS.ts: the gettext template of the command-line
programs' and desktop files' messages, and a catalogue of the windows' messages. The help's lines and the table's headings, whose
spaces lay out columns, are whole as they are; so is a spin box's suffix, which follows its
number. Exits 1 naming each message that is not whole."""

import re
import sys
import xml.etree.ElementTree as ElementTree

# A spin box's suffix follows the number it shows: "3 a second".
SUFFIXES = {" a second"}
# A desktop file's keywords, each ended by a semicolon.
KEYWORDS = re.compile(r"^([^;]+;)+$")

ENTRY = re.compile(r'^msgid ((?:"(?:[^"\\]|\\.)*"\s*)+)', re.M)
PART = re.compile(r'"((?:[^"\\]|\\.)*)"')
JOINED = re.compile(r"^(\s|[,;:])|(\s|[,;])$")


def template_messages(path):
    with open(path, encoding="utf-8") as template:
        for quoted in ENTRY.findall(template.read()):
            text = "".join(PART.findall(quoted))
            yield re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def window_messages(path):
    for message in ElementTree.parse(path).getroot().iter("message"):
        yield message.findtext("source") or ""


def main():
    messages = list(template_messages(sys.argv[1])) + list(window_messages(sys.argv[2]))
    wrong = []
    for text in messages:
        laid_out = "\n" in text or "  " in text
        whole = laid_out or text in SUFFIXES or KEYWORDS.match(text)
        if text and not whole and JOINED.search(text):
            wrong.append(repr(text))
    for line in wrong:
        print(f"a fragment to be joined to another: {line}")
    if len(messages) < 300:
        print(f"only {len(messages)} messages were read")
        return 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
