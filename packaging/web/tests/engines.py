# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The three browser engines behind one small driver each, so that one test body runs in all of them.

- chromium: Debian's Chromium, headless, over the DevTools protocol on a pipe (devtools.py).
- firefox: Firefox ESR, headless, over WebDriver BiDi, its built-in remote agent on 127.0.0.1 (no
  geckodriver), through python3-websockets.
- webkit: WebKitGTK's MiniBrowser, driven by WebKitWebDriver (a W3C WebDriver on 127.0.0.1), under an Xvfb
  of the test's own.

Each driver has open(url), evaluate(expression) (awaiting a promise, the value passed back as JSON), keys
and clicks as the engine's own trusted input events, a screenshot of a rectangle of CSS pixels, the URLs
the page asked for, and close(). Each browser gets a scratch profile and home, removed when it ends.
"""

import base64
import json
import os
import queue
import re
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

from devtools import Browser, decode_png, home_environment, poll, wait_or_kill

# W3C WebDriver's code points for the keys the tests press (the WebDriver standard's key table).
W3C_KEYS = {"Tab": "\ue004", "Enter": "\ue007", "Backspace": "\ue003", "Space": " ", "Control": "\ue009"}
# The DevTools protocol's key, code and Windows key code for the same keys.
DEVTOOLS_KEYS = {"Tab": ("Tab", "Tab", 9, None), "Enter": ("Enter", "Enter", 13, "\r"),
                 "Space": (" ", "Space", 32, " "), "Backspace": ("Backspace", "Backspace", 8, None)}


def as_json(expression):
    """The expression's value, awaited, as JSON text: what every protocol passes back the same way."""
    return f"(async () => JSON.stringify((await ({expression})) ?? null))()"


def scratch_environment(scratch):
    home = os.path.join(scratch, "home")
    os.makedirs(home, exist_ok=True)
    return {**home_environment(home), "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_RUNTIME_DIR": scratch}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def stop(process):
    """Ends the process, asked first, then made to."""
    if process.poll() is None:
        process.terminate()
        wait_or_kill(process)


class BrowserFault(RuntimeError):
    """The browser's page process ended on a known fault of the browser's own, which no page has a part in."""


class Driver:
    engine = None

    def wait_for(self, expression, timeout=10, interval=0.05):
        """Evaluates the expression until it gives a true value, and returns that value (None on time-out)."""
        return poll(self.evaluate, expression, timeout, interval)

    def type_text(self, text):
        self.key_actions([(kind, character) for character in text for kind in ("keyDown", "keyUp")])

    def press(self, name, control=False):
        """A key by its name in W3C_KEYS, or a letter; with Control held if asked."""
        key = W3C_KEYS.get(name, name)
        actions = [("keyDown", key), ("keyUp", key)]
        if control:
            actions = [("keyDown", W3C_KEYS["Control"]), *actions, ("keyUp", W3C_KEYS["Control"])]
        self.key_actions(actions)

    @staticmethod
    def w3c_key_source(actions):
        return {"type": "key", "id": "keyboard", "actions": [{"type": kind, "value": key} for kind, key in actions]}

    @staticmethod
    def w3c_click(x, y):
        return {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
            {"type": "pointerDown", "button": 0},
            {"type": "pointerUp", "button": 0},
        ]}


