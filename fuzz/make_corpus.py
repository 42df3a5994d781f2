#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus: each seed is a list of (code unit, repeat count) runs, in the fuzz input's form."""
from pathlib import Path

SEEDS = {
    "empty": [],
    "abc": [(ord(c), 1) for c in "abc"],
    "hello": [(ord(c), 1) for c in "Hello"],
    "mixed_case": [(ord(c), 1) for c in "AbCz"],
    "two_words": [(ord(c), 1) for c in "Hello World"],
    "range_bounds": [(c, 1) for c in (64, 65, 90, 91, 96, 97, 122, 123)],
    "l_stroke": [(0x141, 1), (ord("o"), 1)],
    "fullwidth_a": [(0xFF21, 1)],
    "kelvin_sign": [(0x212A, 1)],
    "surrogate_pair": [(0xD83D, 1), (0xDE00, 1)],
    "nul": [(0, 1)],
    "longest_z_run": [(ord("Z"), 1260)],
    "one_z_too_many": [(ord("Z"), 1261)],
    "checksum_overflow": [(ord("A"), 2341)],
    "longest_input": [(ord("A"), 32767)],
    "length_overflow": [(ord("A"), 32768)],
}


def encode(runs):
    out = bytearray()
    for unit, count in runs:
        while count > 0:
            chunk = min(count, 256)
            out += bytes((unit & 0xFF, unit >> 8, chunk - 1))
            count -= chunk
    return bytes(out)


if __name__ == "__main__":
    folder = Path(__file__).with_name("corpus")
    folder.mkdir(exist_ok=True)
    for name, runs in SEEDS.items():
        (folder / name).write_bytes(encode(runs))
