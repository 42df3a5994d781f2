#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a real screen reader (Orca) says after "Coder" is pressed from the keyboard.

Run inside accessibility_session.sh. Orca's speech is read from its debug output, which logs every string
it sends to the speech synthesizer; no sound is made. The output goes to a terminal, where Python writes
line by line (into a file it would write in blocks, long after the fact). Prints what Orca spoke after each press and fails
unless it spoke the results. usage: screen_reader_test.py PROGRAM
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import threading

from accessibility_client import find_application, wait_for

PROGRAM = sys.argv[1]
# One string handed to the synthesizer, then the voice it is spoken in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)?$")

# The word put into Text1, and the message the window has spoken once the results are in.
CASES = [
    ("Hello", "Letter sum 52, Encoded word URYYB, Encoded letter sum 91"),
    ("abc1", "Letter sum Erreur"),
    ("Z" * 1261, "The results were emptied"),
]


def spoken_message(message, qt_version):
    """The message as Orca says it: from Qt 6.8 on, an announcement, read as it is; before, a notification
    that has been shown, read with its role."""
    if qt_version >= (6, 8):
        return message
    return f"notification {message}."


def spoken_button(name, role):
    """A button as Orca says it when it takes the focus: its name, then its role as the installed AT-SPI
    names it ("push button" in Debian 12's, "button" in later ones)."""
    return f"{name} {role}."


class Speech:
    """The lines Orca has spoken, read from its debug output on a terminal of their own."""

    def __init__(self):
        self._terminal, self._orca_side = pty.openpty()
        self.path = os.ttyname(self._orca_side)
        self._lines = []
        self._lock = threading.Lock()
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
            with self._lock:
                self._lines.extend(line.decode(errors="replace").rstrip("\r") for line in complete)

    def new(self):
        """What was spoken since the last call."""
        with self._lock:
            spoken = [match.group(1) for match in map(SPEECH.search, self._lines) if match]
        fresh, self.seen = spoken[self.seen:], len(spoken)
        return fresh

    def wait_for(self, text, seconds=20):
        """Waits until Orca has spoken the text; gives everything spoken meanwhile."""
        spoken = []

        def heard():
            spoken.extend(self.new())
            return text in spoken

        try:
            wait_for(heard, f"Orca to say {text!r}; it said {spoken}", seconds)
        except AssertionError:
            with self._lock:
                print("Orca's last words:", *self._lines[-15:], sep="\n    ", file=sys.stderr)
            raise
        return spoken


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def main():
    speech = Speech()
    # No synthesizer: Orca would have speech-dispatcher started, which looks for sound devices and can
    # hang Orca's start; what Orca says is decided and logged before it is handed to a synthesizer.
    orca = subprocess.Popen(["orca", "--user-prefs", tempfile.mkdtemp(), "--debug-file", speech.path],
                            env={**os.environ, "SPEECHD_CMD": "/bin/false"},
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        speech.wait_for("Screen reader on.")
        program = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        application = wait_for(lambda: find_application(program.pid), "the program on the accessibility bus")
        frame = application[0]
        # The Qt the program runs on, as its accessibility bridge tells it, decides how it announces.
        qt_version = tuple(int(part) for part in application.get_toolkit_version().split(".")[:2])
        button = frame[1].getLocalizedRoleName()
        failures = 0
        for word, expected in CASES:
            # Each round starts with the focus, and Orca, on the input field.
            speech.wait_for("Word text.")
            # The word goes in through AT-SPI (a long one would take minutes to type); the keys that reach
            # the button are real ones, as a user presses them, so Orca follows the focus as it would.
            frame[0].queryEditableText().setTextContents(word)
            key("Tab")
            speech.wait_for(spoken_button("Coder", button))
            key("space")
            spoken = []
            try:
                if len(word) > 1000:
                    # The overflow box takes the focus; Orca reads it, and Space on its button closes it.
                    spoken += speech.wait_for(spoken_button("OK", button))
                    key("space")
                spoken += speech.wait_for(spoken_message(expected, qt_version), seconds=10)
                verdict = "ok"
            except AssertionError as failure:
                spoken.append(str(failure))
                verdict = "FAILED"
                failures += 1
            shown = word if len(word) <= 20 else f"{word[0]} x {len(word)}"
            print(f"{shown}: {verdict}")
            for line in spoken:
                print(f"    {line}")
            key("shift+Tab")
        return 1 if failures else 0
    finally:
        for process in (program, orca):
            if process is not None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


if __name__ == "__main__":
    sys.exit(main())
