#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_in_chromium.py CHROMIUM SITE

The page in headless Chromium: the checks every engine makes (page_checks.py), with those that only
Chromium's DevTools protocol can make: closing the window ends the program; the page broke no rule of its
Content-Security-Policy and logged no error; and under a French browser a screen reader hears the results in
French, through the page's live regions although the browser has ariaNotify: in the polite live regions of the
browser's own accessibility tree, not only of the page. Under browsers of other languages, the first of them
that the program has, as LANGUAGES has it, with the overflow report drawn in it.
"""

import sys

sys.dont_write_bytecode = True  # nothing written into the checkout
import engines  # noqa: E402
from page_checks import check_loading, check_window  # noqa: E402
from page_support import (FOLDER, REPORT_AREA, SHADOW, TITLES, WATCH_FOR_WINDOW, Checks, LiveRegions, arguments,  # noqa: E402
                          is_ink, served, until, window_codes_hello, window_up)

# The window is up: WATCH_FOR_WINDOW, run before the page's own scripts, has seen it.
SHOWN = "window.tavrinShownAt"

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
FRENCH_HELLO = "Somme des lettres 52, Mot codé URYYB, Somme des lettres codées 91"
# The browser's languages, the first of them the program and the page have, what a screen reader hears after
# Hello in it, and the
# overflow report's sentence and its icon's name in it (or None). Polish takes letters of Latin Extended-A.
LANGUAGES = [
    ("ja,pl-PL", "pl", "Suma liter 52, Zakodowane słowo URYYB, Suma zakodowanych liter 91",
     ("Długość lub suma liter przekroczyła 32767, więc wyniki kończą się w tym miejscu; program działa dalej.",
      "Błąd")),
    ("sv-SE,pt-PT,pt-BR", "pt", "Soma das letras 52, Palavra codificada URYYB, Soma das letras codificadas 91", None),
]


class AccessibilityTree(LiveRegions):
    """What a screen reader hears: the live regions of the browser's accessibility tree."""

    name = "the browser's accessibility tree"

    def regions(self):
        return self.driver.browser.live_regions()

    def notified(self):
        return None


def start(chromium, language="en-US"):
    """Chromium with its console, its error log and its accessibility tree read, and the page's window and
    breaches of its policy watched from the page's start."""
    driver = engines.start("chromium", chromium, language=language)
    for domain in ("Log", "Accessibility"):
        driver.browser.call(f"{domain}.enable")
    for script in (WATCH_FOR_WINDOW, WATCH_FOR_VIOLATIONS):
        driver.browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})
    return driver


def uncaught(details):
    """An uncaught exception as DevTools gives it: its text is often no more than "Uncaught", so the thrown
    value and where it was thrown go with it."""
    thrown = details.get("exception", {})
    value = thrown.get("description", thrown.get("value", thrown.get("className", "")))
    place = f"{details.get('url', '')}:{details.get('lineNumber', 0) + 1}:{details.get('columnNumber', 0) + 1}"
    return f"uncaught: {details.get('text', '')} {value} at {place}"


def complaints(driver):
    """What the page logged as an error, and the breaches of its Content-Security-Policy."""
    devtools = driver.browser
    logged = [f"console.{event['type']}: " + " ".join(str(a.get("value", a.get("description", "")))
                                                     for a in event.get("args", []))
              for event in devtools.events("Runtime.consoleAPICalled") if event["type"] in ("error", "assert")]
    logged += [f"{entry['entry']['source']}: {entry['entry']['text']}" for entry in devtools.events("Log.entryAdded")
               if entry["entry"]["level"] == "error"]
    logged += [uncaught(event["exceptionDetails"]) for event in devtools.events("Runtime.exceptionThrown")]
    return logged, driver.evaluate("window.tavrinViolations")


def logs_nothing(driver, check, lead):
    """The page logged no error and broke no rule of its policy; LEAD begins the check's message."""
    logged, violations = complaints(driver)
    check(not logged and not violations, f"{lead} the page logs no error (got {logged + violations})")


