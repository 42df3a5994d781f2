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

import contextlib
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading

sys.dont_write_bytecode = True  # nothing written into the checkout
import engines  # noqa: E402
from page_checks import FOLDER, Checks, window_codes_hello  # noqa: E402

PROGRAM = "tavrin.wasm"


class Server(http.server.SimpleHTTPRequestHandler):
    """Sends every file as it is, and logs the page's requests, each's method and file; the cases below change
    that. The service worker's, which take the page's files for offline use once the window is up (their
    referrer is the worker's script), are not the page's fetching."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}
    asked = []

    def log_request(self, code="-", size="-"):
        if not self.headers.get("Referer", "").endswith("/service-worker.js"):
            Server.asked.append(f"{self.command} {self.path.rsplit('/', 1)[-1]}")

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class LabelsGzip(Server):
    """Sends a .gz file as its content encoded with gzip, as a server that maps .gz to an encoding does."""

    def end_headers(self):
        if self.path.endswith(".gz"):
            self.send_header("Content-Encoding", "gzip")
        super().end_headers()


class Compresses(Server):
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


# Each case: its server, what it does to the gzip file in the copy it serves (None: nothing), and the program's
# requests the page must make of it.
CASES = [
    ("a server that sends every file as it is", Server, None, [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz"]),
    ("a server that labels .gz files gzip-encoded", LabelsGzip, None, [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz"]),
    ("a server that compresses", Compresses, None, [f"GET {PROGRAM}"]),
    ("a server without the gzip file", Server, "remove", [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz", f"GET {PROGRAM}"]),
    ("a server whose gzip file is not gzip", Server, "spoil",
     [f"HEAD {PROGRAM}", f"GET {PROGRAM}.gz", f"GET {PROGRAM}"]),
]


@contextlib.contextmanager
def serving(handler, top):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(handler, directory=top))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}"
    finally:
        server.shutdown()


def main():
    chromium, site = sys.argv[1], os.path.realpath(sys.argv[2])
    check = Checks()
    for what, handler, gzip_file, expected in CASES:
        with tempfile.TemporaryDirectory(prefix="tavrin-fetch-") as top:
            page = os.path.join(top, FOLDER)
            shutil.copytree(site, page)
            if gzip_file == "remove":
                os.remove(os.path.join(page, PROGRAM + ".gz"))
            elif gzip_file == "spoil":
                with open(os.path.join(page, PROGRAM + ".gz"), "wb") as spoilt:
                    spoilt.write(b"not a program" * 1000)
            Server.asked = []
            with serving(handler, top) as origin:
                driver = engines.start("chromium", chromium)
                try:
                    driver.open(f"{origin}/{FOLDER}/tavrin.html")
                    window_codes_hello(driver, check, what)
                finally:
                    driver.close()
            program = [request for request in Server.asked if request.split()[-1].startswith(PROGRAM)]
            check(program == expected, f"{what}: the page asks for {expected} (asked for {program})")
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
