#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: fonts_cover_catalogues.py CATALOGUE_FOLDER FACE...

Fails unless each face (the subsets the program holds for its first paint) has a glyph for every character of
every translation in the catalogues: what a screen reader is told is also drawn, in the overflow report, and
a letter missing from the subset would be drawn as a box until the whole face comes.
"""

import glob
import os
import sys
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont


def characters(catalogue):
    """Every character of the catalogue's translations, plural forms included."""
    found = set()
    for translation in ElementTree.parse(catalogue).iter("translation"):
        found.update("".join(translation.itertext()).strip())
    return found - set("\n\t")


def main():
    folder, faces = sys.argv[1], sys.argv[2:]
    catalogues = sorted(glob.glob(os.path.join(folder, "*.ts")))
    if not catalogues or not faces:
        sys.exit("usage: fonts_cover_catalogues.py CATALOGUE_FOLDER FACE...")
    failures = 0
    for face in faces:
        mapped = TTFont(face).getBestCmap()
        for catalogue in catalogues:
            missing = sorted(character for character in characters(catalogue) if ord(character) not in mapped)
            name = f"{os.path.basename(face)} for {os.path.basename(catalogue)}"
            if missing:
                failures += 1
                print(f"FAILED: {name} lacks " + ", ".join(f"{c!r} (U+{ord(c):04X})" for c in missing))
            else:
                print(f"ok: {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
