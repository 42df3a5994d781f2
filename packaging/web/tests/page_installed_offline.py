#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: page_installed_offline.py CHROMIUM SITE ZIP CMAKE PAGE_SOURCE

The page installed and offline, in headless Chromium, whose DevTools protocol can cut the network and ask
what keeps a page from being installed: a copy of SITE served from a sub-folder of 127.0.0.1 shows no
installability error; after one visit, with the network cut, a reload brings the window up and Hello
codes. Then new releases, each a rebuild with one file changed (the copy's service worker written again by
PAGE_SOURCE's service_worker.cmake, run by CMAKE, as the build does): one found while the page is open and
something has been typed leaves the page as it is and offers the reload, which brings the new release; one
found while nothing has been typed reloads the page at once, as does one found at the next visit; and the
old release's cache is gone. On an http origin other than localhost, where a browser has no service workers, the page
still works online. And ZIP, unpacked into a folder of another name, works from there.
"""

import os
import subprocess
import sys
import tempfile
import zipfile

sys.dont_write_bytecode = True  # nothing written into the checkout
import engines  # noqa: E402
from page_support import (FOLDER, KEPT, WORKER_READY, Checks, arguments, kept_files, place, serve,  # noqa: E402
                          window_codes_hello)

# The release marker each rebuild adds to the page, and the test that the page is that release.
NEW_RELEASE = '<meta name="tavrin-test-release" content="{}">'
IS_RELEASE = "document.querySelector('meta[name=tavrin-test-release][content=\"{}\"]') !== null"
# The browser looks for a new worker, as it does by itself at times while a page is open.
LOOK_FOR_UPDATE = "navigator.serviceWorker.getRegistration().then(registration => registration.update()).then(() => true)"
NOTICE = "document.getElementById('update')?.textContent"
# The network as it is, or cut (DevTools' network emulation).
NETWORK = {"latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}


def reload(driver):
    """Reloads the page, and waits until the old document is gone."""
    driver.evaluate("window.tavrinBeforeReload = true")
    driver.browser.call("Page.reload", {"ignoreCache": False})
    driver.wait_for("window.tavrinBeforeReload === undefined", timeout=30)


def new_release(copy, cmake, page_source, number):
    """Rebuilds the copy as release NUMBER: its page marked, its worker written again as the build writes it."""
    with open(os.path.join(copy, "tavrin.html")) as page_file:
        html = page_file.read()
    with open(os.path.join(copy, "tavrin.html"), "w") as page_file:
        page_file.write(html.replace("<head>", "<head>\n    " + NEW_RELEASE.format(number), 1))
    subprocess.run([cmake, f"-DSITE={copy}", f"-DTEMPLATE={page_source}/service-worker.js.in", "-P",
                    f"{page_source}/service_worker.cmake"], check=True)


class Installed:
    """The page's copy (in FOLDER of SERVED) behind a server, and a Chromium that has it open; each method one
    step of the test, in order."""

    def __init__(self, chromium, check, served, copy, cmake, page_source):
        self.check, self.served, self.copy, self.cmake, self.page_source = check, served, copy, cmake, page_source
        self.server = serve(served)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.driver = engines.start("chromium", chromium)
        self.release = ""  # the first release's cache

    def first_visit(self):
        driver, check, devtools = self.driver, self.check, self.driver.browser
        driver.open(f"{self.origin}/{FOLDER}/tavrin.html")
        window_codes_hello(driver, check, "first visit")
        errors = devtools.call("Page.getInstallabilityErrors")["installabilityErrors"]
        check(errors == [], f"Chromium finds nothing that keeps the page from being installed (got {errors})")
        manifest = devtools.call("Page.getAppManifest")
        check(manifest.get("errors") == [] and manifest.get("url") == f"{self.origin}/{FOLDER}/manifest.json",
              f"the manifest, beside the page, parses without error ({manifest.get('errors')})")

    def worker_keeps_the_page(self):
        driver, check = self.driver, self.check
        check(driver.wait_for(WORKER_READY, timeout=30) is not None, "the service worker runs and serves the page")
        own, kept, only_own = kept_files(driver, self.copy, f"{self.origin}/{FOLDER}/")
        check(only_own,
              f"one cache holds the page's {len(own)} files, and only them (got "
              f"{ {name: [url.rsplit('/', 1)[1] for url in urls] for name, urls in kept.items()} })")
        self.release = next(iter(kept), "")

    def offline_reload(self):
        # Offline: DevTools cuts the page's network, and the server is gone too (a browser looks for a new
        # worker at each visit, from outside the page).
        devtools = self.driver.browser
        port = self.server.server_address[1]
        self.server.shutdown()
        self.server.server_close()
        devtools.call("Network.emulateNetworkConditions", {"offline": True, **NETWORK})
        reload(self.driver)
        window_codes_hello(self.driver, self.check, "offline reload")
        devtools.call("Network.emulateNetworkConditions", {"offline": False, **NETWORK})
        self.server = serve(self.served, port)

    def new_release(self, number):
        new_release(self.copy, self.cmake, self.page_source, number)

    def release_after_typing(self):
        # A new release while the page is open, Hello typed into it: the page stays, with what was typed,
        # and offers the reload.
        driver, check = self.driver, self.check
        self.new_release(2)
        driver.evaluate("window.tavrinBeforeUpdate = true")
        driver.evaluate(LOOK_FOR_UPDATE)
        notice = driver.wait_for(NOTICE, timeout=30)
        check(notice == "A new release of Tavrin A=1 is ready. Reload",
              f"a new release found after typing is offered in a notice (got {notice!r})")
        stayed = driver.evaluate(f"window.tavrinBeforeUpdate === true && !({IS_RELEASE.format(2)})")
        check(stayed, "and the page, with what was typed, stays as it was")
        driver.evaluate("document.querySelector('#update button')?.click()")
        check(driver.wait_for(IS_RELEASE.format(2), timeout=30) is not None, "the notice's Reload brings it")

    def release_before_typing(self):
        # A new release while the page is open and nothing has been typed: the page reloads at once.
        driver, check = self.driver, self.check
        check(driver.wait_for(WORKER_READY, timeout=30) is not None and driver.evaluate(NOTICE) is None,
              "the new release's page runs, without a notice")
        self.new_release(3)
        driver.evaluate("window.tavrinBeforeUpdate = true")
        driver.evaluate(LOOK_FOR_UPDATE)
        check(driver.wait_for(f"window.tavrinBeforeUpdate === undefined && {IS_RELEASE.format(3)}", timeout=30)
              is not None, "a new release found before anything was typed reloads the page itself")

    def release_at_next_visit(self):
        driver, check = self.driver, self.check
        self.new_release(4)
        reload(driver)
        check(driver.wait_for(IS_RELEASE.format(4), timeout=30) is not None,
              "after a rebuild, a reload serves the new page")
        window_codes_hello(driver, check, "new release")
        caches = driver.wait_for(f"{KEPT}.then(kept => Object.keys(kept).length === 1 && !({self.release!r} in kept) "
                                 "&& kept)", timeout=30) or driver.evaluate(KEPT)
        check(len(caches) == 1 and self.release not in caches,
              f"the new release's cache replaced the old one (got {list(caches)})")


def without_worker(chromium, check, port):
    """No service worker: a name for 127.0.0.1 other than localhost makes an origin that is not secure."""
    insecure = f"http://tavrin.test:{port}/{FOLDER}/tavrin.html"
    driver = engines.start("chromium", chromium, arguments=["--host-resolver-rules=MAP tavrin.test 127.0.0.1"])
    try:
        driver.open(insecure)
        window_codes_hello(driver, check, "http origin other than localhost")
        without = driver.evaluate("[window.isSecureContext, 'serviceWorker' in navigator]")
        check(without == [False, False], f"there, the browser has no service worker (secure, worker: {without})")
    finally:
        driver.close()


def zip_elsewhere(chromium, check, zip_path, elsewhere):
    """The zip, unpacked into a folder of another name, served from another sub-folder."""
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(os.path.join(elsewhere, "apps", "unpacked here"))
    (top,) = os.listdir(os.path.join(elsewhere, "apps", "unpacked here"))
    server = serve(elsewhere)
    prefix = f"/apps/unpacked%20here/{top}/"
    driver = engines.start("chromium", chromium)
    try:
        driver.open(f"http://127.0.0.1:{server.server_address[1]}{prefix}tavrin.html")
        window_codes_hello(driver, check, "the zip unpacked elsewhere")
        driver.wait_for(WORKER_READY, timeout=30)
        outside = [request["path"] for request in server.requests if not request["path"].startswith(prefix)]
        check(server.requests and not outside,
              f"from there, the page asks for nothing outside its folder (outside: {outside})")
    finally:
        driver.close()
        server.shutdown()


def main():
    chromium, site, zip_path, cmake, page_source = arguments(__doc__)
    check = Checks()
    with tempfile.TemporaryDirectory(prefix="tavrin-offline-") as scratch:
        served = os.path.join(scratch, "served")
        copy = place(site, served, copy=True)
        with check.step("the browser started"):
            installed = Installed(chromium, check, served, copy, cmake, page_source)
        try:
            check.steps([("the first visit: installable", installed.first_visit),
                         ("the worker keeps the page", installed.worker_keeps_the_page),
                         ("offline, a reload", installed.offline_reload),
                         ("a new release found after typing", installed.release_after_typing),
                         ("a new release found before typing", installed.release_before_typing),
                         ("a new release found at the next visit", installed.release_at_next_visit)])
        finally:
            installed.driver.close()
        with check.step("on an http origin other than localhost"):
            without_worker(chromium, check, installed.server.server_address[1])
        installed.server.shutdown()
        with check.step("the zip unpacked elsewhere"):
            zip_elsewhere(chromium, check, zip_path, os.path.join(scratch, "elsewhere"))
    return check.summary()


if __name__ == "__main__":
    sys.exit(main())
