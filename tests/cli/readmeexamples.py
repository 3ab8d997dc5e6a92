#!/usr/bin/env python3
"""Runs every shared-birthday-table example that the README shows and checks that the program
prints what the README says it prints. A line '...' in the README stands for any number of
lines, and an example that shows no output is only run."""

import os
import re
import shlex
import subprocess
import sys

readme, program = sys.argv[1], sys.argv[2]
failures = []


def examples(text):
    """Yields (arguments, shown lines) for each '$ shared-birthday-table' line of a code block."""
    for block in re.findall(r"^```\n(.*?)^```", text, re.M | re.S):
        command, shown = None, []
        for line in block.splitlines() + ["$"]:
            if line.startswith("$"):
                if command is not None:
                    yield command, shown
                words = shlex.split(line[1:])
                command = words[1:] if words[:1] == ["shared-birthday-table"] else None
                shown = []
            else:
                shown.append(line)


def matches(shown, printed):
    """Whether the printed lines are the shown ones, each '...' taking any run of lines."""
    if not shown:
        return not printed
    if shown[0].strip() == "...":
        return any(matches(shown[1:], printed[skip:]) for skip in range(len(printed) + 1))
    return bool(printed) and shown[0] == printed[0] and matches(shown[1:], printed[1:])


with open(readme, encoding="utf-8") as file:
    found = list(examples(file.read()))
for arguments, shown in found:
    result = subprocess.run([program, *arguments], capture_output=True, check=False,
                            env={**os.environ, "LC_ALL": "C"})
    printed = result.stdout.decode("utf-8").splitlines()
    # Trailing blank lines in a block are the README's spacing between examples.
    while shown and not shown[-1].strip():
        shown.pop()
    if result.returncode != 0:
        failures.append(f"{shlex.join(arguments)}: exit {result.returncode}")
    elif not matches(shown, printed):
        failures.append(f"{shlex.join(arguments)}: the README shows\n  " + "\n  ".join(shown) +
                        "\nbut the program prints\n  " + "\n  ".join(printed))

if len(found) < 10:
    failures.append(f"only {len(found)} examples found in {readme}")
for failure in failures:
    print(failure)
print(f"{len(found) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
