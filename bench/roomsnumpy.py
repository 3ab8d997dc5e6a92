#!/usr/bin/python3
"""Simulated rooms as NumPy runs them, vectorised, to time beside shared-birthday-table --simulate.

roomsnumpy.py ROOMS PEOPLE [DAYS]: ROOMS rooms of PEOPLE people in DAYS equally likely days (365),
and the share of rooms in which two share a day. A large room is drawn with rng.integers and
counted with bincount; small rooms as a matrix, a room a row, sorted along each row."""

import sys

import numpy as np


def main():
    rooms = int(sys.argv[1])
    people = int(sys.argv[2])
    days = int(sys.argv[3]) if len(sys.argv) > 3 else 365
    rng = np.random.default_rng(2026)
    shared = 0
    if people >= 10000:
        for _ in range(rooms):
            counts = np.bincount(rng.integers(0, days, size=people), minlength=days)
            shared += int(counts.max() >= 2)
    else:
        # A block of rooms at a time, so that the matrix stays a few megabytes.
        block = max(1, 1000000 // people)
        left = rooms
        while left > 0:
            n = min(block, left)
            matrix = rng.integers(0, days, size=(n, people))
            matrix.sort(axis=1)
            shared += int((np.diff(matrix, axis=1) == 0).any(axis=1).sum())
            left -= n
    print(shared / rooms)


if __name__ == "__main__":
    main()
