# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the screen reader tests share: Orca started without a synthesizer, and what it says, read from its
debug output, which logs every string it sends to the speech synthesizer; no sound is made. The output goes
to a terminal, where Python writes line by line (into a file it would write in blocks, long after the fact).
Run inside accessibility_session.sh.

Each wait ends as soon as Orca's output brings the words waited for, and otherwise at a time limit that a
loaded machine stays well within: a silence still fails, only later.
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

# One string handed to the synthesizer, then the voice it is spoken in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)?$")

# How long Orca may take to start (it loads every script and setting first), and to say what a press makes
# it say.
ORCA_START_SECONDS = 120
SPEECH_SECONDS = 60


def same_words(heard, expected):
    """Whether an utterance says the expected words. Orca up to 47 ends what it says of a control, and of a
    notification, with a full stop ("Word text."), Orca 51 without ("Word text"); the words are the same."""
    return heard.rstrip(".") == expected.rstrip(".")


class Speech:
    """The lines Orca has spoken, read from its debug output on a terminal of their own."""

    def __init__(self):
        self._terminal, self._orca_side = pty.openpty()
        self.path = os.ttyname(self._orca_side)
        self._lines = []
        self._spoken = []
        self._arrived = threading.Condition()
        self.seen = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._terminal, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            lines = [line.decode(errors="replace").rstrip("\r") for line in complete]
            with self._arrived:
                self._lines.extend(lines)
                self._spoken.extend(match.group(1) for match in map(SPEECH.search, lines) if match)
                self._arrived.notify_all()

    def wait_until(self, heard, what, seconds=SPEECH_SECONDS):
        """Waits until heard(utterances) is true of what Orca has said since the last wait, and gives those
        utterances; fails, with what it said meanwhile, if that has not come within the time."""
        deadline = time.monotonic() + seconds
        with self._arrived:
            while True:
                fresh = self._spoken[self.seen:]
                if heard(fresh):
                    self.seen = len(self._spoken)
                    return fresh
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    print("Orca's last words:", *self._lines[-15:], sep="\n    ", file=sys.stderr)
                    raise AssertionError(f"Orca did not say {what} within {seconds} s; it said {fresh}")
                self._arrived.wait(remaining)

    def wait_for(self, text, seconds=SPEECH_SECONDS):
        """Waits until Orca has said the text, as one utterance, and gives everything it said since the last
        wait."""
        return self.wait_until(lambda fresh: any(same_words(heard, text) for heard in fresh), repr(text), seconds)


def start_orca():
    """Orca on the session's accessibility bus, with settings of its own; gives the speech and the process."""
    speech = Speech()
    # No synthesizer: Orca would have speech-dispatcher started, which looks for sound devices and can
    # hang Orca's start; what Orca says is decided and logged before it is handed to a synthesizer.
    orca = subprocess.Popen(["orca", "--user-prefs", tempfile.mkdtemp(), "--debug-file", speech.path],
                            env={**os.environ, "SPEECHD_CMD": "/bin/false"},
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return speech, orca


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)
