# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page's tests share, over a driver of engines.py: the folder the page is served from and the server
that serves it (holding the program back on demand, logging each request), where the window's controls are and
their colours, the JavaScript that reads the window and what the service worker keeps, the pixel helpers, the
steps of opening the window, turning Qt's DOM mirror on and coding a word, what the page speaks, and the
summary of a test's checks, each printed as it is made, in named steps. The checks every engine makes are
page_checks.py's.
"""

import contextlib
import functools
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import time

# Deeper than the server's top, as on a site that keeps its tools in folders: every URL of the page is relative.
FOLDER = "tools/tavrin"

# The controls' rectangles in the window's client area, in pixels (the window's twips over 15).
TEXT1 = (4, 4, 185, 24)
COMMAND1 = (194, 18, 37, 25)
TEXT2 = (236, 4, 59, 25)
TEXT3 = (4, 34, 185, 23)
TEXT4 = (236, 32, 59, 25)
# A spot of the window's own background, between Text1 and the button: a click there moves no focus.
FORM_BACKGROUND = (189, 8, 5, 5)
# The style sheet's background colours, and the highlight of selected text.
FIELD_COLOUR = (0, 192, 192)
BUTTON_COLOUR = (128, 128, 255)
HIGHLIGHT = (48, 140, 198)
# QLineEdit keeps its text this many pixels inside its frame, and clips it there.
LINE_EDIT_MARGIN = 2

# The window's parts, in the shadow DOM Qt gives the page's screen element.
SHADOW = "document.getElementById('screen')?.firstElementChild?.shadowRoot"
# The mirror's elements are named for the widgets' object paths; a line edit's text is its element's content
# (Qt writes it as the inner HTML of an input element, so it is the element's text content, not its value).
MIRRORED = "{SHADOW}?.getElementById('QApplication.Form1.{name}')?.textContent"
FIELD_VALUES = "[" + ", ".join(MIRRORED.format(SHADOW=SHADOW, name=name) for name in ("Text2", "Text3", "Text4")) + "]"
WORD = MIRRORED.format(SHADOW=SHADOW, name="Text1")
TITLES = f"[...({SHADOW}?.querySelectorAll('.title-bar .window-name') ?? [])].map(name => name.textContent)"
CLIENT_AREA = f"""(() => {{
    const canvas = {SHADOW}?.querySelector('.qt-window canvas');
    if (!canvas) return null;
    const box = canvas.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height];
}})()"""
# The last window's canvas: the overflow report's, while it is up.
REPORT_AREA = f"""(() => {{
    const canvases = {SHADOW}?.querySelectorAll('.qt-window canvas');
    const box = canvases?.[canvases.length - 1]?.getBoundingClientRect();
    return box ? [box.left, box.top, box.width, box.height] : null;
}})()"""

# How wide the window's title is drawn; the same text in the browser's fallback for a face it lacks (where Qt's
# frame, which asks for "Lucida Grande", left the title without the page's style sheet); and, for two sans-serif
# faces that the page's style sheet names, whether the machine has the face (the text as wide with a serif and
# with a monospace face behind it) and how wide it is. A face named by the style sheet is loaded when first
# drawn: the widths are taken once the fonts the page asked for are in.
TITLE_WIDTHS = f"""(async () => {{
    await document.fonts.ready;
    const title = {SHADOW}.querySelector('.title-bar .window-name');
    const width = element => {{
        const range = document.createRange();
        range.selectNodeContents(element);
        return range.getBoundingClientRect().width;
    }};
    const drawn = face => {{
        const probe = document.createElement('span');
        const style = getComputedStyle(title);
        probe.style.cssText = `position: absolute; font-size: ${{style.fontSize}}; white-space: ${{style.whiteSpace}}`;
        probe.style.fontFamily = face;
        probe.textContent = title.textContent;
        document.body.append(probe);
        const result = width(probe);
        probe.remove();
        return result;
    }};
    const sans = ['Liberation Sans', 'DejaVu Sans'].map(face =>
        [face, drawn(`"${{face}}", serif`) === drawn(`"${{face}}", monospace`), drawn(`"${{face}}"`)]);
    return [width(title), drawn('"No such face here"'), sans];
}})()"""
IN_SANS = "(([title, fallback, sans]) => sans.some(([face, present, width]) => present && Math.abs(title - width) < 0.5))"

# The page's own clock once Qt's title bar and canvas for the window are there, else 0.
WINDOW_SHOWN = f"""(() => {SHADOW}?.querySelector('.title-bar') && {SHADOW}.querySelector('.qt-window canvas')
    ? performance.now() : 0)()"""
# The same, to the frame, for a driver that can run a script before the page's own (DevTools): it records in
# window.tavrinShownAt when the window is first there.
WATCH_FOR_WINDOW = f"""
(function watch() {{
    const bars = [...({SHADOW}?.querySelectorAll('.title-bar') ?? [])];
    if (bars.length && {SHADOW}.querySelector('.qt-window canvas')) window.tavrinShownAt = performance.now();
    else requestAnimationFrame(watch);
}})();
"""
# Resolves once the browser has drawn two more frames: by then the page has handled the input sent before and
# drawn what it changed.
TWO_FRAMES = "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))"

# The live regions of the page, and what each holds: where Qt writes what a screen reader is to speak.
LIVE = f"""[...({SHADOW}?.querySelectorAll('[aria-live]') ?? []), ...document.querySelectorAll('[aria-live]')]
    .map(region => [region.getAttribute('aria-live'), region.textContent])"""
# Where the browser has ariaNotify, each call the page makes of it is recorded, its priority and message, in the
# order made: it must make none, as a screen reader older than the browser may not hear it. The wrapper looks
# the browser's own up at each call.
RECORD_NOTIFY = """(() => {
    const own = Document.prototype.ariaNotify;
    if (typeof own !== 'function' || window.tavrinNotified) return;
    window.tavrinNotified = [];
    Document.prototype.ariaNotify = function (message, options) {
        window.tavrinNotified.push([options?.priority ?? 'normal', String(message)]);
        return own.call(this, message, options);
    };
})()"""
NOTIFIED = "window.tavrinNotified ?? null"
# What a screen reader is told after Coder, as the desktop says it.
SPOKEN = {"Hello": "Letter sum 52, Encoded word URYYB, Encoded letter sum 91", "abc1": "Letter sum Erreur",
          "1261 x Z": "The results were emptied", "2341 x A": "Letter sum 2341, Encoded word 2341 characters"}
HELLO = ["52", "URYYB", "91"]

# The element that has the browser's focus, through the shadow trees it sits in (for use inside a script).
FOCUSED_ELEMENT = """(() => {
    let element = document.activeElement;
    while (element?.shadowRoot?.activeElement) element = element.shadowRoot.activeElement;
    return element;
})()"""
# Its id (its tag where it has none).
FOCUSED = f"(element => element ? element.id || element.tagName : null)({FOCUSED_ELEMENT})"

# Every cache of the page's origin, with the URLs it holds.
KEPT = """(async () => Object.fromEntries(await Promise.all((await caches.keys()).map(async name =>
    [name, (await (await caches.open(name)).keys()).map(request => request.url)]))))()"""
# The page in the worker's hands: its worker active, and the page served by it.
WORKER_READY = """navigator.serviceWorker.ready.then(registration => registration.active?.state === 'activated'
    && navigator.serviceWorker.controller !== null)"""
# The page's own words, in each of its languages.
PAGE_TEXTS = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "page_texts.json"),
                            encoding="utf-8"))


def arguments(doc):
    """A test's arguments, as the usage line that begins its docstring DOC names them ("usage: NAME A B SITE"):
    one for each word after the test's name, SITE as its real path. Prints the usage line and exits where there
    are not as many."""
    usage = doc.strip().splitlines()[0]
    words = usage.split()[2:]
    given = sys.argv[1:]
    if len(given) != len(words):
        sys.exit(usage)
    return [os.path.realpath(value) if word == "SITE" else value for word, value in zip(words, given)]


def same_as(values):
    """A JavaScript test that v, an array, holds exactly these values."""
    return f"JSON.stringify(v) === {json.dumps(json.dumps(values, separators=(',', ':')))}"


def precached(site):
    """The files the page's service worker keeps, as its build listed them."""
    with open(os.path.join(site, "service-worker.js")) as worker:
        line = next(line for line in worker if line.startswith("const FILES = "))
    return json.loads(line.removeprefix("const FILES = ").rstrip().rstrip(";"))


