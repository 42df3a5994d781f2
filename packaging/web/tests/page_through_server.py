#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_through_server.py SERVER CHROMIUM FIREFOX SITE

(A browser given as "none" is left out.)

The page as SERVER (caddy, nginx or apache, web_servers.py) serves it with the configuration it ships for it,
SITE with its precompressed copies (F.br, F.gz) in a sub-folder. Over HTTP, for a browser that takes brotli
and gzip, gzip alone or neither: each file comes as the copy of the best encoding it takes, or as itself, with
Content-Encoding and Vary: Accept-Encoding, the type of the file itself, the page's Content-Security-Policy
(the same as its meta element's), no-cache and a validator that answers a revalidation; its body decodes to the
file's bytes. The source tarball comes as itself, never marked gzip-encoded; a file with no brotli copy comes as
its gzip copy. Then in Chromium and in Firefox: the window shows and Hello codes, each of the page's files
came in the encoding that its request's Accept-Encoding called for (the server's log), tavrin.wasm as many
bytes over the wire as that copy holds; and once the service worker has kept the page's files, with the server
gone, a reload brings the window and Hello again.
"""

import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the checkout
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "servers"))
import engines  # noqa: E402
import web_servers  # noqa: E402
from page_support import FOLDER, Checks, arguments, kept_files, place, window_codes_hello  # noqa: E402
from write_configs import page_policy  # noqa: E402

# What a browser may say it takes, and the encoding each calls for where the file has both copies.
ACCEPTED = [("br, gzip", "br"), ("gzip", "gzip"), (None, None)]
# A file of each kind that has copies, and the types a server may give it.
FILES = [("tavrin.wasm", ("application/wasm",)), ("tavrin.html", ("text/html",)),
         ("tavrin.js", ("text/javascript", "application/javascript")),
         ("LICENSES/GPL-3.0-or-later.txt", ("text/plain",))]
# The fixture: this file's brotli copy is taken away, so that its gzip copy is the best there is.
WITHOUT_BROTLI = "LICENSES/README.txt"
TARBALL_TYPES = ("application/gzip", "application/x-gzip")
SUFFIXES = {"br": ".br", "gzip": ".gz", None: ""}
# The sizes of tavrin.wasm as it came and as it is, from the page's resource timing.
WASM_SIZES = """performance.getEntriesByType('resource').filter(entry => entry.name.endsWith('/tavrin.wasm'))
    .map(entry => [entry.encodedBodySize, entry.decodedBodySize])"""


def get(origin, path, accept_encoding, headers=()):
    """The response to a GET with that Accept-Encoding (None: no such header at all): status, headers as a dict
    of lists by lower-case name, body as it came."""
    host, port = origin.removeprefix("http://").split(":")
    connection = http.client.HTTPConnection(host, int(port), timeout=30)
    try:
        connection.putrequest("GET", path, skip_accept_encoding=True)
        if accept_encoding is not None:
            connection.putheader("Accept-Encoding", accept_encoding)
        for name, value in headers:
            connection.putheader(name, value)
        connection.endheaders()
        response = connection.getresponse()
        fields = {}
        for name, value in response.getheaders():
            fields.setdefault(name.lower(), []).append(value)
        return response.status, fields, response.read()
    finally:
        connection.close()


def decoded(body, encoding):
    if encoding == "br":
        return subprocess.run(["brotli", "--decompress", "--stdout"], input=body, capture_output=True,
                              check=True).stdout
    if encoding == "gzip":
        return gzip.decompress(body)
    return body


def one(fields, name):
    """A header's one value; None when absent, and all of them joined when it came more than once."""
    values = fields.get(name)
    return None if values is None else ", ".join(values)


def best(accept_encoding, file):
    """The encoding a request with that Accept-Encoding calls for, by the copies the file has."""
    offered = {part.split(";")[0].strip().lower() for part in (accept_encoding or "").split(",")}
    return next((encoding for encoding in ("br", "gzip")
                 if encoding in offered and os.path.isfile(file + SUFFIXES[encoding])), None)


