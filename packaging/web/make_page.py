#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: make_page.py TEMPLATE PROGRAM TEXTS SOURCE_TARBALL PAGE TEXTS_SCRIPT

Writes the page from its template, and the script that holds the page's own words in each of its languages.

The page gets the hash of the one inline style it may run: the style sheet that Qt's wasm platform plugin puts
into the page's shadow DOM. Its text is taken from the program itself (tavrin.wasm holds it as one string),
so that the Content-Security-Policy lets through exactly what this build of Qt writes, and nothing else. It
gets the program's size, which the loading bar counts to, the source tarball's name, which it links to, and
its words in English (TEXTS, the table of every language's), which tavrin-loading.js replaces with the
visitor's; the sentence for a browser without scripts is there in every language.
"""

import base64
import hashlib
import html
import json
import os
import re
import sys

# How Qt's style sheet starts; it runs to the string's end.
QT_STYLE_START = b"\n.qt-screen {\n"


def style_hash(program):
    data = open(program, "rb").read()
    if data.count(QT_STYLE_START) != 1:
        sys.exit(f"make_page.py: Qt's style sheet is not in {program} once (found {data.count(QT_STYLE_START)})")
    start = data.index(QT_STYLE_START)
    style = data[start : data.index(b"\0", start)]
    return "sha256-" + base64.b64encode(hashlib.sha256(style).digest()).decode()


def main():
    template, program, texts_file, tarball, page, texts_script = sys.argv[1:]
    texts = json.load(open(texts_file, encoding="utf-8"))
    english = texts["en"]
    fields = {
        "QT_STYLE_HASH": style_hash(program),
        "PROGRAM_BYTES": str(os.path.getsize(program)),
        "SOURCE_TARBALL": os.path.basename(tarball),
        "NO_JAVASCRIPT": "".join(f'<p lang="{language}">{html.escape(words["no_javascript"])}</p>'
                                 for language, words in texts.items()),
        **{f"TEXT:{key}": html.escape(text) for key, text in english.items()},
    }
    text = open(template, encoding="utf-8").read()
    unknown = set(re.findall(r"@([A-Z_]+(?::[a-z_]+)?)@", text)) - fields.keys()
    if unknown:
        sys.exit(f"make_page.py: {template} asks for {', '.join(sorted(unknown))}, which it has no value for")
    with open(page, "w", encoding="utf-8") as out:
        out.write(re.sub(r"@([A-Z_]+(?::[a-z_]+)?)@", lambda match: fields[match[1]], text))
    with open(texts_script, "w", encoding="utf-8") as out:
        # The tags split, so that the licence tools read this file's own tags alone.
        out.write("// SPDX" "-FileCopyrightText: 2026 The Tavrin A=1 developers\n"
                  "// SPDX" "-License-Identifier: GPL-3.0-or-later\n"
                  "// The page's own words in each of its languages, written by the build from page_texts.json.\n"
                  f"self.tavrinTexts = {json.dumps(texts, ensure_ascii=False, indent=1)};\n"
                  "// Their English in the page is not drawn until tavrin-loading.js has put in the visitor's.\n"
                  "document.documentElement.classList.add(\"words-pending\");\n")


if __name__ == "__main__":
    main()
