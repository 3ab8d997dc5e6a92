#!/usr/bin/python3
"""Checks the windows' catalogues: every message translated, with the same placeholders (%1,
%L1, %n) and the same number of keyboard accelerators (&) as its source, and no message the
sources no longer have; and that lupdate, run over the sources now, finds nothing new.

Usage: checkcatalogues.py LUPDATE SOURCE_DIR CATALOGUE.ts..."""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?\d|%n")


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    english = root.get("language", "").startswith("en")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type", "")
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where} is {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if not forms:
                forms = [translation.text or ""]
            for form in forms:
                if not form:
                    faults.append(f"{where} has an empty translation")
                # A singular may write its one out ("eine Person") where the plural needs %n.
                expected = sorted(PLACEHOLDER.findall(source))
                found = sorted(PLACEHOLDER.findall(form))
                if found != expected and not (
                    message.get("numerus") == "yes"
                    and sorted(found + ["%n"]) == expected):
                    faults.append(f"{where}: {form!r} has the placeholders {found}, not {expected}")
                if accelerators(form) != accelerators(source):
                    faults.append(f"{where}: {form!r} has {accelerators(form)} accelerators")
            if english and message.get("numerus") != "yes":
                faults.append(f"{where}: the English catalogue holds plural forms only")
    return faults


def unfinished_after_update(lupdate, sources, catalogues):
    """Runs lupdate over the sources into copies of the catalogues; returns the faults."""
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for catalogue in catalogues:
            copy = os.path.join(folder, os.path.basename(catalogue))
            shutil.copy(catalogue, copy)
            plural = ["-pluralonly"] if copy.endswith("_en.ts") else []
            subprocess.run([lupdate, *plural, "-no-obsolete", "-locations", "none", "-silent",
                            os.path.join(sources, "ui"), os.path.join(sources, "explorer"),
                            "-ts", copy], check=True)
            for message in ElementTree.parse(copy).getroot().iter("message"):
                if message.find("translation").get("type") == "unfinished":
                    faults.append(f"{os.path.basename(catalogue)}: "
                                  f"{message.findtext('source')!r} is new in the sources: "
                                  "run the update-translations target and translate it")
    return faults


def main():
    lupdate, sources, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = []
    for catalogue in catalogues:
        faults += check(catalogue)
    faults += unfinished_after_update(lupdate, sources, catalogues)
    for fault in faults:
        print(html.unescape(fault))
    print(f"{len(faults)} faults in {len(catalogues)} catalogues")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