class Chromium(Driver):
    engine = "chromium"

    def __init__(self, program, width, height, arguments=(), language="en-US"):
        self.browser = Browser(program, width, height, language, arguments)
        self.browser.attach_to_page()
        for domain in ("Page", "Runtime", "Network"):
            self.browser.call(f"{domain}.enable")
        self.browser.call("Emulation.setDeviceMetricsOverride",
                          {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def open(self, url):
        self.browser.call("Page.navigate", {"url": url})

    def evaluate(self, expression, timeout=30):
        return json.loads(self.browser.evaluate(as_json(expression), timeout))

    def key_actions(self, actions):
        sent, control = [], False
        for kind, key in actions:
            name = next((name for name, code in W3C_KEYS.items() if code == key), None)
            if name == "Control":
                control = kind == "keyDown"
                continue
            if name:
                key_name, code, key_code, text = DEVTOOLS_KEYS[name]
            else:
                key_name, code, key_code, text = key, "Key" + key.upper(), ord(key.upper()), key
                if key.isdigit():
                    code = "Digit" + key
            modifiers = (2 if control else 0) | (8 if key.isupper() else 0)
            if control:
                text = None
            event = {"type": "keyUp" if kind == "keyUp" else "keyDown" if text else "rawKeyDown", "key": key_name,
                     "code": code, "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code,
                     "modifiers": modifiers}
            if text and kind == "keyDown":
                event.update(text=text, unmodifiedText=text)
            sent.append(self.browser.post("Input.dispatchKeyEvent", event))
        for message in sent:
            self.browser.reply(message)

    def click(self, x, y):
        for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
            self.browser.call("Input.dispatchMouseEvent",
                              {"type": kind, "x": x, "y": y, "button": "left", "buttons": buttons, "clickCount": 1})

    def screenshot(self, x, y, width, height):
        return self.browser.screenshot(x, y, width, height)

    def requests(self):
        return [event["request"]["url"] for event in self.browser.events("Network.requestWillBeSent")]

    def close(self):
        self.browser.close()


class Firefox(Driver):
    """Firefox's remote agent speaks WebDriver BiDi on a WebSocket; --remote-debugging-port=0 lets it pick a
    free port, which it prints on its standard error."""

    engine = "firefox"

    def __init__(self, program, width, height, language="en-US"):
        from websockets.sync.client import connect

        self._scratch = tempfile.mkdtemp(prefix="tavrin-firefox-")
        profile = os.path.join(self._scratch, "profile")
        os.mkdir(profile)
        # The remote agent sets the prefs that keep an automated Firefox quiet; these add what a first run
        # would still ask for or show.
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in (("browser.shell.checkDefaultBrowser", False),
                                ("datareporting.policy.dataSubmissionEnabled", False),
                                ("browser.aboutwelcome.enabled", False),
                                ("intl.accept_languages", language)):
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        environment = scratch_environment(self._scratch)
        environment["MOZ_HEADLESS_WIDTH"], environment["MOZ_HEADLESS_HEIGHT"] = str(width), str(height)
        self._process = subprocess.Popen(
            [program, "--headless", "--no-remote", "--profile", profile, "--remote-debugging-port=0",
             "--remote-allow-hosts=127.0.0.1", "about:blank"],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        # Its output is read to the end, so that it never fills the pipe, and waited on until the agent's
        # address is in it, Firefox has ended, or a minute has passed with neither.
        lines = queue.Queue()

        def read():
            for line in self._process.stderr:
                lines.put(line)
            lines.put("")  # the end

        threading.Thread(target=read, daemon=True).start()
        address = None
        deadline = time.monotonic() + 60
        while not address:
            try:
                line = lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                break
            if not line:
                break
            if "WebDriver BiDi listening on " in line:
                address = line.split("listening on ", 1)[1].strip()
        if not address:
            self.close()
            raise RuntimeError("Firefox's remote agent did not start")
        self._socket = connect(address + "/session", max_size=None, open_timeout=30)
        self._next_id = 0
        self._events = []
        self.call("session.new", {"capabilities": {}})
        self.context = self.call("browsingContext.getTree", {})["contexts"][0]["context"]
        self.call("browsingContext.setViewport", {"context": self.context,
                                                  "viewport": {"width": width, "height": height}})
        self.call("session.subscribe", {"events": ["network.beforeRequestSent"]})

    def call(self, method, params, timeout=30):
        self._next_id += 1
        message_id = self._next_id
        self._socket.send(json.dumps({"id": message_id, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        while True:
            message = json.loads(self._socket.recv(timeout=max(0.0, deadline - time.monotonic())))
            if message.get("type") == "event":
                self._events.append(message)
            elif message.get("id") == message_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def open(self, url):
        self.call("browsingContext.navigate", {"context": self.context, "url": url, "wait": "interactive"}, 60)

    def evaluate(self, expression, timeout=30):
        result = self.call("script.evaluate", {"expression": as_json(expression), "target": {"context": self.context},
                                               "awaitPromise": True, "resultOwnership": "none"}, timeout)
        if result["type"] == "exception":
            raise RuntimeError(f"{expression!r} threw: {result['exceptionDetails'].get('text')}")
        return json.loads(result["result"]["value"])

    def key_actions(self, actions):
        # Firefox answers once the page has handled every key, as WebKitWebDriver does: a long word typed on a
        # loaded machine takes longer than one call's usual limit.
        self.call("input.performActions", {"context": self.context, "actions": [self.w3c_key_source(actions)]},
                  30 + len(actions) / 20)

    def click(self, x, y):
        self.call("input.performActions", {"context": self.context, "actions": [self.w3c_click(x, y)]})

    def screenshot(self, x, y, width, height):
        clip = {"type": "box", "x": x, "y": y, "width": width, "height": height}
        shot = self.call("browsingContext.captureScreenshot", {"context": self.context, "clip": clip})
        return decode_png(base64.b64decode(shot["data"]))

    def requests(self):
        return [event["params"]["request"]["url"] for event in self._events
                if event.get("method") == "network.beforeRequestSent"]

    def close(self):
        try:
            if getattr(self, "_socket", None):
                try:
                    self.call("browser.close", {}, 10)
                except Exception:  # noqa: BLE001 - the browser may go before it answers
                    pass
                self._socket.close()
            wait_or_kill(self._process)
        finally:
            shutil.rmtree(self._scratch, ignore_errors=True)


class WebKit(Driver):
    """WebKitWebDriver starts MiniBrowser in its automation mode; both run on an X display of their own. The
    classic W3C protocol has no network events: the URLs asked for are read from the page's own resource
    timing, which lists every fetch, a failed one too."""

    engine = "webkit"
    # WebKitGTK 2.54's page process now and then fails to compile one of Skia's own built-in shaders or
    # modules, taking a number in it for one too large ("integer is too large: 1", "value in layout is too
    # large: 15"), and ends, on the GPU's painting and the CPU's alike (how often: docs/web.md). Known by its
    # message, the page's loss is this fault's and no other's.
    SKIA_FAULT = re.compile(r"error: \d+: [a-z ]+ is too large: \d+")

    def __init__(self, program, width, height, language="en-US"):
        self._scratch = tempfile.mkdtemp(prefix="tavrin-webkit-")
        environment = scratch_environment(self._scratch)
        if language != "en-US":
            # WebKitGTK gives the page one language, its process's locale's, which a build machine has only
            # as C: made here from glibc's sources of the locale, for this browser alone.
            name = language.replace("-", "_") + ".UTF-8"
            locales = os.path.join(self._scratch, "locales")
            os.makedirs(locales)
            subprocess.run(["localedef", "-i", language.replace("-", "_"), "-f", "UTF-8",
                            os.path.join(locales, name)], check=True, stdout=subprocess.DEVNULL)
            environment.update(LOCPATH=locales, LC_ALL=name)
        self._display = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width + 200}x{height + 200}x24", "-nolisten", "tcp",
             "-auth", os.path.join(self._scratch, "xauthority")],
            env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        display = self._display.stdout.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        environment.update(DISPLAY=":" + display, GDK_BACKEND="x11", NO_AT_BRIDGE="1",
                           # MiniBrowser's web process sandbox (bubblewrap) needs user namespaces, which a
                           # build machine's root in a chroot does not have; the page is the project's own.
                           WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS="1",
                           # No GPU: WebKit's software paths, as on a headless server.
                           WEBKIT_DISABLE_COMPOSITING_MODE="1", LIBGL_ALWAYS_SOFTWARE="1")
        self._port = free_port()
        # What WebKitWebDriver and the browser print, told when the page's process is lost.
        self._output = os.path.join(self._scratch, "output")
        with open(self._output, "wb") as output:
            self._process = subprocess.Popen([program, f"--port={self._port}", "--host=127.0.0.1"],
                                             env=environment, stdout=output, stderr=subprocess.STDOUT)
        self._base = f"http://127.0.0.1:{self._port}"
        deadline = time.monotonic() + 30
        while True:
            try:
                self._http("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError):
                if time.monotonic() > deadline or self._process.poll() is not None:
                    self.close()
                    raise RuntimeError("WebKitWebDriver did not start") from None
                time.sleep(0.1)
        capabilities = {"browserName": "MiniBrowser", "webkitgtk:browserOptions": {"args": ["--automation"]}}
        session = self._http("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}}, 60)
        self._session = f"/session/{session['sessionId']}"
        self._http("POST", f"{self._session}/window/rect", {"x": 0, "y": 0, "width": width, "height": height})

    def _http(self, method, path, body=None, timeout=30):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self._base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.loads(answer.read())["value"]
        except urllib.error.HTTPError as error:
            value = json.loads(error.read() or b"{}").get("value", {})
            told = f"{method} {path}: {value.get('error')}: {value.get('message')}"
            if "crash" in str(value.get("message")):
                with open(self._output, "rb") as output:
                    printed = output.read()[-4000:].decode(errors="replace")
                told += "\nthe browser printed:\n" + printed
                if self.SKIA_FAULT.search(printed):
                    raise BrowserFault(told) from None
            raise RuntimeError(told) from None

    def open(self, url):
        self._http("POST", f"{self._session}/url", {"url": url}, 60)

    def evaluate(self, expression, timeout=30):
        body = {"script": f"return {as_json(expression)};", "args": []}
        try:
            return json.loads(self._http("POST", f"{self._session}/execute/sync", body, timeout))
        except RuntimeError as error:
            # WebKitWebDriver gives this, now and then on a loaded machine, for a script that ran while the
            # page's context was being set up; asked again, a live page answers, a lost one fails again.
            if "Could not parse script result" not in str(error):
                raise
            print(f"        webkit: {error}; asked once more")
            time.sleep(0.5)
            return json.loads(self._http("POST", f"{self._session}/execute/sync", body, timeout))

    def key_actions(self, actions):
        # WebKitWebDriver answers once the page has handled every key, so the time allowed grows with the keys.
        self._http("POST", f"{self._session}/actions", {"actions": [self.w3c_key_source(actions)]},
                   30 + len(actions) / 20)
        self._http("DELETE", f"{self._session}/actions")

    def click(self, x, y):
        self._http("POST", f"{self._session}/actions", {"actions": [self.w3c_click(x, y)]})
        self._http("DELETE", f"{self._session}/actions")

    def screenshot(self, x, y, width, height):
        whole = decode_png(base64.b64decode(self._http("GET", f"{self._session}/screenshot")))
        return whole.crop(round(x), round(y), round(width), round(height))

    def requests(self):
        return self.evaluate("[location.href, ...performance.getEntriesByType('resource').map(entry => entry.name)]")

    def close(self):
        try:
            if getattr(self, "_session", None):
                try:
                    self._http("DELETE", self._session, timeout=10)
                except (RuntimeError, urllib.error.URLError, ConnectionError):
                    pass
        finally:
            for process in (getattr(self, "_process", None), self._display):
                if process:
                    stop(process)
            shutil.rmtree(self._scratch, ignore_errors=True)


ENGINES = {driver.engine: driver for driver in (Chromium, Firefox, WebKit)}


def start(engine, program, width=800, height=600, **options):
    return ENGINES[engine](program, width, height, **options)


def run_in(engine, program, body, **options):
    """body(driver) in a new browser of ENGINE, closed after it, and its value; once more, in another new
    browser, if the first was lost to a known fault of the browser's own (BrowserFault)."""
    for attempt in (1, 2):
        started = time.monotonic()
        driver = start(engine, program, **options)
        print(f"        {engine} started in {time.monotonic() - started:.2f} s")
        try:
            return body(driver)
        except BrowserFault as fault:
            if attempt == 2:
                raise
            print(f"        {fault}\n        once more, in a new browser")
        finally:
            driver.close()
