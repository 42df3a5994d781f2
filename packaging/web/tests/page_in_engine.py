#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_in_engine.py firefox|webkit PROGRAM SITE

The checks of the page that every browser engine can make (page_checks.py), in Firefox or WebKit (engines.py;
PROGRAM is the browser, or for webkit its WebDriver), then the page's words as it loads under a browser of
another language. Chromium's test, page_in_chromium.py, runs the same checks with those that need its
DevTools protocol (this test runs in chromium too, by hand).
"""

import sys

sys.dont_write_bytecode = True  # nothing written into the checkout
import engines  # noqa: E402
from page_checks import check_loading, check_window  # noqa: E402
from page_support import Checks, arguments, served  # noqa: E402


def main():
    engine, program, site = arguments(__doc__)
    check = Checks()
    with served(site) as origin:
        with check.step(f"the window in {engine}"):
            engines.run_in(engine, program, lambda driver: check_window(driver, check, site, origin))
        # The page's words in the first of the browser's languages that the page has, with letters beyond ASCII
        # (WebKitGTK gives a page one language).
        languages = "pl-PL" if engine == "webkit" else "ja,pl-PL"
        with check.step(f"the page as it loads under a browser in {languages}"):
            engines.run_in(engine, program, lambda driver: check_loading(driver, check, site, origin, "pl",
                                                                         f"under a browser in {languages}"),
                           language=languages)
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
