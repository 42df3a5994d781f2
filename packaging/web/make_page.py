#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: make_page.py TEMPLATE PROGRAM PAGE

Writes the page from its template with the hash of the one inline style it may run: the style sheet that
Qt's wasm platform plugin puts into the page's shadow DOM. Its text is taken from the program itself
(tavrin.wasm holds it as one string), so that the Content-Security-Policy lets through exactly what this
build of Qt writes, and nothing else.
"""

import base64
import hashlib
import sys

# How Qt's style sheet starts; it runs to the string's end.
QT_STYLE_START = b"\n.qt-screen {\n"


def main():
    template, program, page = sys.argv[1:]
    data = open(program, "rb").read()
    if data.count(QT_STYLE_START) != 1:
        sys.exit(f"make_page.py: Qt's style sheet is not in {program} once (found {data.count(QT_STYLE_START)})")
    start = data.index(QT_STYLE_START)
    style = data[start : data.index(b"\0", start)]
    digest = "sha256-" + base64.b64encode(hashlib.sha256(style).digest()).decode()
    text = open(template, encoding="utf-8").read()
    if "@QT_STYLE_HASH@" not in text:
        sys.exit(f"make_page.py: {template} has no @QT_STYLE_HASH@")
    with open(page, "w", encoding="utf-8") as out:
        out.write(text.replace("@QT_STYLE_HASH@", digest))


if __name__ == "__main__":
    main()