def own_urls(site, folder_url):
    """The URLs of the files the worker is to keep, for the page at FOLDER_URL (its folder's, with a slash)."""
    return sorted(folder_url + name for name in precached(site))


def kept_files(driver, site, folder_url):
    """The files the worker is to keep (own_urls()), what the caches hold once one holds as many (or after 30
    s), and whether one cache holds exactly those files and there is no other."""
    own = own_urls(site, folder_url)
    kept = kept_once_filled(driver, len(own)) or driver.evaluate(KEPT)
    return own, kept, [sorted(urls) for urls in kept.values()] == [own]


def kept_once_filled(driver, count, timeout=30):
    """What the page's caches hold once one of them holds COUNT files; None when none does within TIMEOUT
    seconds (the worker takes the page's files after the window is up)."""
    return driver.wait_for(f"{KEPT}.then(kept => Object.values(kept).some(urls => urls.length === {count}) "
                           "&& kept)", timeout=timeout)


def until(measure, enough, timeout=5, interval=0.05):
    """Measures until ENOUGH holds for the value, or for TIMEOUT seconds; returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = measure()
        if enough(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)


class Checks:
    """Prints each check as it is made and keeps the failures."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok      " if condition else "FAILED  ") + what, flush=True)
        if not condition:
            self.failures.append(what)
        return condition

    @contextlib.contextmanager
    def step(self, name):
        """One step of a test, by name: printed as it starts, and named where an exception breaks it off (the
        exception goes on, with the step's name as a note)."""
        print(f"step    {name}", flush=True)
        try:
            yield
        except Exception as error:
            print(f"BROKE   {name}: {type(error).__name__}: {error}", flush=True)
            error.add_note(f"in the step: {name}")
            raise

    def steps(self, steps):
        """Each (name, step) in turn, step() run as the step of that name."""
        for name, step in steps:
            with self.step(name):
                step()

    def summary(self):
        print(f"{len(self.failures)} check(s) failed" if self.failures else "all checks passed")
        return 1 if self.failures else 0


