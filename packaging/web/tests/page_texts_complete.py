#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_texts_complete.py TEXTS TRANSLATIONS

The page's own words (TEXTS, page_texts.json) are in every language the program has (a catalogue
tavrin_LANG.ts in TRANSLATIONS) and in no other: each language with every text of English's, none empty,
each with the same {placeholders}, which the page fills in.
"""

import json
import os
import re
import sys


def main():
    texts_file, translations = sys.argv[1:]
    texts = json.load(open(texts_file, encoding="utf-8"))
    program = {match[1].replace("_", "-") for name in os.listdir(translations)
               for match in [re.fullmatch(r"tavrin_(\w+)\.ts", name)] if match}
    failures = []
    if set(texts) != program:
        failures.append(f"the page's languages {sorted(texts)} are not the program's {sorted(program)}")
    english = texts.get("en", {})
    for language, words in sorted(texts.items()):
        if missing := sorted(english.keys() - words.keys()):
            failures.append(f"{language} lacks {', '.join(missing)}")
        if extra := sorted(words.keys() - english.keys()):
            failures.append(f"{language} has texts English has not: {', '.join(extra)}")
        for key, text in sorted(words.items()):
            if not text.strip():
                failures.append(f"{language}: {key} is empty")
            if key in english and set(re.findall(r"\{\w+\}", text)) != set(re.findall(r"\{\w+\}", english[key])):
                failures.append(f"{language}: {key} has other placeholders than English's: {text!r}")
    for failure in failures:
        print("FAILED  " + failure)
    print(f"{len(texts)} languages, {len(english)} texts each" if not failures else f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
