# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the page that every browser engine can make, over a driver of engines.py, and what the
page's other tests share: where the controls are, their colours, the JavaScript that reads the window, the
pixel helpers and the server.

check_window() runs the page as a user meets it: SITE served from 127.0.0.1 in a sub-folder of its own, then
the window, typing, clicks and keys as the engine's own input events, and the results read back from the DOM
mirror of Qt's accessibility tree (which a screen reader also reads). It checks that the window shows with its
title, in a sans-serif face, and its size; Hello, abc1, 1261 x Z and 2341 x A (the overflow report over the
window, drawn, modal, dismissed with Enter or Space, the program going on), each result spoken once (written
into one of the window's polite live regions, in every engine, and never handed to the browser's ariaNotify,
which not every screen reader hears), and nothing while the report is up; the browser's focus on the focused control's element of the mirror; the tab
order; Enter inert; that "Coder" and "Erreur" fit their controls; and that the page asked for nothing outside
its folder, set no cookie and stored nothing but, in the service worker's cache, its own files.
"""

import contextlib
import functools
import http.server
import json
import os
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


def same_as(values):
    """A JavaScript test that v, an array, holds exactly these values."""
    return f"JSON.stringify(v) === {json.dumps(json.dumps(values, separators=(',', ':')))}"


def precached(site):
    """The files the page's service worker keeps, as its build listed them."""
    with open(os.path.join(site, "service-worker.js")) as worker:
        line = next(line for line in worker if line.startswith("const FILES = "))
    return json.loads(line.removeprefix("const FILES = ").rstrip().rstrip(";"))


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

    def summary(self):
        print(f"{len(self.failures)} check(s) failed" if self.failures else "all checks passed")
        return 1 if self.failures else 0


class Handler(http.server.SimpleHTTPRequestHandler):
    """A server that sends every file as it is, as python3 -m http.server does; while `released` is clear, it
    holds back the program's bytes, so that a test can read the page as it loads."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}
    requested = []
    released = threading.Event()
    released.set()

    def do_GET(self):
        if self.path.split("?")[0].endswith((".wasm", ".wasm.gz")):
            Handler.released.wait(60)
        super().do_GET()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        Handler.requested.append(self.path)


@contextlib.contextmanager
def program_held():
    """The program's bytes held back by the server until the block ends."""
    Handler.released.clear()
    try:
        yield
    finally:
        Handler.released.set()


def serve(folder, port=0):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


@contextlib.contextmanager
def served(site):
    """SITE served from 127.0.0.1 in FOLDER, alone there, so that a request for anything beside it shows;
    gives the server's origin."""
    with tempfile.TemporaryDirectory(prefix="tavrin-web-") as top:
        os.makedirs(os.path.dirname(os.path.join(top, FOLDER)))
        os.symlink(site, os.path.join(top, FOLDER))
        server = serve(top)
        try:
            yield f"http://127.0.0.1:{server.server_address[1]}"
        finally:
            server.shutdown()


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


def window_codes_hello(browser, check, where):
    """Waits for the window, then types Hello into Text1 and clicks Coder; True when the results read back."""
    if not check(browser.wait_for(WINDOW_SHOWN, timeout=60) is not None, f"{where}: the window shows"):
        return False
    page = Page(browser)
    page.origin = browser.evaluate(CLIENT_AREA)[:2]
    # The DOM mirror of the widgets, which the results are read from, comes on with the screen reader button.
    turn_mirror_on(browser)
    page.replace_word("Hello")
    page.click(COMMAND1)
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


# The page as it loads: its language, its words, the loading bar (the name it is known by, its value and its
# end) and the links below the window.
LOADING = """(() => {
    const bar = document.getElementById('progress');
    const named = bar && document.getElementById(bar.getAttribute('aria-labelledby'));
    return {lang: document.documentElement.lang, heading: document.querySelector('h1')?.textContent,
            summary: document.getElementById('summary')?.textContent,
            bar: bar && [named?.textContent, named?.getAttribute('aria-hidden'), bar.value, bar.max],
            links: [...document.querySelectorAll('footer a')].map(link => [link.textContent, link.getAttribute('href')])};
})()"""
# The page's own words, in each of its languages.
PAGE_TEXTS = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "page_texts.json"),
                            encoding="utf-8"))


