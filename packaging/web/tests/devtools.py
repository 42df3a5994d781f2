# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Chromium driven over the DevTools protocol, with nothing but Python's standard library.

The protocol runs over a pipe (--remote-debugging-pipe: JSON messages ended by a NUL byte, the browser
reading on its descriptor 3 and writing on 4), so no port is open for other users of the machine to reach.
The browser's profile, cache and home are a scratch folder of its own, removed when it ends.
"""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import zlib


def poll(evaluate, expression, timeout, interval):
    """Evaluates the expression in a page, through EVALUATE, until it gives a true value, and returns that
    value (None on time-out): every engine's driver waits this way."""
    deadline = time.monotonic() + timeout
    while True:
        value = evaluate(expression)
        if value or time.monotonic() > deadline:
            return value or None
        time.sleep(interval)


def home_environment(home):
    """A browser's whole environment: the PATH, and HOME with its configuration and cache, in C.UTF-8; nothing of
    the user's own."""
    return {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "LANG": "C.UTF-8",
    }


def wait_or_kill(process, timeout=10):
    """Waits for a process that has been asked to end; after TIMEOUT seconds, makes it end."""
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class ProtocolError(RuntimeError):
    pass


class Browser:
    def __init__(self, chromium, width=800, height=600, language="en-US", arguments=()):
        self._scratch = tempfile.mkdtemp(prefix="tavrin-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def give_pipes():
            # Each end moved out of the way first: either may itself be descriptor 3 or 4.
            reading, writing = (fcntl.fcntl(end, fcntl.F_DUPFD, 10) for end in (to_browser_read, from_browser_write))
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        home = os.path.join(self._scratch, "home")
        os.mkdir(home)
        environment = home_environment(home)
        self._process = subprocess.Popen(
            [
                chromium,
                "--headless",
                # Chromium's sandbox needs user namespaces or a setuid helper, neither of which a root in a
                # build machine's chroot has; the page is the project's own.
                "--no-sandbox",
                "--disable-gpu",
                "--no-first-run",
                "--no-default-browser-check",
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                # The browser's languages (a list such as "ja,pl-PL"), which a page reads from
                # navigator.languages; its own in the first.
                f"--lang={language.split(',')[0]}",
                f"--accept-lang={language}",
                "--force-device-scale-factor=1",
                f"--window-size={width},{height}",
                f"--user-data-dir={os.path.join(self._scratch, 'profile')}",
                "--remote-debugging-pipe",
                *arguments,
                "about:blank",
            ],
            preexec_fn=give_pipes,
            close_fds=False,
            env=environment,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._replies = {}
        self._events = []
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = None

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                with self._lock:
                    self._replies[None] = "closed"
                    self._lock.notify_all()
                return
            buffer += chunk
            *messages, buffer = buffer.split(b"\0")
            with self._lock:
                for raw in messages:
                    message = json.loads(raw)
                    if "id" in message:
                        self._replies[message["id"]] = message
                    else:
                        self._events.append(message)
                self._lock.notify_all()

    def post(self, method, params=None, session=True):
        """Sends a command and returns its id without waiting for the reply."""
        with self._lock:
            self._next_id += 1
            message_id = self._next_id
        message = {"id": message_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._to_browser, data):]
        return message_id

    def reply(self, message_id, timeout=30):
        deadline = time.monotonic() + timeout
        with self._lock:
            while message_id not in self._replies:
                if None in self._replies:
                    raise ProtocolError("the browser closed the pipe")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError(f"no reply to message {message_id} in {timeout} s")
                self._lock.wait(left)
            message = self._replies.pop(message_id)
        if "error" in message:
            raise ProtocolError(message["error"].get("message", str(message["error"])))
        return message.get("result", {})

    def call(self, method, params=None, session=True, timeout=30):
        return self.reply(self.post(method, params, session), timeout)

    def events(self, method):
        with self._lock:
            return [event["params"] for event in self._events if event.get("method") == method]

    def attach_to_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(target for target in targets if target["type"] == "page")
        self.session = self.call(
            "Target.attachToTarget", {"targetId": page["targetId"], "flatten": True}, session=False
        )["sessionId"]

    def evaluate(self, expression, timeout=30):
        result = self.call(
            "Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True}, timeout=timeout
        )
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression!r} threw: {result['exceptionDetails'].get('exception', {})}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=10, interval=0.05):
        """Evaluates the expression until it gives a true value, and returns that value (None on time-out)."""
        return poll(self.evaluate, expression, timeout, interval)

    def live_regions(self):
        """The live regions of the page's accessibility tree, as a screen reader meets them: each one's
        politeness and its text (its text nodes, in order), shadow DOMs included."""
        nodes = self.call("Accessibility.getFullAXTree")["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}

        def text(node):
            if node.get("role", {}).get("value") == "StaticText":
                return node.get("name", {}).get("value", "")
            return "".join(text(by_id[child]) for child in node.get("childIds", []) if child in by_id)

        def live(node):
            properties = {p["name"]: p["value"].get("value") for p in (node or {}).get("properties", [])}
            return properties.get("live") if properties.get("live") in ("polite", "assertive") else None

        # A region's own node, not those inside it, which report the region's politeness too.
        return [(live(node), text(node)) for node in nodes
                if live(node) and not live(by_id.get(node.get("parentId")))]

    def screenshot(self, x, y, width, height):
        """The page's pixels in the given rectangle of CSS pixels."""
        clip = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        shot = self.call("Page.captureScreenshot", {"format": "png", "clip": clip})
        return decode_png(base64.b64decode(shot["data"]))

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=10)
        except ProtocolError:
            pass
        wait_or_kill(self._process)
        os.close(self._to_browser)
        shutil.rmtree(self._scratch, ignore_errors=True)


class Image:
    """An RGB picture: pixel(x, y) gives (red, green, blue)."""

    def __init__(self, width, height, rows):
        self.width, self.height, self._rows = width, height, rows

    def pixel(self, x, y):
        row = self._rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def crop(self, x, y, width, height):
        return Image(width, height, [row[3 * x : 3 * (x + width)] for row in self._rows[y : y + height]])

    def pixels(self):
        return (self.pixel(x, y) for y in range(self.height) for x in range(self.width))


def decode_png(data):
    """Decodes the 8-bit RGB or RGBA, non-interlaced PNG that Chromium's screenshots are."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    position, compressed = 8, b""
    while position < len(data):
        length = int.from_bytes(data[position : position + 4], "big")
        kind = data[position + 4 : position + 8]
        body = data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour, interlace = body[8], body[9], body[12]
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - up_left
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + predictor) & 0xFF
        previous = line
        rows.append(line if channels == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return Image(width, height, rows)