class Handler(http.server.SimpleHTTPRequestHandler):
    """A server that sends every file as it is, as python3 -m http.server does, and logs each response
    (Origin.requests(); a server's own log is its `requests`); while `released` is clear, it holds back the
    program's bytes, so that a test can read the page as it loads. Tests that serve otherwise derive from it."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}
    released = threading.Event()
    released.set()

    def do_GET(self):
        if self.path.split("?")[0].endswith((".wasm", ".wasm.gz")):
            Handler.released.wait(60)
        super().do_GET()

    def log_request(self, code="-", size="-"):
        # The request's method and path, the host it named (a page asks for another origin by name), its
        # referrer and Accept-Encoding, and the response's status: the fields web_servers reads from the
        # other servers' logs, and more.
        self.server.requests.append({
            "method": self.command, "path": self.path, "host": self.headers.get("Host", ""),
            "referer": self.headers.get("Referer", ""), "status": int(getattr(code, "value", code)),
            "accept_encoding": self.headers.get("Accept-Encoding"), "content_encoding": None})

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


@contextlib.contextmanager
def program_held():
    """The program's bytes held back by the server until the block ends."""
    Handler.released.clear()
    try:
        yield
    finally:
        Handler.released.set()


class Origin(str):
    """A server's origin, and what it logged."""

    def __new__(cls, origin, log=None):
        self = super().__new__(cls, origin)
        self.log = log
        return self

    def requests(self):
        """The responses so far: dicts of status, path, accept_encoding and content_encoding (None when absent);
        this module's server adds method, host and referer."""
        return self.log() if callable(self.log) else []


