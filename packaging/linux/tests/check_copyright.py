#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails unless debian/copyright gives every file the licence and copyright that the REUSE data (each file's
SPDX header, or .reuse/dep5) gives it, and has no stanza that matches no file. The source package's debian/
is packaging/linux/debian laid into place, so its files are checked under both names.
usage: check_copyright.py"""

import fnmatch
import os
import re
import subprocess
import sys

# Split, so that reuse does not take this line for a copyright notice of this file.
COPYRIGHT_TAG = "SPDX-File" "CopyrightText:"
ROOT = subprocess.run(["git", "-C", os.path.dirname(os.path.abspath(__file__)), "rev-parse", "--show-toplevel"],
                      check=True, capture_output=True, text=True).stdout.strip()
COPYRIGHT = os.path.join(ROOT, "packaging/linux/debian/copyright")


def reuse_files():
    """Each file's licences and copyright texts, as reuse reads them: {path: (licences, copyrights)}."""
    report = subprocess.run(["reuse", "--root", ROOT, "spdx"], check=True, capture_output=True, text=True).stdout
    files = {}
    for block in report.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = frozenset(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M))
        # The SPDX tags and .reuse/dep5's lines; not the notices reuse also picks out of code and texts.
        texts = "\n".join(re.findall(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S))
        copyrights = frozenset(line.strip().removeprefix(COPYRIGHT_TAG).strip()
                               for line in texts.splitlines()
                               if line.strip() and not re.match(r"\s*(©|Copyright|\(C\))", line))
        files[name.group(1)] = (licences, copyrights)
    return files


def stanzas():
    """The Files stanzas of debian/copyright, in order: (patterns, licence, copyrights)."""
    with open(COPYRIGHT, encoding="utf-8") as text:
        paragraphs = text.read().split("\n\n")
    found = []
    for paragraph in paragraphs:
        fields, current = {}, None
        for line in paragraph.splitlines():
            if line.startswith((" ", "\t")) and current:
                fields[current] += "\n" + line.strip()
            elif ":" in line:
                current, value = line.split(":", 1)
                fields[current] = value.strip()
        if "Files" in fields:
            copyrights = frozenset(line.strip() for line in fields.get("Copyright", "").splitlines() if line.strip())
            found.append((fields["Files"].split(), (fields.get("License", "").splitlines() or [""])[0], copyrights))
    return found


def main():
    files = reuse_files()
    for path, data in list(files.items()):
        if path.startswith("packaging/linux/debian/"):
            files["debian/" + path[len("packaging/linux/debian/"):]] = data
    rules = stanzas()
    used = set()
    problems = []
    for path, (licences, copyrights) in sorted(files.items()):
        # The last stanza that matches decides; a * matches a slash too.
        matching = [index for index, (patterns, _, _) in enumerate(rules)
                    if any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns)]
        if not matching:
            problems.append(f"{path}: in no stanza")
            continue
        used.add(matching[-1])
        _, licence, stanza_copyrights = rules[matching[-1]]
        if licences != {licence}:
            problems.append(f"{path}: {licence} in debian/copyright, {' and '.join(sorted(licences))} in REUSE")
        if copyrights != stanza_copyrights:
            problems.append(f"{path}: copyright {sorted(stanza_copyrights)} in debian/copyright, {sorted(copyrights)} in REUSE")
    for index, (patterns, _, _) in enumerate(rules):
        if index not in used:
            problems.append(f"the stanza of {' '.join(patterns)} decides no file")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"debian/copyright agrees with the REUSE data on {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
