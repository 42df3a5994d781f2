#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_in_browser.py CHROMIUM SITE

The page as a user meets it, in headless Chromium: SITE served from 127.0.0.1 in a folder of its own, then
the window, typing, clicks and keys as real input events, and the results read back from the DOM mirror of
Qt's accessibility tree (which a screen reader also reads). Checks that the window shows with its title
and size; Hello, abc1, 1261 x Z and 2341 x A (the overflow report over the window, modal, dismissed with
Enter or Space, the program going on); the tab order; Enter inert; that "Coder" and "Erreur" fit their
controls; that a screen reader hears each result, through a live region of the browser's accessibility
tree, in English and under a French browser in French; that closing the window ends the program; that the
page broke no rule of its Content-Security-Policy and logged no error; and that it asked for nothing outside
its folder, set no cookie and stored nothing but, in the service worker's cache, its own files. The checks
that every engine can make run in page_in_engine.py, in Chromium, Firefox and WebKit.
"""

import functools
import http.server
import json
import os
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the checkout
from devtools import Browser  # noqa: E402
from page_in_engine import KEPT, precached  # noqa: E402

FOLDER = "tavrin"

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
# The last window's canvas: the overflow report's, while it is up.
REPORT_AREA = f"""(() => {{
    const canvases = {SHADOW}?.querySelectorAll('.qt-window canvas');
    const box = canvases?.[canvases.length - 1]?.getBoundingClientRect();
    return box ? [box.left, box.top, box.width, box.height] : null;
}})()"""
CLIENT_AREA = f"""(() => {{
    const canvas = {SHADOW}?.querySelector('.qt-window canvas');
    if (!canvas) return null;
    const box = canvas.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height];
}})()"""

# The close box, the last of the buttons in the window's title bar.
CLOSE_BOX = f"""(() => {{
    const buttons = {SHADOW}?.querySelectorAll('.title-bar .image-button');
    const box = buttons?.[buttons.length - 1]?.getBoundingClientRect();
    return box ? [box.left, box.top, box.width, box.height] : null;
}})()"""
# What the page says once the program has ended.
ENDED = "document.getElementById('status')?.textContent ?? ''"

# Every breach of the page's Content-Security-Policy, as the page itself is told of them.
WATCH_FOR_VIOLATIONS = """
window.tavrinViolations = [];
document.addEventListener('securitypolicyviolation',
    event => window.tavrinViolations.push(event.violatedDirective + ' ' + event.blockedURI + ' ' + event.sample));