def check_loading(driver, check, site, origin, language, under):
    """The page in LANGUAGE as it loads, the program held back by the server: its words, the loading bar
    (drawn, named by its text alone, at 0 of the program's bytes) and the links to the licences and source,
    which the folder holds; then the bar gone with the window up."""
    words = PAGE_TEXTS[language]
    with program_held():
        driver.open(f"{origin}/{FOLDER}/tavrin.html")
        # Once the loading script has run: the HTML has the page's words in English before that.
        page = driver.wait_for("self.tavrinLanguage && document.getElementById('progress') && (" + LOADING + ")",
                               timeout=30)
        if not check(page is not None, f"{under}, the page shows its loading bar"):
            return
        check(page["lang"] == language, f"{under}, the page's language is {language} (got {page['lang']})")
        check([page["heading"], page["summary"]] == ["Tavrin A=1", words["summary"]],
              f"{under}, the heading and the sentence above the window (got {[page['heading'], page['summary']]})")
        program = os.path.getsize(os.path.join(site, "tavrin.wasm"))
        check(page["bar"] == [words["loading"], "true", 0, program],
              f"{under}, the bar is named \"{words['loading']}\" by its text, which is not read twice, at 0 of "
              f"{program} bytes (got {page['bar']})")
        tarball = next(name for name in os.listdir(os.path.join(site, "source")) if name.endswith(".tar.gz"))
        expected = [[words["licences"], "LICENSES/README.txt"], [words["source"], f"source/{tarball}"]]
        check(page["links"] == expected, f"{under}, the links to the licences and the source (got {page['links']})")
        box = driver.evaluate("(b => [b.left, b.top, b.width, b.height])"
                              "(document.getElementById('progress').getBoundingClientRect())")
        ink = len(set(driver.screenshot(*box).pixels()))
        check(ink > 1, f"{under}, the bar is drawn ({ink} colours in its {box[2]:.0f} x {box[3]:.0f} pixels)")
    shown = driver.wait_for(WINDOW_SHOWN, timeout=60)
    gone = driver.evaluate("document.getElementById('progress') === null")
    check(shown is not None and gone, f"{under}, once the program is in, the window shows and the bar is gone")


