#!/usr/bin/env python3
"""Reads shared-birthday-table's CSV and JSON back with Python's own parsers and checks that
both hold the same values, as decimal strings, as the text output."""

import csv
import io
import json
import os
import subprocess
import sys
from decimal import Decimal

program = sys.argv[1]
failures = []


def run(*arguments):
    result = subprocess.run([program, *arguments], capture_output=True, check=False,
                            env={**os.environ, "LC_ALL": "C"})
    if result.returncode != 0 or result.stderr:
        failures.append(f"{arguments}: exit {result.returncode}, {result.stderr!r}")
    return result.stdout.decode("utf-8")


def check(condition, what):
    if not condition:
        failures.append(what)


for request in (["-n", "20..25", "-m", "365,quarter,us-births,2^64", "--digits", "20"],
                ["-n", "2..4", "-m", "365", "--exact"],
                ["-n", "23", "-k", "3", "--approximations"],
                ["-n", "0..3", "-q", "pairs", "-m", "4"]):
    rows = list(csv.reader(io.StringIO(run(*request, "-f", "csv"), newline="")))
    document = json.loads(run(*request, "-f", "json"))
    header, body = rows[0], rows[1:]
    check(header[0] == "people", f"{request}: CSV header {header}")
    check(len(body) == len(document["rows"]), f"{request}: {len(body)} CSV rows")
    for line, row in zip(body, document["rows"]):
        check(list(row) == header, f"{request}: JSON keys {list(row)}")
        for name, field in zip(header, line):
            value = row[name]
            # Every value a string, so that no digit is lost to a parser's double.
            check(isinstance(value, str), f"{request}: {name} is {value!r}")
            check(value == field, f"{request}: JSON {value!r} against CSV {field!r}")
            if "/" not in field:
                Decimal(field)
    check(document["question"] in ("any", "pairs"), f"{request}: {document['question']}")
    check(document["people"] == request[1] if ".." in request[1] else
          document["people"] == f"{request[1]}..{request[1]}", f"{request}: {document['people']}")
    check(document["exact"] == ("--exact" in request), f"{request}: exact {document['exact']}")
    check(document["models"] == [h for h in header[1:] if "~" not in h],
          f"{request}: models {document['models']}")

target = json.loads(run("-k", "3", "-p", "0.5", "-f", "json"))
check(target["target"] == "0.5" and target["at_least"] == 3, f"target request {target}")
check(target["results"] == [{"model": "365", "people": "88"},
                            {"model": "quarter", "people": "88"}], f"{target['results']}")
rows = list(csv.reader(io.StringIO(run("-q", "given", "-p", "1/2", "-m", "365", "-f", "csv"),
                                   newline="")))
check(rows == [["model", "people"], ["365", "253"]], f"given target {rows}")

# The approximations' columns, each with its error beside it.
approximations = list(csv.reader(io.StringIO(run("-n", "23", "-m", "365", "--approximations",
                                                 "-f", "csv"), newline="")))
check(approximations[0] == ["people", "365", "365 ~n(n-1)/2d", "365 ~n(n-1)/2d error",
                            "365 ~n^2/2d", "365 ~n^2/2d error"], f"{approximations[0]}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
