# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the page that every browser engine can make, over a driver of engines.py (what they read the
page with is page_support.py's): check_loading(), the page as it loads, and check_window(), in named steps.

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


import os
import time

from page_support import (BUTTON_COLOUR, CLIENT_AREA, COMMAND1, FIELD_COLOUR, FIELD_VALUES, FOCUSED, FOLDER,
                          FORM_BACKGROUND, HELLO, KEPT, LINE_EDIT_MARGIN, PAGE_TEXTS, REPORT_AREA, SHADOW, SPOKEN,
                          TEXT1, TEXT2, TEXT3, TEXT4, TITLE_WIDTHS, TITLES, TWO_FRAMES, IN_SANS, WINDOW_SHOWN, WORD,
                          LiveRegions, Page, caption_fits, highlighted, is_ink, precached, program_held, same_as,
                          text_columns, text_width, turn_mirror_on, until)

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



class WindowChecks:
    """check_window()'s steps, in order, on one page: each a method, sharing the page and what was seen."""

    def __init__(self, driver, check, site, origin, ears):
        self.driver, self.check, self.site, self.origin = driver, check, site, origin
        self.ears = [LiveRegions(driver), *ears]
        self.page = Page(driver)
        self.names = None  # the fields' names in the mirror, while the mirror shows them

    def heard(self, case, when):
        for ear in self.ears:
            said, regions = ear(SPOKEN[case])
            self.check(said, f"{when}, {ear.name} says \"{SPOKEN[case]}\" once (heard: {regions})")

    def window_shows(self, shown_at):
        """The window, its title in a sans-serif face and its client area's size; whether it showed."""
        driver, check = self.driver, self.check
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
        self.page.origin = area[:2]
        return True

    def mirror_on(self):
        """The mirror turned on shows the four fields by name (WebKitGTK's only after the first input), and the
        fields are drawn empty."""
        driver = self.driver
        turn_mirror_on(driver)
        # Until a field's text changes, its mirror holds the field's accessible name.
        names = ["Word", "Letter sum", "Encoded word", "Encoded letter sum"]
        mirrored = driver.wait_for(f"(v => {same_as(names)} && v)([{WORD}, ...{FIELD_VALUES}])")
        if driver.engine == "webkit" and mirrored is None:
            # WebKitGTK, with this page: the mirror is there once the window has had input, not before.
            print(f"        webkit: no accessibility mirror before the first input (got {driver.evaluate(WORD)!r})")
        else:
            self.check(mirrored is not None, f"the accessibility mirror shows the four fields by name (got {mirrored})")
        self.names = names if mirrored is not None else None
        empty = [not text_columns(self.page.picture(field), FIELD_COLOUR)[1] for field in (TEXT1, TEXT2, TEXT3, TEXT4)]
        self.check(all(empty), f"the four fields start empty (empty: {empty})")

    def typing_and_enter(self):
        # The focus starts in Text1: after a click into the page (on the window's background, as a user's
        # first), typing goes there. Enter does nothing: a key typed after it lands, and still no results,
        # neither in the mirror (where it had the names) nor drawn once the window shows that key.
        driver, check, page = self.driver, self.check, self.page
        page.click(FORM_BACKGROUND)
        page.type("Hello")
        check(driver.wait_for(f"{WORD} === 'Hello'") is not None, "typing at start goes into the input field")
        hello = page.settled_width(TEXT1)
        page.press("Enter")
        page.type("x")
        driver.wait_for(f"{WORD} === 'Hellox'")
        if self.names is not None:
            results = driver.evaluate(FIELD_VALUES)
            check(results == self.names[1:], f"Enter in the input field does not code (the results read {results})")
        until(lambda: text_width(page.picture(TEXT1), FIELD_COLOUR), lambda width: width > hello)
        drawn = [bool(text_columns(page.picture(field), FIELD_COLOUR)[1]) for field in (TEXT2, TEXT3, TEXT4)]
        check(not any(drawn), f"Enter in the input field draws no result (text in the result fields: {drawn})")
        page.press("Backspace")
        driver.wait_for(f"{WORD} === 'Hello'")

    def tab_order(self):
        # Tab order: Text1, Command1 (Space presses it), Text2, Text3, Text4, and round to Text1. A line edit
        # that takes the focus by Tab selects its text, which shows in the highlight colour.
        check, page = self.check, self.page
        page.press("Tab")
        page.press("Space")
        results = page.results(HELLO)
        check(results == HELLO, f"Tab to the button and Space codes Hello: 52, URYYB, 91 (got {results})")
        self.heard("Hello", "then")
        for name, control in (("Text2", TEXT2), ("Text3", TEXT3), ("Text4", TEXT4), ("Text1", TEXT1)):
            page.press("Tab")
            pixels = until(lambda: highlighted(page.picture(control)), lambda pixels: pixels > 20)
            check(pixels > 20, f"the next Tab takes the focus to {name}, its text selected ({pixels} highlighted pixels)")
        # Centred, "Coder" leaves 3 columns on a desktop; Qt's default size for a page cuts it to ":ode", 2.
        fits, where = caption_fits(page.picture(COMMAND1), BUTTON_COLOUR, 3)
        check(fits, f"\"Coder\" fits its button ({where})")

    def erreur(self):
        driver, check, page = self.driver, self.check, self.page
        page.replace_word("abc1")
        # A screen reader is where the browser's focus is: with the mirror on, that is the element of the
        # window's focused control, also once a line edit has asked for the input panel (Ctrl+A does), not Qt's
        # own unnamed input.
        focused = driver.evaluate(FOCUSED)
        check(focused == "QApplication.Form1.Text1",
              f"with the mirror on, the browser's focus is on the word field's element after a click, Ctrl+A and "
              f"typing (got {focused})")
        page.click(COMMAND1)
        results = page.results(["Erreur", "", ""])
        check(results == ["Erreur", "", ""], f"a click on Coder with abc1 gives Erreur (got {results})")
        self.heard("abc1", "then")
        # The same word in the wide Text1, in the same font, shows how wide it is drawn whole.
        whole = page.settled_width(TEXT2)
        page.replace_word("Erreur")
        drawn_whole = page.settled_width(TEXT1)
        room = len(text_columns(page.picture(TEXT2), FIELD_COLOUR)[0]) - 2 * LINE_EDIT_MARGIN
        # A pixel either way is where the word falls between pixels.
        check(abs(whole - drawn_whole) <= 1 and drawn_whole <= room,
              f"\"Erreur\" fits its field ({whole} of {drawn_whole} pixels shown, room for {room})")

    def overflow_report(self):
        # The overflow: the report shows as a second window over the first, which takes no input while it is
        # up; the results are spoken once it is closed. OK has the focus: Enter or Space closes the report,
        # and the focus is back on Coder, whose Space brings the report up again.
        driver, check, page = self.driver, self.check, self.page
        page.code("Z" * 1261)
        titles = driver.wait_for(f"(t => t.length === 2 && t)({TITLES})")
        check(titles is not None, "1261 x Z brings up the overflow report")
        check(driver.evaluate(f"{SHADOW}.textContent.includes('32767')"), "the report names the limit, 32767")
        # Its text drawn, not only mirrored: the Qt of the page has no rich text parser, and the message, a
        # line and a half of plain text, is the most of the box's ink (the OK's caption is a fraction).
        report = driver.evaluate(REPORT_AREA)
        ink = until(lambda: sum(is_ink(pixel) for pixel in driver.screenshot(*report).pixels()), lambda ink: ink > 400)
        check(ink > 400, f"the report's message is drawn ({ink} pixels of ink)")
        # A key typed at the window while the report is up: once the page has drawn what it did, nothing is
        # spoken yet, and once Enter, typed after it, has closed the report, the key is seen not to have
        # reached Text1.
        page.click(TEXT1)
        page.type("x")
        driver.evaluate(TWO_FRAMES)
        for ear in self.ears:
            said, regions = ear(SPOKEN["1261 x Z"], timeout=0)
            check(not said, f"nothing is spoken while the report is up ({ear.name}: {regions})")
        page.press("Enter")
        check(driver.wait_for(f"{TITLES}.length === 1") is not None, "Enter on the report closes it")
        word = driver.evaluate(WORD)
        check(word == "Z" * 1261, f"while the report is up, the window takes no typing ({len(word or '')} letters)")
        self.heard("1261 x Z", "after the report")
        page.press("Space")
        check(driver.wait_for(f"{TITLES}.length === 2") is not None,
              "after the report, the focus is back on Coder: Space brings the report up again")
        page.press("Space")
        check(driver.wait_for(f"{TITLES}.length === 1") is not None, "Space on the report closes it")

    def checksum_overflow(self):
        # An overflow in the checksum: the command has ended when the report is up, the fields keeping what
        # was written before the overflow, and the results are spoken once it is closed.
        driver, check, page = self.driver, self.check, self.page
        page.code("A" * 2341)
        check(driver.wait_for(f"{TITLES}.length === 2") is not None, "2341 x A brings up the overflow report")
        results = driver.evaluate(FIELD_VALUES)
        check(results == ["2341", "N" * 2341, ""],
              f"with the report up, the fields hold what was written before the overflow "
              f"(got {[value[:12] + '...' if value and len(value) > 12 else value for value in results]})")
        page.press("Enter")
        check(driver.wait_for(f"{TITLES}.length === 1") is not None, "Enter closes that report too")
        self.heard("2341 x A", "after the report")

        page.code("Hello")
        results = page.results(HELLO)
        check(results == HELLO, f"after the report, Hello still gives 52, URYYB, 91 (got {results})")

    def nothing_outside_nothing_kept(self):
        # Offline and private: nothing asked for outside the page's folder, nothing kept.
        driver, check, origin = self.driver, self.check, self.origin
        urls = driver.requests()
        outside = [url for url in urls if not url.startswith(f"{origin}/{FOLDER}/") and not url.startswith("data:")]
        check(not outside and urls,
              f"the page asks for nothing outside its folder ({len(urls)} requests, outside: {outside})")
        served_outside = [request["path"] for request in origin.requests()
                          if not request["path"].startswith(f"/{FOLDER}/")]
        check(not served_outside, f"the server was asked for nothing outside the folder (got {served_outside})")
        stored = driver.evaluate("""(async () => [document.cookie, localStorage.length, sessionStorage.length,
            (await indexedDB.databases()).length])()""")
        check(stored == ["", 0, 0, 0], f"no cookie and nothing stored (cookie, local, session, IndexedDB: {stored})")
        # The service worker's cache holds the page's own files and nothing else; it may still be filling.
        kept = driver.evaluate(KEPT)
        own = [f"{origin}/{FOLDER}/{name}" for name in precached(self.site)]
        check(all(url in own for urls in kept.values() for url in urls) and len(kept) <= 1,
              f"the caches hold only the page's own files "
              f"({', '.join(f'{len(urls)} in {name!r}' for name, urls in kept.items()) or 'none'})")


def check_window(driver, check, site, origin, ears=(), shown_at=WINDOW_SHOWN):
    """The checks every engine can make, on the page served at ORIGIN (page_support.served()), in named steps;
    EARS are more listeners like LiveRegions, each asked whatever the page speaks. Returns whether the window
    showed."""
    steps = WindowChecks(driver, check, site, origin, ears)
    with check.step("the page as it loads"):
        check_loading(driver, check, site, origin, "en", "at the start")
    with check.step("the window shows, with its title, face and size"):
        if not steps.window_shows(shown_at):
            return False
    check.steps([("the mirror on, the fields empty", steps.mirror_on),
                 ("typing goes into Text1, Enter codes nothing", steps.typing_and_enter),
                 ("Space on Coder codes Hello; the tab order", steps.tab_order),
                 ("abc1 gives Erreur, which fits its field", steps.erreur),
                 ("1261 x Z: the overflow report", steps.overflow_report),
                 ("2341 x A: the checksum's overflow, then Hello", steps.checksum_overflow),
                 ("nothing asked for outside the folder, nothing kept", steps.nothing_outside_nothing_kept)])
    return True
