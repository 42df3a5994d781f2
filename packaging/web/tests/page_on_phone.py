#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_on_phone.py CHROMIUM SITE

The page on a phone, in Chromium's device emulation: a screen of 360 x 740 CSS pixels, touch, and device
pixel ratios 1, 2 and 3. At each ratio: the whole window in view, with nothing to scroll sideways; the
window drawn at the device's resolution (the canvas's backing store ratio times its CSS size) and as sharp
(a stretch of edges, with no text on it, in no colour that the same stretch at ratio 1 does not have: a
picture scaled up would blend its edges). At ratio 3, a tap in Text1 puts the keyboard focus in the text
input that a phone's on-screen keyboard opens for, what the keyboard sends lands in Text1, and a tap on
Coder codes it.
"""

import sys

sys.dont_write_bytecode = True  # nothing written into the checkout
from devtools import Browser  # noqa: E402
from page_support import (CLIENT_AREA, COMMAND1, FIELD_VALUES, FOCUSED_ELEMENT, FOLDER, HELLO, SHADOW, TEXT1,  # noqa: E402
                          WINDOW_SHOWN, WORD, Checks, arguments, same_as, served, turn_mirror_on)

PHONE = (360, 740)
# A stretch of the window with no text: the top left of Text2's frame in the window's background.
EDGES = (230, 0, 14, 12)
# How far, in each channel, a colour may lie from one of ratio 1's and still be the same colour.
SAME = 6
IN_VIEW = f"""(() => {{
    const frame = {SHADOW}.querySelector('.qt-window').getBoundingClientRect();
    return [frame.left, frame.right, frame.top, frame.bottom, innerWidth, innerHeight,
            document.scrollingElement.scrollWidth];
}})()"""
BACKING_STORE = f"""(() => {{
    const canvas = {SHADOW}.querySelector('.qt-window canvas');
    const box = canvas.getBoundingClientRect();
    return [canvas.width, canvas.height, box.width, box.height];
}})()"""
# The element with the keyboard focus: its tag, type, whether it is read-only and whether it is in the page.
FOCUSED = (f"(element => element && [element.tagName, element.type ?? null, element.readOnly ?? null, "
           f"element.isConnected])({FOCUSED_ELEMENT})")


def colours(picture):
    return {picture.pixel(x, y) for y in range(picture.height) for x in range(picture.width)}


def strange(picture, palette):
    """The pixels of the picture in none of the palette's colours."""
    return sum(all(max(abs(a - b) for a, b in zip(colour, known)) > SAME for known in palette)
               for y in range(picture.height) for x in range(picture.width) for colour in [picture.pixel(x, y)])


def tap(browser, x, y):
    browser.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def phone(chromium, url, ratio):
    """A Chromium with a phone's screen at that device pixel ratio, and touch, navigating to URL."""
    browser = Browser(chromium, *PHONE)
    try:
        browser.attach_to_page()
        for domain in ("Page", "Runtime"):
            browser.call(f"{domain}.enable")
        browser.call("Emulation.setDeviceMetricsOverride", {"width": PHONE[0], "height": PHONE[1],
                                                            "deviceScaleFactor": ratio, "mobile": True})
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        browser.call("Page.navigate", {"url": url})
    except BaseException:
        browser.close()
        raise
    return browser


def in_view_and_sharp(browser, check, ratio, palette):
    """The window in view, at the device's resolution, and as sharp as at ratio 1 (PALETTE, the colours of its
    edges there, or None at ratio 1); gives the palette."""
    left, right, top, bottom, width, height, scroll_width = browser.evaluate(IN_VIEW)
    check(width == PHONE[0] and left >= 0 and right <= width and top >= 0 and bottom <= height
          and scroll_width <= width,
          f"ratio {ratio}: the whole window is in view ({left:.0f}-{right:.0f} x {top:.0f}-{bottom:.0f} "
          f"in {width} x {height}), nothing to scroll sideways (page {scroll_width} wide)")
    store = browser.evaluate(BACKING_STORE)
    check(store[:2] == [round(ratio * store[2]), round(ratio * store[3])],
          f"ratio {ratio}: the canvas holds {store[0]} x {store[1]} pixels for {store[2]} x {store[3]} "
          f"CSS pixels")
    area = browser.evaluate(CLIENT_AREA)
    shot = browser.screenshot(area[0] + EDGES[0], area[1] + EDGES[1], EDGES[2], EDGES[3])
    if palette is None:
        return colours(shot)
    odd = strange(shot, palette)
    check(shot.width == ratio * EDGES[2] and odd == 0,
          f"ratio {ratio}: the edges are as sharp as at ratio 1 ({odd} of {shot.width * shot.height}"
          f" pixels in a colour that ratio 1 does not show there)")
    return palette


def taps_and_keyboard(browser, check):
    """A tap in Text1 gives the focus to a text input, what the on-screen keyboard sends lands in Text1, and a
    tap on Coder codes it."""
    area = browser.evaluate(CLIENT_AREA)

    def centre(control):
        return area[0] + control[0] + control[2] / 2, area[1] + control[1] + control[3] / 2

    turn_mirror_on(browser)
    browser.evaluate("document.activeElement?.blur()")
    tap(browser, *centre(TEXT1))
    focused = browser.wait_for(f"(f => f?.[0] === 'INPUT' && f)({FOCUSED})", timeout=5)
    check(focused and focused[1:3] == ["text", False],
          f"a tap in Text1 gives the keyboard focus to a text input (got {focused or browser.evaluate(FOCUSED)})")
    # What an on-screen keyboard sends: text inserted into the focused input.
    browser.call("Input.insertText", {"text": "Hello"})
    check(browser.wait_for(f"{WORD} === 'Hello'", timeout=5) is not None,
          f"what the keyboard sends lands in Text1 (got {browser.evaluate(WORD)!r})")
    tap(browser, *centre(COMMAND1))
    results = browser.wait_for(f"(v => {same_as(HELLO)} && v)({FIELD_VALUES})") or browser.evaluate(FIELD_VALUES)
    check(results == HELLO, f"a tap on Coder codes Hello: 52, URYYB, 91 (got {results})")


def main():
    chromium, site = arguments(__doc__)
    check = Checks()
    with served(site) as origin:
        url = f"{origin}/{FOLDER}/tavrin.html"
        palette = None
        for ratio in (1, 2, 3):
            browser = phone(chromium, url, ratio)
            try:
                if not check(browser.wait_for(WINDOW_SHOWN, timeout=60), f"ratio {ratio}: the window shows"):
                    continue
                with check.step(f"ratio {ratio}: the window in view, sharp"):
                    palette = in_view_and_sharp(browser, check, ratio, palette)
                if ratio == 3:
                    with check.step(f"ratio {ratio}: taps and the on-screen keyboard"):
                        taps_and_keyboard(browser, check)
            finally:
                browser.close()
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