def in_english(chromium, check, site, origin):
    """The checks every engine makes; then closing the window ends the program; the page broke no rule of its
    policy and logged no error."""
    driver = start(chromium)
    try:
        if check_window(driver, check, site, origin, (), SHOWN):
            with check.step("the close box ends the program"):
                # Closing the window ends the program, as on a desktop, and the page says so.
                close_box = driver.evaluate(CLOSE_BOX)
                driver.click(close_box[0] + close_box[2] / 2, close_box[1] + close_box[3] / 2)
                ended = driver.wait_for(f"(t => t.includes('has ended') && t)({ENDED})")
                titles = driver.evaluate(TITLES)
                check(ended is not None and titles == [],
                      f"a click on the close box ends the program (the page reads {driver.evaluate(ENDED)!r}, "
                      f"windows {titles}, box {close_box})")
        with check.step("no breach of the policy, no error logged"):
            logged, violations = complaints(driver)
            check(not violations, f"the page breaks no rule of its Content-Security-Policy (got {violations})")
            check(not logged, f"the page logs no error (got {logged})")
    finally:
        driver.close()


def in_french(chromium, check, origin):
    """Under a French browser the program speaks French, through its live regions, in the browser's
    accessibility tree as well as in the page."""
    under = "under a French browser"
    driver = start(chromium, language="fr-FR")
    try:
        driver.open(f"{origin}/{FOLDER}/tavrin.html")
        if not window_codes_hello(driver, check, under, SHOWN):
            return
        check(driver.evaluate("typeof document.ariaNotify") == "function",
              "in a browser that has ariaNotify, which the page must leave alone")
        for ear in (LiveRegions(driver), AccessibilityTree(driver)):
            said, regions = ear(FRENCH_HELLO)
            check(said, f"{under}, {ear.name} says \"{FRENCH_HELLO}\" (languages "
                        f"{driver.evaluate('navigator.languages')}, polite regions: {regions})")
        logs_nothing(driver, check, "and")
    finally:
        driver.close()


def report_in(driver, check, page, under, sentence, icon):
    """The overflow report in the browser's language: its sentence beside its icon's name, drawn."""
    page.code("Z" * 1261)
    check(driver.wait_for(f"{TITLES}.length === 2") is not None, f"{under}, 1261 x Z brings up the report")
    mirrored = driver.evaluate(f"{SHADOW}.textContent")
    check(sentence in mirrored and icon in mirrored,
          f"{under}, the report says \"{sentence}\" beside its icon, \"{icon}\"")
    # Drawn, not only mirrored; that its letters are in the faces of the first paint too, before the whole
    # faces come, web_first_paint_fonts_cover_catalogues checks.
    area = driver.evaluate(REPORT_AREA)
    ink = until(lambda: sum(is_ink(pixel) for pixel in driver.screenshot(*area).pixels()), lambda ink: ink > 400)
    check(ink > 400, f"{under}, the report's message is drawn ({ink} pixels of ink)")
    page.press("Enter")
    check(driver.wait_for(f"{TITLES}.length === 1") is not None, f"{under}, Enter closes the report")


def in_language(chromium, check, site, origin, languages, language, hello, report):
    """Under a browser of LANGUAGES: the page as it loads in LANGUAGE, the program's first of them, which it
    speaks Hello's results in, and its overflow report in (REPORT, where given)."""
    under = f"under a browser in {languages}"
    driver = start(chromium, language=languages)
    try:
        check_loading(driver, check, site, origin, language, under)
        page = window_up(driver, check, under, SHOWN)
        if page is None:
            return
        page.code("Hello")
        said, heard = LiveRegions(driver)(hello)
        check(said, f"{under}, the page says \"{hello}\" once (languages "
                    f"{driver.evaluate('navigator.languages')}, heard: {heard})")
        if report:
            report_in(driver, check, page, under, *report)
        logs_nothing(driver, check, f"{under},")
    finally:
        driver.close()


def main():
    chromium, site = arguments(__doc__)
    check = Checks()
    with served(site) as origin:
        with check.step("in English"):
            in_english(chromium, check, site, origin)
        with check.step("under a French browser"):
            in_french(chromium, check, origin)
        for languages, *expected in LANGUAGES:
            with check.step(f"under a browser in {languages}"):
                in_language(chromium, check, site, origin, languages, *expected)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