def over_http(check, origin, page, policy):
    base = f"/{FOLDER}/"
    for name, types in FILES:
        with open(os.path.join(page, name), "rb") as file:
            content = file.read()
        for accept_encoding, expected in ACCEPTED:
            what = f"{name}, Accept-Encoding {accept_encoding or '(none)'}:"
            status, fields, body = get(origin, base + name, accept_encoding)
            if not check(status == 200, f"{what} 200 (got {status})"):
                continue
            encoding = one(fields, "content-encoding")
            check(encoding == expected, f"{what} Content-Encoding {expected} (got {encoding})")
            vary = [value.strip().lower() for value in one(fields, "vary").split(",")] if "vary" in fields else []
            check("accept-encoding" in vary, f"{what} Vary: Accept-Encoding (got {one(fields, 'vary')})")
            media = (one(fields, "content-type") or "").split(";")[0].strip()
            check(media in types, f"{what} typed {types[0]} (got {one(fields, 'content-type')})")
            csp = one(fields, "content-security-policy")
            check(csp == policy, f"{what} the meta's Content-Security-Policy as a header (got {csp})")
            cache = one(fields, "cache-control")
            check(cache == "no-cache", f"{what} Cache-Control: no-cache (got {cache})")
            try:
                same = decoded(body, encoding) == content
            except (OSError, subprocess.CalledProcessError) as error:
                same = False
                print(f"        {error}")
            check(same, f"{what} the body decodes to the file ({len(body)} bytes came, the file has {len(content)})")
            # no-cache works through revalidation: the validator it came with must answer 304.
            validator = [("If-None-Match", one(fields, "etag"))] if "etag" in fields else \
                [("If-Modified-Since", one(fields, "last-modified"))] if "last-modified" in fields else []
            revalidated = get(origin, base + name, accept_encoding, validator)[0] if validator else None
            check(revalidated == 304, f"{what} a revalidation with its {validator[0][0] if validator else 'validator'}"
                  f" answers 304 (got {revalidated})")

    tarball = next(name for name in os.listdir(os.path.join(page, "source")) if name.endswith(".tar.gz"))
    with open(os.path.join(page, "source", tarball), "rb") as file:
        content = file.read()
    status, fields, body = get(origin, f"{base}source/{tarball}", "br, gzip")
    check(status == 200 and "content-encoding" not in fields and body == content,
          f"the source tarball comes as itself, without Content-Encoding (status {status}, Content-Encoding "
          f"{one(fields, 'content-encoding')}, {len(body)} of {len(content)} bytes)")
    media = (one(fields, "content-type") or "").split(";")[0].strip()
    check(media in TARBALL_TYPES, f"the source tarball is typed {TARBALL_TYPES[0]} (got {media})")

    with open(os.path.join(page, WITHOUT_BROTLI), "rb") as file:
        content = file.read()
    for accept_encoding, expected in (("br, gzip", "gzip"), ("br", None)):
        status, fields, body = get(origin, base + WITHOUT_BROTLI, accept_encoding)
        encoding = one(fields, "content-encoding")
        check(status == 200 and encoding == expected and decoded(body, encoding) == content,
              f"{WITHOUT_BROTLI}, which has no brotli copy, for Accept-Encoding {accept_encoding}: "
              f"{expected or 'itself'} (status {status}, Content-Encoding {encoding})")


def in_browser(check, engine, browser, server, top, page):
    url = f"{FOLDER}/tavrin.html"
    driver = engines.start(engine, browser)
    try:
        with web_servers.running(server, top) as origin:
            driver.open(f"{origin}/{url}")
            if not window_codes_hello(driver, check, f"{engine}, {server}"):
                return
            own, kept, only_own = kept_files(driver, page, f"{origin}/{FOLDER}/")
            check(only_own,
                  f"{engine}: the service worker keeps the page's {len(own)} files "
                  f"({', '.join(f'{len(urls)} in {name!r}' for name, urls in kept.items()) or 'none'})")
            # Every file of the page that came whole came in the encoding its request called for.
            came = [entry for entry in origin.requests()
                    if entry["status"] == 200 and entry["path"].startswith(f"/{FOLDER}/")]
            wrong = [(entry["path"].rsplit("/", 1)[1], entry["accept_encoding"], entry["content_encoding"])
                     for entry in came if entry["content_encoding"]
                     != best(entry["accept_encoding"], os.path.join(page, entry["path"][len(FOLDER) + 2:]))]
            asked = sorted({entry["accept_encoding"] or "(none)" for entry in came})
            check(came and not wrong, f"{engine}: each of the {len(came)} files came in the encoding its request "
                  f"called for (Accept-Encoding {asked}; wrong: {wrong})")
            wasm = [entry for entry in came if entry["path"] == f"/{FOLDER}/tavrin.wasm"]
            encoding = best(wasm[0]["accept_encoding"], os.path.join(page, "tavrin.wasm")) if wasm else None
            size = os.path.getsize(os.path.join(page, "tavrin.wasm"))
            expected = [os.path.getsize(os.path.join(page, "tavrin.wasm" + SUFFIXES[encoding])), size]
            # Without the page's HEAD of the program, which has no body: Firefox gives a compressed page's
            # navigation its decoded size as its encoded one, so the page asks the server how it sends the
            # program before it takes it.
            sizes = [entry for entry in driver.evaluate(WASM_SIZES) if entry[1] > 0]
            check(sizes[:1] == [expected], f"{engine}: tavrin.wasm came {encoding or 'as itself'}, {expected[0]} bytes "
                  f"for {size} (encoded, decoded: {sizes})")
        # The server is gone: the service worker alone serves the page.
        driver.evaluate("window.tavrinBeforeReload = true")
        driver.open(f"{origin}/{url}")
        check(driver.wait_for("window.tavrinBeforeReload === undefined", timeout=30) is not None,
              f"{engine}: with the server stopped, the page reloads")
        window_codes_hello(driver, check, f"{engine}, with the server stopped")
    finally:
        driver.close()


def main():
    server, chromium, firefox, site = arguments(__doc__)
    check = Checks()
    policy = page_policy(site)
    with tempfile.TemporaryDirectory(prefix="tavrin-served-") as top:
        page = place(site, top, copy=True)
        os.remove(os.path.join(page, WITHOUT_BROTLI + ".br"))
        missing = [name for name, types in FILES if not os.path.isfile(os.path.join(page, name + ".br"))]
        if missing:
            print(f"SITE has no precompressed copies of {', '.join(missing)}: the build makes them")
            return 1
        started = time.monotonic()
        with web_servers.running(server, top) as origin:
            over_http(check, origin, page, policy)
        print(f"        the checks over HTTP took {time.monotonic() - started:.2f} s")
        for engine, browser in (("chromium", chromium), ("firefox", firefox)):
            if browser in ("", "none"):
                print(f"        no {engine} given: its checks are left out")
            else:
                in_browser(check, engine, browser, server, top, page)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