def serve(folder, port=0, handler=Handler):
    """FOLDER served on 127.0.0.1 (PORT, or a free one) by HANDLER, in a thread, until the server is shut down;
    its log of requests is its `requests`."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=folder))
    server.requests = []
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


@contextlib.contextmanager
def serving(folder, handler=Handler):
    """FOLDER served from 127.0.0.1 by HANDLER until the block ends; gives its origin (Origin)."""
    server = serve(folder, handler=handler)
    try:
        yield Origin(f"http://127.0.0.1:{server.server_address[1]}", lambda: list(server.requests))
    finally:
        server.shutdown()
        server.server_close()


def place(site, top, copy=False):
    """SITE put in FOLDER of TOP, a link to it or (COPY) a copy of it that a test may change; gives the page's
    folder there."""
    page = os.path.join(top, FOLDER)
    os.makedirs(os.path.dirname(page), exist_ok=True)
    if copy:
        shutil.copytree(site, page)
    else:
        os.symlink(site, page)
    return page


@contextlib.contextmanager
def served(site, handler=Handler):
    """SITE served from 127.0.0.1 in FOLDER, alone there, so that a request for anything beside it shows;
    gives the server's origin (Origin)."""
    with tempfile.TemporaryDirectory(prefix="tavrin-web-") as top:
        place(site, top)
        with serving(top, handler) as origin:
            yield origin


def is_ink(colour):
    return max(colour) < 100


