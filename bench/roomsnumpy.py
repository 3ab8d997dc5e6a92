#!/usr/bin/python3
"""Simulated rooms as NumPy runs them fastest, to time beside shared-birthday-table --simulate.

roomsnumpy.py ROOMS PEOPLE [DAYS]: ROOMS rooms of PEOPLE people in DAYS equally likely days (365),
and the share of rooms in which two share a day. Small rooms are drawn as an int16 matrix, a room
a column, in blocks of 32768 rooms that stay in the cache, and every pair of people compared at
once across the block and ORed (faster than sorting each room's row, by four times or so); rooms
of up to 1000 people as rows, sorted; a large room as uint16 integers counted with bincount."""

import sys

import numpy as np

BLOCK = 32768


def small_rooms(rng, rooms, people, days):
    shared = 0
    hit = np.empty(BLOCK, dtype=bool)
    same = np.empty(BLOCK, dtype=bool)
    left = rooms
    while left > 0:
        n = min(BLOCK, left)
        # A person a row: each row is the birthdays of that person in n rooms.
        matrix = rng.integers(0, days, size=(people, n), dtype=np.int16)
        found = hit[:n]
        found[:] = False
        scratch = same[:n]
        for i in range(people - 1):
            row = matrix[i]
            for j in range(i + 1, people):
                np.equal(row, matrix[j], out=scratch)
                np.logical_or(found, scratch, out=found)
        shared += int(np.count_nonzero(found))
        left -= n
    return shared


def sorted_rooms(rng, rooms, people, days):
    shared = 0
    block = max(1, 1000000 // people)
    left = rooms
    while left > 0:
        n = min(block, left)
        matrix = rng.integers(0, days, size=(n, people), dtype=np.int32)
        matrix.sort(axis=1)
        shared += int((np.diff(matrix, axis=1) == 0).any(axis=1).sum())
        left -= n
    return shared


def large_rooms(rng, rooms, people, days):
    shared = 0
    kind = np.uint16 if days <= 65536 else np.uint32
    for _ in range(rooms):
        counts = np.bincount(rng.integers(0, days, size=people, dtype=kind), minlength=days)
        shared += int(counts.max() >= 2)
    return shared


def main():
    rooms = int(sys.argv[1])
    people = int(sys.argv[2])
    days = int(sys.argv[3]) if len(sys.argv) > 3 else 365
    rng = np.random.default_rng(2026)
    # Each way where it is the fastest: pairs compared up to 40 people, sorted rows up to 1000.
    if people <= 40 and days <= 32767:
        shared = small_rooms(rng, rooms, people, days)
    elif people < 1000:
        shared = sorted_rooms(rng, rooms, people, days)
    else:
        shared = large_rooms(rng, rooms, people, days)
    print(shared / rooms)


if __name__ == "__main__":
    main()