def check_window(driver, check, site, origin, ears=(), shown_at=WINDOW_SHOWN):
    """The checks every engine can make, on the page served at ORIGIN (served()); EARS are more listeners
    like LiveRegions, each asked whatever the page speaks. Returns whether the window showed."""
    ears = [LiveRegions(driver), *ears]
    page = Page(driver)

    def heard(case, when):
        for ear in ears:
            said, regions = ear(SPOKEN[case])
            check(said, f"{when}, {ear.name} says \"{SPOKEN[case]}\" once (heard: {regions})")

    check_loading(driver, check, site, origin, "en", "at the start")
    shown = driver.wait_for(shown_at, timeout=60)
    if not check(shown is not None, "the window shows"):
        return False
    titles = driver.evaluate(TITLES)
    check(titles == [" Tavrin A=1"], f"the window's title is \" Tavrin A=1\" (got {titles})")
    check(driver.evaluate("document.title") == "Tavrin A=1", "the page's title names the program")
    # A face the style sheet names may be drawn only once it is loaded.
    waited = time.monotonic()
    driver.wait_for(f"{TITLE_WIDTHS}.then({IN_SANS})", timeout=5)
    title, fallback, sans = driver.evaluate(TITLE_WIDTHS)
    faces = [face for face, present, width in sans if present and abs(title - width) < 0.5]
    print(f"        the title's face was in {time.monotonic() - waited:.2f} s after the window")
    check(bool(faces), f"the title is drawn in a sans-serif face ({title:.1f} pixels wide: "
          + (f"{faces[0]}" if faces else "; ".join(f"{face} {width:.1f}" + ("" if present else " (missing)")
                                                  for face, present, width in sans)) + ")")
    # Chromium's and Firefox's own fallback face is a serif one; WebKitGTK's is the system's sans-serif.
    print(f"        {driver.engine}'s fallback face is {'the same' if abs(title - fallback) < 0.5 else 'another'}"
          f" ({fallback:.1f} pixels)")
    area = driver.evaluate(CLIENT_AREA)
    check(area[2:] == [298, 61], f"the client area is 298 x 61 (got {area[2]} x {area[3]})")
    page.origin = area[:2]

    turn_mirror_on(driver)
    # Until a field's text changes, its mirror holds the field's accessible name.
    names = ["Word", "Letter sum", "Encoded word", "Encoded letter sum"]
    mirrored = driver.wait_for(f"(v => {same_as(names)} && v)([{WORD}, ...{FIELD_VALUES}])")
    if driver.engine == "webkit" and mirrored is None:
        # WebKitGTK, with this page: the mirror is there once the window has had input, not before.
        print(f"        webkit: no accessibility mirror before the first input (got {driver.evaluate(WORD)!r})")
    else:
        check(mirrored is not None, f"the accessibility mirror shows the four fields by name (got {mirrored})")
    empty = [not text_columns(page.picture(field), FIELD_COLOUR)[1] for field in (TEXT1, TEXT2, TEXT3, TEXT4)]
    check(all(empty), f"the four fields start empty (empty: {empty})")

    # The focus starts in Text1: after a click into the page (on the window's background, as a user's first),
    # typing goes there. Enter does nothing: a key typed after it lands, and still no results, neither in the
    # mirror (where it had the names) nor drawn once the window shows that key.
    page.click(FORM_BACKGROUND)
    page.type("Hello")
    check(driver.wait_for(f"{WORD} === 'Hello'") is not None, "typing at start goes into the input field")
    hello = page.settled_width(TEXT1)
    page.press("Enter")
    page.type("x")
    driver.wait_for(f"{WORD} === 'Hellox'")
    if mirrored is not None:
        results = driver.evaluate(FIELD_VALUES)
        check(results == names[1:], f"Enter in the input field does not code (the results read {results})")
    until(lambda: text_width(page.picture(TEXT1), FIELD_COLOUR), lambda width: width > hello)
    drawn = [bool(text_columns(page.picture(field), FIELD_COLOUR)[1]) for field in (TEXT2, TEXT3, TEXT4)]
    check(not any(drawn), f"Enter in the input field draws no result (text in the result fields: {drawn})")
    page.press("Backspace")
    driver.wait_for(f"{WORD} === 'Hello'")

    # Tab order: Text1, Command1 (Space presses it), Text2, Text3, Text4, and round to Text1. A line edit that
    # takes the focus by Tab selects its text, which shows in the highlight colour.
    page.press("Tab")
    page.press("Space")
    results = page.results(HELLO)
    check(results == HELLO, f"Tab to the button and Space codes Hello: 52, URYYB, 91 (got {results})")
    heard("Hello", "then")
    for name, control in (("Text2", TEXT2), ("Text3", TEXT3), ("Text4", TEXT4), ("Text1", TEXT1)):
        page.press("Tab")
        pixels = until(lambda: highlighted(page.picture(control)), lambda pixels: pixels > 20)
        check(pixels > 20, f"the next Tab takes the focus to {name}, its text selected ({pixels} highlighted pixels)")
    # Centred, "Coder" leaves 3 columns on a desktop; Qt's default size for a page cuts it to ":ode", 2.
    fits, where = caption_fits(page.picture(COMMAND1), BUTTON_COLOUR, 3)
    check(fits, f"\"Coder\" fits its button ({where})")

    page.replace_word("abc1")
    # A screen reader is where the browser's focus is: with the mirror on, that is the element of the window's
    # focused control, also once a line edit has asked for the input panel (Ctrl+A does), not Qt's own
    # unnamed input.
    focused = driver.evaluate(FOCUSED)
    check(focused == "QApplication.Form1.Text1",
          f"with the mirror on, the browser's focus is on the word field's element after a click, Ctrl+A and "
          f"typing (got {focused})")
    page.click(COMMAND1)
    results = page.results(["Erreur", "", ""])
    check(results == ["Erreur", "", ""], f"a click on Coder with abc1 gives Erreur (got {results})")
    heard("abc1", "then")
    # The same word in the wide Text1, in the same font, shows how wide it is drawn whole.
    whole = page.settled_width(TEXT2)
    page.replace_word("Erreur")
    drawn_whole = page.settled_width(TEXT1)
    room = len(text_columns(page.picture(TEXT2), FIELD_COLOUR)[0]) - 2 * LINE_EDIT_MARGIN
    # A pixel either way is where the word falls between pixels.
    check(abs(whole - drawn_whole) <= 1 and drawn_whole <= room,
          f"\"Erreur\" fits its field ({whole} of {drawn_whole} pixels shown, room for {room})")

    # The overflow: the report shows as a second window over the first, which takes no input while it is up;
    # the results are spoken once it is closed. OK has the focus: Enter or Space closes the report, and the
    # focus is back on Coder, whose Space brings the report up again.
    page.replace_word("Z" * 1261)
    page.click(COMMAND1)
    titles = driver.wait_for(f"(t => t.length === 2 && t)({TITLES})")
    check(titles is not None, "1261 x Z brings up the overflow report")
    check(driver.evaluate(f"{SHADOW}.textContent.includes('32767')"), "the report names the limit, 32767")
    # Its text drawn, not only mirrored: the Qt of the page has no rich text parser, and the message, a line
    # and a half of plain text, is the most of the box's ink (the OK's caption is a fraction).
    report = driver.evaluate(REPORT_AREA)
    ink = until(lambda: sum(is_ink(pixel) for pixel in driver.screenshot(*report).pixels()), lambda ink: ink > 400)
    check(ink > 400, f"the report's message is drawn ({ink} pixels of ink)")
    # A key typed at the window while the report is up: once the page has drawn what it did, nothing is spoken
    # yet, and once Enter, typed after it, has closed the report, the key is seen not to have reached Text1.
    page.click(TEXT1)
    page.type("x")
    driver.evaluate(TWO_FRAMES)
    for ear in ears:
        said, regions = ear(SPOKEN["1261 x Z"], timeout=0)
        check(not said, f"nothing is spoken while the report is up ({ear.name}: {regions})")
    page.press("Enter")
    check(driver.wait_for(f"{TITLES}.length === 1") is not None, "Enter on the report closes it")
    word = driver.evaluate(WORD)
    check(word == "Z" * 1261, f"while the report is up, the window takes no typing ({len(word or '')} letters)")
    heard("1261 x Z", "after the report")
    page.press("Space")
    check(driver.wait_for(f"{TITLES}.length === 2") is not None,
          "after the report, the focus is back on Coder: Space brings the report up again")
    page.press("Space")
    check(driver.wait_for(f"{TITLES}.length === 1") is not None, "Space on the report closes it")

    # An overflow in the checksum: the command has ended when the report is up, the fields keeping what was
    # written before the overflow, and the results are spoken once it is closed.
    page.replace_word("A" * 2341)
    page.click(COMMAND1)
    check(driver.wait_for(f"{TITLES}.length === 2") is not None, "2341 x A brings up the overflow report")
    results = driver.evaluate(FIELD_VALUES)
    check(results == ["2341", "N" * 2341, ""],
          f"with the report up, the fields hold what was written before the overflow "
          f"(got {[value[:12] + '...' if value and len(value) > 12 else value for value in results]})")
    page.press("Enter")
    check(driver.wait_for(f"{TITLES}.length === 1") is not None, "Enter closes that report too")
    heard("2341 x A", "after the report")

    page.replace_word("Hello")
    page.click(COMMAND1)
    results = page.results(HELLO)
    check(results == HELLO, f"after the report, Hello still gives 52, URYYB, 91 (got {results})")

    # Offline and private: nothing asked for outside the page's folder, nothing kept.
    urls = driver.requests()
    outside = [url for url in urls if not url.startswith(f"{origin}/{FOLDER}/") and not url.startswith("data:")]
    check(not outside and urls, f"the page asks for nothing outside its folder ({len(urls)} requests, outside: {outside})")
    served_outside = [path for path in Handler.requested if not path.startswith(f"/{FOLDER}/")]
    check(not served_outside, f"the server was asked for nothing outside the folder (got {served_outside})")
    stored = driver.evaluate("""(async () => [document.cookie, localStorage.length, sessionStorage.length,
        (await indexedDB.databases()).length])()""")
    check(stored == ["", 0, 0, 0], f"no cookie and nothing stored (cookie, local, session, IndexedDB: {stored})")
    # The service worker's cache holds the page's own files and nothing else; it may still be filling.
    kept = driver.evaluate(KEPT)
    own = [f"{origin}/{FOLDER}/{name}" for name in precached(site)]
    check(all(url in own for urls in kept.values() for url in urls) and len(kept) <= 1,
          f"the caches hold only the page's own files "
          f"({', '.join(f'{len(urls)} in {name!r}' for name, urls in kept.items()) or 'none'})")
    return True