def text_columns(picture, background):
    """The columns inside a control's frame (those that show its background in most rows), and those of them
    that hold text."""
    rows = [y for y in range(picture.height) if any(picture.pixel(x, y) == background for x in range(picture.width))]
    inside = [x for x in range(picture.width) if sum(picture.pixel(x, y) == background for y in rows) > len(rows) // 2]
    return inside, [x for x in inside if any(is_ink(picture.pixel(x, y)) for y in rows)]


def text_width(picture, background):
    ink = text_columns(picture, background)[1]
    return ink[-1] - ink[0] + 1 if ink else 0


def caption_fits(picture, background, slack):
    """Whether a control's text leaves SLACK columns of its background free: a caption too wide for its control
    is clipped at the frame and fills the room from edge to edge. Returns the answer and the columns."""
    inside, ink = text_columns(picture, background)
    if not ink:
        return False, "no text"
    room = inside[-1] - inside[0] + 1
    return room - text_width(picture, background) >= slack, f"text {ink[0]}-{ink[-1]} in {inside[0]}-{inside[-1]}"


def highlighted(picture):
    """How many pixels of the picture show the selection's highlight colour."""
    return sum(picture.pixel(x, y) == HIGHLIGHT for y in range(picture.height) for x in range(picture.width))


def turn_mirror_on(driver):
    # Qt mirrors the widgets into the DOM once a screen reader asks for it, with its hidden button; any call of
    # ariaNotify is recorded from before the first announcement.
    driver.evaluate(RECORD_NOTIFY)
    driver.evaluate(f"{SHADOW}.querySelector('button.hidden-visually-read-by-screen-reader').click()")


class Page:
    """The window in a page, over a driver of engines.py: the controls by their rectangles."""

    def __init__(self, driver):
        self.driver = driver
        self.origin = None  # the client area's top left corner, in page coordinates

    def type(self, text):
        self.driver.type_text(text)

    def press(self, name, control=False):
        self.driver.press(name, control)

    def click(self, control):
        self.driver.click(self.origin[0] + control[0] + control[2] / 2, self.origin[1] + control[1] + control[3] / 2)

    def replace_word(self, text):
        """Selects all of Text1 and types the text over it, then waits until the mirror has it."""
        self.click(TEXT1)
        self.press("a", control=True)
        self.type(text)
        return self.driver.wait_for(f"{WORD} === {text!r}")

    def code(self, text):
        """Types the text over Text1's, and clicks Coder."""
        self.replace_word(text)
        self.click(COMMAND1)

    def results(self, expected, timeout=10):
        """Waits for the three result fields to read as expected; returns what they last read."""
        got = self.driver.wait_for(f"(v => {same_as(expected)} && v)({FIELD_VALUES})", timeout)
        return got or self.driver.evaluate(FIELD_VALUES)

    def picture(self, control):
        return self.driver.screenshot(self.origin[0] + control[0], self.origin[1] + control[1], control[2], control[3])

    def settled_width(self, control, timeout=3):
        """How wide the control's text is drawn, once two pictures a moment apart agree (a browser may show the
        field before the program has drawn all of its text)."""
        deadline = time.monotonic() + timeout
        width = text_width(self.picture(control), FIELD_COLOUR)
        while time.monotonic() < deadline:
            time.sleep(0.2)
            width, last = text_width(self.picture(control), FIELD_COLOUR), width
            if width == last and width:
                break
        return width


def window_up(driver, check, where, shown=WINDOW_SHOWN, mirror=True):
    """Waits for the window of the page the driver has open (SHOWN, a script, tells when it is up; WHERE, if
    anything, names the case in the check's message), then, unless
    MIRROR is false, turns Qt's DOM mirror of the widgets on, which results are read from; the window as a Page,
    or None when it did not show."""
    if not check(driver.wait_for(shown, timeout=60) is not None,
                 f"{where}: the window shows" if where else "the window shows"):
        return None
    page = Page(driver)
    page.origin = driver.evaluate(CLIENT_AREA)[:2]
    if mirror:
        turn_mirror_on(driver)
    return page


def window_codes_hello(driver, check, where, shown=WINDOW_SHOWN):
    """Waits for the window, then types Hello into Text1 and clicks Coder; True when the results read back."""
    page = window_up(driver, check, where, shown)
    if page is None:
        return False
    page.code("Hello")
    results = page.results(HELLO)
    return check(results == HELLO, f"{where}: Hello gives 52, URYYB, 91 (got {results})")


class LiveRegions:
    """What the page writes for a screen reader to speak, read from the page itself: its polite live regions, in
    every engine, and nothing handed to ariaNotify where the browser has it (RECORD_NOTIFY)."""

    name = "the page"

    def __init__(self, driver):
        self.driver = driver

    def regions(self):
        """Each live region's politeness and text."""
        return [tuple(region) for region in self.driver.evaluate(LIVE)]

    def notified(self):
        """What the page has handed to ariaNotify, or None where the browser has none."""
        notified = self.driver.evaluate(NOTIFIED)
        return None if notified is None else [tuple(call) for call in notified]

    def __call__(self, text, timeout=10):
        """Waits up to TIMEOUT seconds for the text to be spoken politely; whether it was, once, and through the
        live regions alone, and what was said (the polite regions' texts as they last were, and any message
        handed to ariaNotify)."""
        def heard():
            # A region's text may end in a no-break space, which no screen reader speaks: the page makes the
            # same message twice in a row differ so.
            return [(politeness, said.strip()) for politeness, said in self.regions()]

        regions = until(heard, lambda regions: ("polite", text) in regions, timeout)
        polite = [said for politeness, said in regions if politeness == "polite"]
        notified = self.notified() or []
        return polite.count(text) == 1 and not notified, \
            polite + [f"ariaNotify {priority}: {message}" for priority, message in notified]