"""

# What a screen reader is told after Coder, as the desktop says it.
SPOKEN = {
    "en-US": {"Hello": "Letter sum 52, Encoded word URYYB, Encoded letter sum 91", "abc1": "Letter sum Erreur",
              "1261 x Z": "The results were emptied",
              "2341 x A": "Letter sum 2341, Encoded word 2341 characters"},
    "fr-FR": {"Hello": "Somme des lettres 52, Mot codé URYYB, Somme des lettres codées 91"},
}

# Records, from the page's own clock, when Qt's title bar for the window is first there.
WATCH_FOR_WINDOW = f"""
(function watch() {{
    const bars = [...({SHADOW}?.querySelectorAll('.title-bar') ?? [])];
    if (bars.length && {SHADOW}.querySelector('.qt-window canvas')) window.tavrinShownAt = performance.now();
    else requestAnimationFrame(watch);
}})();
"""


def same_as(values):
    """A JavaScript test that v, an array, holds exactly these values."""
    return f"JSON.stringify(v) === {json.dumps(json.dumps(values, separators=(',', ':')))}"


class Page:
    def __init__(self, browser):
        self.browser = browser
        self.origin = None  # the client area's top left corner, in page coordinates

    def key(self, key, code, key_code, text=None, modifiers=0):
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code, "modifiers": modifiers}
        if text:
            down.update(text=text, unmodifiedText=text)
        up = {"type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": key_code,
              "nativeVirtualKeyCode": key_code, "modifiers": modifiers}
        return [self.browser.post("Input.dispatchKeyEvent", down), self.browser.post("Input.dispatchKeyEvent", up)]

    def type(self, text):
        sent = []
        for character in text:
            if character.isalpha():
                sent += self.key(character, "Key" + character.upper(), ord(character.upper()), character,
                                 8 if character.isupper() else 0)
            else:
                sent += self.key(character, "Digit" + character, ord(character), character)
        for message in sent:
            self.browser.reply(message)

    def press(self, name, modifiers=0):
        keys = {"Tab": ("Tab", 9, None), "Enter": ("Enter", 13, "\r"), "Space": ("Space", 32, " "),
                "Backspace": ("Backspace", 8, None), "SelectAll": ("KeyA", 65, None)}
        code, key_code, text = keys[name]
        key = {"Space": " ", "SelectAll": "a"}.get(name, name)
        for message in self.key(key, code, key_code, text, modifiers):
            self.browser.reply(message)

    def click(self, control):
        self.click_at(self.origin[0] + control[0] + control[2] / 2, self.origin[1] + control[1] + control[3] / 2)

    def click_at(self, x, y):
        for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
            self.browser.call("Input.dispatchMouseEvent",
                              {"type": kind, "x": x, "y": y, "button": "left", "buttons": buttons, "clickCount": 1})

    def replace_word(self, text):
        """Selects all of Text1 and types the text over it, then waits until the mirror has it."""
        self.click(TEXT1)
        self.press("SelectAll", modifiers=2)
        self.type(text)
        return self.browser.wait_for(f"{WORD} === {text!r}")

    def results(self, expected, timeout=10):
        """Waits for the three result fields to read as expected; returns what they last read."""
        got = self.browser.wait_for(f"(v => {same_as(expected)} && v)({FIELD_VALUES})", timeout)
        return got or self.browser.evaluate(FIELD_VALUES)

    def spoken(self, expected, timeout=10):
        """Waits for a polite live region of the accessibility tree to hold the text; returns the regions'
        texts as they last were."""
        deadline = time.monotonic() + timeout
        while True:
            regions = self.browser.live_regions()
            if ("polite", expected) in regions or time.monotonic() > deadline:
                return [text for politeness, text in regions if politeness == "polite"]
            time.sleep(0.1)

    def picture(self, control):
        return self.browser.screenshot(self.origin[0] + control[0], self.origin[1] + control[1], control[2], control[3])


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


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}
    requested = []

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        Handler.requested.append(self.path)


def open_page(browser, url):
    """Loads the page as a first visit, with its accessibility mirror on as a screen reader turns it on;
    returns when the window was up, in seconds after navigation, or None if it never was."""
    browser.attach_to_page()
    for domain in ("Page", "Runtime", "Network", "Log", "Accessibility"):
        browser.call(f"{domain}.enable")
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 800, "height": 600, "deviceScaleFactor": 1, "mobile": False})
    for script in (WATCH_FOR_WINDOW, WATCH_FOR_VIOLATIONS):
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})
    browser.call("Page.navigate", {"url": url})
    shown = browser.wait_for("window.tavrinShownAt", timeout=60)
    return shown / 1000 if shown is not None else None


def turn_mirror_on(browser):
    # Qt mirrors the widgets into the DOM once a screen reader asks for it, with its hidden button.
    browser.evaluate(f"{SHADOW}.querySelector('button.hidden-visually-read-by-screen-reader').click()")


def complaints(browser):
    """What the page logged as an error, and the breaches of its Content-Security-Policy."""
    logged = [f"console.{event['type']}: " + " ".join(str(a.get("value", a.get("description", "")))
                                                     for a in event.get("args", []))
              for event in browser.events("Runtime.consoleAPICalled") if event["type"] in ("error", "assert")]
    logged += [f"{entry['entry']['source']}: {entry['entry']['text']}" for entry in browser.events("Log.entryAdded")
               if entry["entry"]["level"] == "error"]
    logged += ["uncaught: " + event["exceptionDetails"].get("text", "") for event in browser.events("Runtime.exceptionThrown")]
    return logged, browser.evaluate("window.tavrinViolations")


def main():
    chromium, site = sys.argv[1], os.path.realpath(sys.argv[2])
    failures = []

    def check(condition, what):
        print(("ok      " if condition else "FAILED  ") + what, flush=True)
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="tavrin-web-") as served:
        # The page sits in a folder of its own, so that a request for anything beside it shows.
        os.symlink(site, os.path.join(served, FOLDER))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=served))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        origin = f"http://127.0.0.1:{server.server_address[1]}"
        url = f"{origin}/{FOLDER}/tavrin.html"
        spoken = SPOKEN["en-US"]
        browser = Browser(chromium)
        page = Page(browser)
        try:
            shown = open_page(browser, url)
            check(shown is not None, "the window shows")
            if shown is None:
                return 1
            print(f"        the window was up {shown:.2f} s after navigation began")
            titles = browser.evaluate(TITLES)
            check(titles == [" Tavrin A=1"], f"the window's title is \" Tavrin A=1\" (got {titles})")
            check(browser.evaluate("document.title") == "Tavrin A=1", "the page's title names the program")
            area = browser.evaluate(CLIENT_AREA)
            check(area[2:] == [298, 61], f"the client area is 298 x 61 (got {area[2]} x {area[3]})")
            page.origin = area[:2]

            turn_mirror_on(browser)
            # Until a field's text changes, its mirror holds the field's accessible name.
            names = ["Word", "Letter sum", "Encoded word", "Encoded letter sum"]
            mirrored = browser.wait_for(f"(v => {same_as(names)} && v)([{WORD}, ...{FIELD_VALUES}])")
            check(mirrored is not None, f"the accessibility mirror shows the four fields by name (got {mirrored})")
            empty = [not text_columns(page.picture(field), FIELD_COLOUR)[1] for field in (TEXT1, TEXT2, TEXT3, TEXT4)]
            check(all(empty), f"the four fields start empty (empty: {empty})")

            # The focus starts in Text1: after a click into the page (on the window's background, as a user's
            # first), typing goes there. Enter does nothing: a key typed after it lands, and still no results.
            page.click(FORM_BACKGROUND)
            page.type("Hello")
            check(browser.wait_for(f"{WORD} === 'Hello'") is not None, "typing at start goes into the input field")
            page.press("Enter")
            page.type("x")
            browser.wait_for(f"{WORD} === 'Hellox'")
            results = browser.evaluate(FIELD_VALUES)
            check(results == names[1:], f"Enter in the input field does not code (the results read {results})")
            page.press("Backspace")
            browser.wait_for(f"{WORD} === 'Hello'")

            # Tab order: Text1, Command1 (Space presses it), Text2, Text3, Text4, and round to Text1. A line edit
            # that takes the focus by Tab selects its text, which shows in the highlight colour.
            page.press("Tab")
            page.press("Space")
            results = page.results(["52", "URYYB", "91"])
            check(results == ["52", "URYYB", "91"],
                  f"Tab to the button and Space codes Hello: 52, URYYB, 91 (got {results})")
            heard = page.spoken(spoken["Hello"])
            check(spoken["Hello"] in heard, f"a screen reader hears \"{spoken['Hello']}\" (live regions: {heard})")
            for name, control in (("Text2", TEXT2), ("Text3", TEXT3), ("Text4", TEXT4), ("Text1", TEXT1)):
                page.press("Tab")
                time.sleep(0.3)
                pixels = highlighted(page.picture(control))
                check(pixels > 20,
                      f"the next Tab takes the focus to {name}, its text selected ({pixels} highlighted pixels)")
            # Centred, "Coder" leaves 3 columns on a desktop; Qt's default size for a page cuts it to ":ode", 2.
            fits, where = caption_fits(page.picture(COMMAND1), BUTTON_COLOUR, 3)
            check(fits, f"\"Coder\" fits its button ({where})")

            page.replace_word("abc1")
            page.click(COMMAND1)
            results = page.results(["Erreur", "", ""])
            check(results == ["Erreur", "", ""], f"a click on Coder with abc1 gives Erreur (got {results})")
            heard = page.spoken(spoken["abc1"])
            check(spoken["abc1"] in heard, f"a screen reader hears \"{spoken['abc1']}\" (live regions: {heard})")
            # The same word in the wide Text1, in the same font, shows how wide it is drawn whole.
            whole = text_width(page.picture(TEXT2), FIELD_COLOUR)
            page.replace_word("Erreur")
            drawn_whole = text_width(page.picture(TEXT1), FIELD_COLOUR)
            room = len(text_columns(page.picture(TEXT2), FIELD_COLOUR)[0]) - 2 * LINE_EDIT_MARGIN
            # A pixel either way is where the word falls between pixels.
            check(abs(whole - drawn_whole) <= 1 and drawn_whole <= room,
                  f"\"Erreur\" fits its field ({whole} of {drawn_whole} pixels shown, room for {room})")

            # The overflow: the report shows as a second window over the first, which takes no input while it is
            # up; the results are spoken once it is closed. OK has the focus: Enter or Space closes the report,
            # and the focus is back on Coder, whose Space brings the report up again.
            page.replace_word("Z" * 1261)
            page.click(COMMAND1)
            titles = browser.wait_for(f"(t => t.length === 2 && t)({TITLES})")
            check(titles is not None, "1261 x Z brings up the overflow report")
            report = browser.evaluate(f"{SHADOW}.textContent.includes('32767')")
            check(report, "the report names the limit, 32767")
            # Its text drawn, not only mirrored: the Qt of the page has no rich text parser, and the message, a
            # line and a half of plain text, is the most of the box's ink (the OK's caption is a fraction).
            ink = sum(is_ink(pixel) for pixel in browser.screenshot(*browser.evaluate(REPORT_AREA)).pixels())
            check(ink > 400, f"the report's message is drawn ({ink} pixels of ink)")
            page.click(TEXT1)
            page.type("x")
            time.sleep(0.3)
            word = browser.evaluate(WORD)
            check(word == "Z" * 1261, f"while the report is up, the window takes no typing ({len(word)} letters)")
            heard = page.spoken(spoken["1261 x Z"], timeout=0.5)
            check(spoken["1261 x Z"] not in heard, f"nothing is spoken while the report is up (live regions: {heard})")
            page.press("Enter")
            check(browser.wait_for(f"{TITLES}.length === 1") is not None, "Enter on the report closes it")
            heard = page.spoken(spoken["1261 x Z"])
            check(spoken["1261 x Z"] in heard,
                  f"after the report, a screen reader hears \"{spoken['1261 x Z']}\" (live regions: {heard})")
            page.press("Space")
            check(browser.wait_for(f"{TITLES}.length === 2") is not None,
                  "after the report, the focus is back on Coder: Space brings the report up again")
            page.press("Space")
            check(browser.wait_for(f"{TITLES}.length === 1") is not None, "Space on the report closes it")

            # An overflow in the checksum: the command has ended when the report is up, the fields keeping what
            # was written before the overflow, and the results are spoken once it is closed.
            page.replace_word("A" * 2341)
            page.click(COMMAND1)
            check(browser.wait_for(f"{TITLES}.length === 2") is not None, "2341 x A brings up the overflow report")
            results = browser.evaluate(FIELD_VALUES)
            check(results == ["2341", "N" * 2341, ""],
                  f"with the report up, the fields hold what was written before the overflow "
                  f"(got {[value[:12] + '...' if value and len(value) > 12 else value for value in results]})")
            page.press("Enter")
            check(browser.wait_for(f"{TITLES}.length === 1") is not None, "Enter closes that report too")
            heard = page.spoken(spoken["2341 x A"])
            check(spoken["2341 x A"] in heard,
                  f"after the report, a screen reader hears \"{spoken['2341 x A']}\" (live regions: {heard})")

            page.replace_word("Hello")
            page.click(COMMAND1)
            results = page.results(["52", "URYYB", "91"])
            check(results == ["52", "URYYB", "91"],
                  f"after the report, Hello still gives 52, URYYB, 91 (got {results})")

            # Closing the window ends the program, as on a desktop, and the page says so.
            close_box = browser.evaluate(CLOSE_BOX)
            page.click_at(close_box[0] + close_box[2] / 2, close_box[1] + close_box[3] / 2)
            ended = browser.wait_for(f"(t => t.includes('has ended') && t)({ENDED})")
            titles = browser.evaluate(TITLES)
            check(ended is not None and titles == [], f"a click on the close box ends the program (the page reads "
                                                      f"{browser.evaluate(ENDED)!r}, windows {titles}, box {close_box})")

            logged, violations = complaints(browser)
            check(not violations, f"the page breaks no rule of its Content-Security-Policy (got {violations})")
            check(not logged, f"the page logs no error (got {logged})")

            # Offline and private: nothing asked for outside the page's folder, nothing kept.
            urls = [event["request"]["url"] for event in browser.events("Network.requestWillBeSent")]
            outside = [url for url in urls if not url.startswith(f"{origin}/{FOLDER}/") and not url.startswith("data:")]
            check(not outside and urls,
                  f"the page asks for nothing outside its folder ({len(urls)} requests, outside: {outside})")
            served_outside = [path for path in Handler.requested if not path.startswith(f"/{FOLDER}/")]
            check(not served_outside, f"the server was asked for nothing outside the folder (got {served_outside})")
            stored = browser.evaluate("""(async () => [document.cookie, localStorage.length, sessionStorage.length,
                (await indexedDB.databases()).length])()""")
            check(stored == ["", 0, 0, 0], f"no cookie and nothing stored (cookie, local, session, IndexedDB: {stored})")
            # The service worker's cache holds the page's own files and nothing else (page_in_engine.py).
            kept = browser.evaluate(KEPT)
            own = [f"{origin}/{FOLDER}/{name}" for name in precached(site)]
            check(all(url in own for urls in kept.values() for url in urls) and len(kept) <= 1,
                  f"the caches hold only the page's own files ({', '.join(f'{len(urls)} in {name!r}' for name, urls in kept.items()) or 'none'})")
        finally:
            browser.close()

        # Under a French browser the program speaks French.
        browser = Browser(chromium, language="fr-FR")
        page = Page(browser)
        try:
            shown = open_page(browser, url)
            check(shown is not None, "under a French browser, the window shows")
            if shown is not None:
                page.origin = browser.evaluate(CLIENT_AREA)[:2]
                turn_mirror_on(browser)
                page.replace_word("Hello")
                page.click(COMMAND1)
                page.results(["52", "URYYB", "91"])
                expected = SPOKEN["fr-FR"]["Hello"]
                heard = page.spoken(expected)
                check(expected in heard, f"under a French browser, a screen reader hears \"{expected}\" "
                                         f"(languages {browser.evaluate('navigator.languages')}, live regions: {heard})")
                logged, violations = complaints(browser)
                check(not logged and not violations, f"and the page logs no error (got {logged + violations})")
        finally:
            browser.close()
            server.shutdown()

    print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
