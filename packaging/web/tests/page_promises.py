#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_promises.py chromium|firefox|webkit PROGRAM SITE

What docs/web.md says the page may load, run and store, checked on SITE and, in one browser engine
(chromium, firefox or webkit, engines.py; PROGRAM is the browser, or for webkit its WebDriver), on the page
served from 127.0.0.1. The policy the page ships, directive by directive: only its own files, scripts from
them and its own WebAssembly, no inline script, of inline styles only Qt's style sheet by the hash of the
very text that this tavrin.wasm writes, images from its files and data: URLs, no plugins, no base URL, no
form target; and the page's HTML holds no script, style or event handler of its own. Then, in the browser,
that the policy holds as the page delivers it (a <meta>): eval and new Function (in a script of the
page's origin), an inline script, an inline style, a request and an image from another origin are
refused, while the program's WebAssembly compiles and data: images show. The fonts: the window shows with the subsets, then the page hands the program the whole
faces, and text outside the subsets (Cyrillic) is drawn, not boxes. The worker keeps the page's own files
and nothing it is not meant to (a licence notice read online stays out of its cache). In Chromium, which
has the Local Font Access API: the page does not read the system's fonts without the user's leave.
"""

import base64
import hashlib
import html.parser
import json
import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the checkout
import engines  # noqa: E402
from page_support import (FOLDER, KEPT, TEXT1, Checks, arguments, kept_once_filled, own_urls, place, serving,  # noqa: E402
                          window_up)

# How Qt's style sheet starts in tavrin.wasm; it runs to the string's end.
QT_STYLE_START = b"\n.qt-screen {\n"


class PageParser(html.parser.HTMLParser):
    """The page's policy, and what of the page would run or style without a file of its own."""

    def __init__(self):
        super().__init__()
        self.policies, self.inline, self.script = [], [], None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "content-security-policy":
            self.policies.append(attributes.get("content", ""))
        handlers = [name for name in attributes if name.startswith("on")]
        if handlers or "style" in attributes:
            self.inline.append(f"<{tag}> with {', '.join(handlers + (['style'] if 'style' in attributes else []))}")
        if tag == "style":
            self.inline.append("a <style> element")
        if tag == "script":
            self.script = attributes
            if not attributes.get("src"):
                self.inline.append("a <script> without src")

    def handle_data(self, data):
        if self.script is not None and data.strip():
            self.inline.append(f"script text in <script src={self.script.get('src')!r}>")

    def handle_endtag(self, tag):
        if tag == "script":
            self.script = None


def directives(policy):
    parsed = {}
    for part in policy.split(";"):
        if part.strip():
            name, *sources = part.split()
            parsed[name.lower()] = sources
    return parsed


def qt_style_hash(program):
    data = open(program, "rb").read()
    start = data.index(QT_STYLE_START)
    style = data[start : data.index(b"\0", start)]
    return "'sha256-" + base64.b64encode(hashlib.sha256(style).digest()).decode() + "'"


def check_shipped_policy(site, check):
    parser = PageParser()
    parser.feed(open(os.path.join(site, "tavrin.html"), encoding="utf-8").read())
    if not check(len(parser.policies) == 1, f"the page carries one Content-Security-Policy (got {len(parser.policies)})"):
        return
    expected = {
        "default-src": ["'self'"],
        "script-src": ["'self'", "'wasm-unsafe-eval'"],
        "style-src": ["'self'", qt_style_hash(os.path.join(site, "tavrin.wasm"))],
        "img-src": ["'self'", "data:"],
        "object-src": ["'none'"],
        "base-uri": ["'none'"],
        "form-action": ["'none'"],
    }
    shipped = directives(parser.policies[0])
    for name, sources in expected.items():
        check(sorted(shipped.get(name, [])) == sorted(sources),
              f"the policy's {name} is {' '.join(sources)} (got {' '.join(shipped.get(name, ['(none)']))})")
    others = sorted(set(shipped) - set(expected))
    check(not others, f"the policy has no other directive (got {others})")
    check(not parser.inline, f"the page's HTML has no inline script, style or event handler (got {parser.inline})")


# Each probe: what the policy allows or refuses, run in the page; each gives true when the page behaved as its
# policy says. OTHER is an origin other than the page's (the same server under another name).
PROBES = {
    # From a script of the page's origin (a driver's own evaluation may be let through by the engine).
    "eval and new Function are refused": """new Promise(done => {
        const script = document.createElement('script');
        script.src = '../' + EVAL_PROBE;
        script.onload = () => done(window.tavrinEvalRefused === 2);
        script.onerror = () => done(false);
        document.head.append(script);
    })""",
    "an inline script does not run": """new Promise(done => {
        const script = document.createElement('script');
        script.textContent = 'window.tavrinInlineRan = true';
        document.head.append(script);
        setTimeout(() => done(window.tavrinInlineRan === undefined), 200);
    })""",
    "an inline style sheet is not applied": """new Promise(done => {
        const probe = document.body.appendChild(document.createElement('p'));
        probe.id = 'tavrin-style-probe';
        const style = document.createElement('style');
        style.textContent = '#tavrin-style-probe { color: rgb(1, 2, 3); }';
        document.head.append(style);
        setTimeout(() => { done(getComputedStyle(probe).color !== 'rgb(1, 2, 3)'); probe.remove(); }, 200);
    })""",
    "a style attribute is not applied": """new Promise(done => {
        const probe = document.body.appendChild(document.createElement('p'));
        probe.setAttribute('style', 'color: rgb(1, 2, 3)');
        setTimeout(() => { done(getComputedStyle(probe).color !== 'rgb(1, 2, 3)'); probe.remove(); }, 200);
    })""",
    "a request to another origin is refused": """fetch(OTHER + 'favicon.ico', { mode: 'no-cors' })
        .then(() => false, () => true)""",
    "an image from another origin is refused": """new Promise(done => {
        const image = new Image();
        image.onload = () => done(false);
        image.onerror = () => done(true);
        image.src = OTHER + 'icon-192.png';
    })""",
    "a data: image shows": """new Promise(done => {
        const image = new Image();
        image.onload = () => done(true);
        image.onerror = () => done(false);
        image.src = 'data:image/svg+xml,' + encodeURIComponent(
            '<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>');
    })""",
    "WebAssembly compiles": """WebAssembly.compile(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]))
        .then(() => true, () => false)""",
}

# The script, beside the page's folder, that tries to make code from text.
EVAL_PROBE = "tavrin-eval-probe.js"
EVAL_PROBE_TEXT = """window.tavrinEvalRefused = 0;
for (const make of [() => eval("1"), () => new Function("return 1")]) {
    try { make(); } catch (error) { if (error instanceof EvalError) window.tavrinEvalRefused += 1; }
}
"""

# Counts the page's calls of the Local Font Access API, from before its scripts run.
FONT_ACCESS_SPY = """if (window.queryLocalFonts) {
    const query = window.queryLocalFonts.bind(window);
    window.tavrinLocalFontQueries = 0;
    window.queryLocalFonts = (...options) => { window.tavrinLocalFontQueries += 1; return query(...options); };
}"""


def settled_picture(driver, box, before=None, timeout=10):
    """The control's picture once it differs from BEFORE and has stopped changing."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        picture = list(driver.screenshot(*box).pixels())
        if picture == last and picture != before:
            return picture
        last = picture
        time.sleep(0.2)
    return last


def probes_behave(driver, check, origin, other):
    for what, probe in PROBES.items():
        check(driver.evaluate(f"((OTHER, EVAL_PROBE) => {probe})({json.dumps(other)}, {json.dumps(EVAL_PROBE)})")
              is True, what)
    asked_elsewhere = [request["host"] for request in origin.requests() if not request["host"].startswith("127.0.0.1:")]
    check(not asked_elsewhere, f"the other origin was never asked (got requests for {asked_elsewhere})")


def whole_faces(driver, check, page):
    faces = driver.wait_for("window.tavrinFullFaces", timeout=30)
    check(faces == 2, f"once the window shows, the page hands the program both whole faces (got {faces})")
    # Two letters outside the subsets, each typed into Text1, which then gives the focus (and its cursor) to
    # the button: drawn as the face's missing glyph, the two would look the same, or be blank.
    text1 = (page.origin[0] + TEXT1[0], page.origin[1] + TEXT1[1], TEXT1[2], TEXT1[3])
    pictures = []
    for letter in ("Ж", "Ш"):
        page.click(TEXT1)
        page.press("a", control=True)
        page.type(letter * 4)
        page.press("Tab")
        pictures.append(settled_picture(driver, text1, before=pictures[-1] if pictures else None))
    ink = [sum(1 for colour in picture if max(colour) < 100) for picture in pictures]
    check(min(ink) > 40 and pictures[0] != pictures[1],
          f"Cyrillic typed into the input field is drawn in its letters (dark pixels: {ink}, "
          f"{'different' if pictures[0] != pictures[1] else 'the same'} for Ж and Ш)")


def worker_keeps_its_own(driver, check, site, page_url):
    driver.wait_for("navigator.serviceWorker.getRegistration().then(registration => Boolean(registration?.active))",
                    timeout=30)
    own = own_urls(site, page_url)
    kept = kept_once_filled(driver, len(own))
    read_online = driver.evaluate("fetch('LICENSES/README.txt').then(response => response.ok)")
    kept_after = driver.evaluate(KEPT)
    check(read_online is True and kept is not None
          and [sorted(urls) for urls in kept_after.values()] == [own],
          f"the worker keeps the page's {len(own)} files and nothing read besides them (got "
          f"{ {name: len(urls) for name, urls in kept_after.items()} })")


def main():
    engine, program, site = arguments(__doc__)
    check = Checks()
    with check.step("the policy the page ships"):
        check_shipped_policy(site, check)

    with tempfile.TemporaryDirectory(prefix="tavrin-promises-") as top:
        place(site, top)
        with open(os.path.join(top, os.path.dirname(FOLDER), EVAL_PROBE), "w") as probe:
            probe.write(EVAL_PROBE_TEXT)
        with serving(top) as origin:
            page_url = f"{origin}/{FOLDER}/"
            other = page_url.replace("//127.0.0.1:", "//localhost:", 1)

            def in_browser(driver):
                if engine == "chromium":
                    driver.browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": FONT_ACCESS_SPY})
                driver.open(page_url + "tavrin.html")
                page = window_up(driver, check, None, mirror=False)
                if page is None:
                    return 1
                with check.step("the policy, as the browser enforces it"):
                    probes_behave(driver, check, origin, other)
                with check.step("the whole faces, Cyrillic drawn"):
                    whole_faces(driver, check, page)
                with check.step("what the worker keeps"):
                    worker_keeps_its_own(driver, check, site, page_url)
                if engine == "chromium":
                    with check.step("the system's fonts unread"):
                        queries = driver.evaluate("window.tavrinLocalFontQueries ?? null")
                        check(queries in (0, None), f"without the user's leave, the system's fonts are not read "
                              f"(queryLocalFonts called {queries} times)")

            if engines.run_in(engine, program, in_browser) == 1:
                return 1
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
