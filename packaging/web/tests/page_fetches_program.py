#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_fetches_program.py CHROMIUM SITE

How the page fetches its program from servers that differ in what they do with compression, in Chromium:
from one that sends every file as it is, the program's gzip file, which the page decompresses; from one that
labels that file gzip-encoded (the browser then decodes it), the same file, not decoded twice; from one that
compresses, the program itself in the server's encoding; and where the gzip file is missing or is not gzip,
the program as it is. In every case the window comes up and codes Hello.
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the checkout
import engines  # noqa: E402
from page_support import FOLDER, Checks, Handler, arguments, place, serving, window_codes_hello  # noqa: E402

PROGRAM = "tavrin.wasm"


class LabelsGzip(Handler):
    """Sends a .gz file as its content encoded with gzip, as a server that maps .gz to an encoding does."""

    def end_headers(self):
        if self.path.endswith(".gz"):
            self.send_header("Content-Encoding", "gzip")
        super().end_headers()


class Compresses(Handler):
    """Sends each file that has a .gz beside it gzip-encoded, to a browser that takes gzip, HEAD and GET alike."""

    def send_head(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.exists(path + ".gz"):
            return super().send_head()
        body = open(path + ".gz", "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body


# Each case: its server (page_support's Handler sends every file as it is), what it does to the gzip file in
# the copy it serves (None: nothing), and the program's requests the page must make of it.
CASES = [
    ("a server that sends every file as it is", Handler, None, [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz"]),
    ("a server that labels .gz files gzip-encoded", LabelsGzip, None, [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz"]),
    ("a server that compresses", Compresses, None, [f"GET {PROGRAM}"]),
    ("a server without the gzip file", Handler, "remove", [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz", f"GET {PROGRAM}"]),
    ("a server whose gzip file is not gzip", Handler, "spoil",
     [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz", f"GET {PROGRAM}"]),
]


def program_requests(origin):
    """The page's requests of the program, each's method and file. The service worker's, which take the page's
    files for offline use once the window is up (their referrer is the worker's script), are not the page's
    fetching."""
    asked = [f"{request['method']} {request['path'].rsplit('/', 1)[-1]}" for request in origin.requests()
             if not request["referer"].endswith("/service-worker.js")]
    return [request for request in asked if request.split()[-1].startswith(PROGRAM)]


def fetches_from(chromium, check, site, what, handler, gzip_file, expected):
    with tempfile.TemporaryDirectory(prefix="tavrin-fetch-") as top:
        page = place(site, top, copy=True)
        if gzip_file == "remove":
            os.remove(os.path.join(page, PROGRAM + ".gz"))
        elif gzip_file == "spoil":
            with open(os.path.join(page, PROGRAM + ".gz"), "wb") as spoilt:
                spoilt.write(b"not a program" * 1000)
        with serving(top, handler) as origin:
            driver = engines.start("chromium", chromium)
            try:
                driver.open(f"{origin}/{FOLDER}/tavrin.html")
                window_codes_hello(driver, check, what)
            finally:
                driver.close()
            program = program_requests(origin)
    check(program == expected, f"{what}: the page asks for {expected} (asked for {program})")


def main():
    chromium, site = arguments(__doc__)
    check = Checks()
    for what, *case in CASES:
        with check.step(what):
            fetches_from(chromium, check, site, what, *case)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
