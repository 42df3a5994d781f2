#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a real screen reader (Orca) says after "Coder" is pressed from the keyboard, in English and in the
program's other languages.

Run inside accessibility_session.sh. Orca's speech is read from its debug output, which logs every string
it sends to the speech synthesizer; no sound is made. The output goes to a terminal, where Python writes
line by line (into a file it would write in blocks, long after the fact). Prints what Orca spoke after each
press and fails unless it spoke the results.

Each wait ends as soon as Orca's output brings the words waited for, and otherwise at a time limit that a
loaded machine stays well within: a silence still fails, only later. usage: screen_reader_test.py PROGRAM
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from accessibility_client import find_application, wait_for

PROGRAM = sys.argv[1]
# One string handed to the synthesizer, then the voice it is spoken in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)?$")

# The program's language (its LANG; None for the session's, English), the input field's name in it, the word
# put into Text1, and the message the window has spoken once the results are in. Orca itself speaks English.
# Orca 48 in Debian 13 was seen to say nothing of the controls of a program whose texts were those of the one
# just before it (Portugal's Portuguese, then Brazil's), as if they were the same: each row's language differs
# from the last one's in its texts.
CASES = [
    (None, "Word", "Hello", "Letter sum 52, Encoded word URYYB, Encoded letter sum 91"),
    (None, "Word", "abc1", "Letter sum Erreur"),
    (None, "Word", "Z" * 1261, "The results were emptied"),
    ("de_DE.UTF-8", "Wort", "abc1", "Buchstabensumme Erreur"),
    ("pl_PL.UTF-8", "Słowo", "Hello", "Suma liter 52, Zakodowane słowo URYYB, Suma zakodowanych liter 91"),
]


# How long Orca may take to start (it loads every script and setting first), and to say what a press makes
# it say.
ORCA_START_SECONDS = 120
SPEECH_SECONDS = 60
# Orca speaks a focus move within a second or two when it speaks it at all.
FOCUS_BACK_SECONDS = 15


def same_words(heard, expected):
    """Whether an utterance says the expected words. Orca up to 47 ends what it says of a control, and of a
    notification, with a full stop ("Word text."), Orca 51 without ("Word text"); the words are the same."""
    return heard.rstrip(".") == expected.rstrip(".")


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

    def wait_for(self, text, seconds=SPEECH_SECONDS, ended=None):
        """Waits until Orca has said the text, and gives everything it said since the last wait; fails, with
        what it said meanwhile, if it has not said it within the time, or as soon as ended (if given) tells
        why Orca will not say it."""
        deadline = time.monotonic() + seconds
        with self._arrived:
            while True:
                fresh = self._spoken[self.seen:]
                if any(same_words(heard, text) for heard in fresh):
                    self.seen = len(self._spoken)
                    return fresh
                remaining = deadline - time.monotonic()
                why = ended() if ended else None
                if remaining <= 0 or why:
                    print("Orca's last words:", *self._lines[-15:], sep="\n    ", file=sys.stderr)
                    raise AssertionError(why or f"Orca did not say {text!r} within {seconds} s; it said {fresh}")
                # Orca's end brings no output to wake this wait, so it looks again now and then.
                self._arrived.wait(min(remaining, 0.5) if ended else remaining)


def private_process_namespace():
    """The command that runs what follows it in a process namespace of its own, with a /proc of its own.
    Orca refuses to start while any other Orca of the same user runs anywhere on the machine (it asks pgrep
    for one, by name and user); in there it finds none, whether a developer's own Orca or another run's
    runs beside it. Root makes one directly; anyone else in a user namespace that maps them to themselves,
    so that the buses outside still take them for who they are. A shell stays the namespace's first
    process, so that Orca is an ordinary one there (the first ignores signals it has no handler for), and
    everything in it ends when unshare is killed."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.getuid() != 0:
        command.insert(1, "--map-current-user")
    candidates = [command]
    # In a chroot whose root is no mount point (a Debian root's, say) unshare cannot make the mounts it
    # copies private; they may stay as they are where none is shared, so that the /proc mounted in there
    # shows nowhere else.
    with open("/proc/self/mountinfo", encoding="utf-8") as mounts:
        if not any(field.startswith("shared:") for line in mounts for field in line.split(" - ")[0].split()[6:]):
            candidates.append([*command, "--propagation", "unchanged"])
    problem = None
    for candidate in candidates:
        try:
            probe = subprocess.run([*candidate, "true"], capture_output=True, text=True)
        except OSError as error:
            problem = str(error)
            break
        if probe.returncode == 0:
            command, problem = candidate, None
            break
        problem = probe.stderr.strip()
    if problem:
        sys.exit("Orca cannot be given a process namespace of its own here, and without one it refuses to "
                 "start while any other Orca of this user runs on the machine, so this test cannot rely on "
                 f"it. unshare said: {problem}. Run the test as root, or where the kernel allows "
                 "unprivileged user namespaces.")
    return [*command, "/bin/sh", "-c", '"$@"; exit $?', "sh"]


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def end(program):
    if program is not None:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


def close(program):
    """Ends the program as a user does, through its window's close, and waits until it has left the
    accessibility bus, so that Orca has seen it go before the next program starts."""
    subprocess.run(["wmctrl", "-c", " Tavrin A=1"], check=True)
    program.wait(SPEECH_SECONDS)
    wait_for(lambda: find_application(program.pid) is None, "the program to leave the accessibility bus",
             SPEECH_SECONDS)


def main():
    speech = Speech()
    namespace = private_process_namespace()
    # What Orca prints itself, such as why it would not start; shown only if it ends.
    orca_output = tempfile.TemporaryFile()
    # No synthesizer: Orca would have speech-dispatcher started, which looks for sound devices and can
    # hang Orca's start; what Orca says is decided and logged before it is handed to a synthesizer.
    orca = subprocess.Popen([*namespace, "orca", "--user-prefs", tempfile.mkdtemp(), "--debug-file", speech.path],
                            env={**os.environ, "SPEECHD_CMD": "/bin/false"},
                            stdout=orca_output, stderr=subprocess.STDOUT)

    def orca_ended():
        if orca.poll() is None:
            return None
        orca_output.seek(0)
        printed = orca_output.read().decode(errors="replace").strip() or "nothing"
        return f"Orca ended with status {orca.returncode} before it spoke; it printed: {printed}"

    program = None
    try:
        speech.wait_for("Screen reader on.", ORCA_START_SECONDS, orca_ended)
        failures = 0
        running = False  # the language of the program running, none yet
        for round_number, (language, field, word, expected) in enumerate(CASES):
            # A program of its own for each language.
            if language != running:
                if program is not None:
                    close(program)
                running = language
                environment = {**os.environ, **({"LANG": language} if language else {})}
                program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                application = wait_for(lambda: find_application(program.pid),
                                       "the program on the accessibility bus", SPEECH_SECONDS)
                frame = application[0]
                # The keys go to the new window once it has the focus, in its input field.
                wait_for(lambda: frame[0].getState().contains(pyatspi.STATE_FOCUSED),
                         "the focus in the input field of the program just started", SPEECH_SECONDS)
                # The Qt the program runs on, as its accessibility bridge tells it, decides how it announces.
                qt_version = tuple(int(part) for part in application.get_toolkit_version().split(".")[:2])
                if language is None:
                    # Orca names a role in its own language, the session's, which a program in another
                    # language does not (Qt's bridge may give a role's name in the program's): the button's
                    # role as the program in the session's language names it. The English rounds come first.
                    button = frame[1].getLocalizedRoleName()
            # Each round starts with the focus, and Orca, on the input field. Orca 51 in Debian testing has
            # been seen, once in several runs, to say nothing of the focus coming back by Shift+Tab right
            # after an announcement, and Orca 48 in Debian 13 once to say the window of a program started
            # for another language but not its input field; from the second round on, the focus is then
            # taken from AT-SPI instead, and the round goes on: what it checks, the button and the results
            # being spoken, still has to be heard.
            if round_number == 0:
                speech.wait_for(f"{field} text.")
            else:
                try:
                    speech.wait_for(f"{field} text.", FOCUS_BACK_SECONDS)
                except AssertionError as silence:
                    wait_for(lambda: frame[0].getState().contains(pyatspi.STATE_FOCUSED),
                             "the focus back in the input field", SPEECH_SECONDS)
                    print(f"note: {silence}; the input field has the focus")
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
                spoken += speech.wait_for(spoken_message(expected, qt_version))
                verdict = "ok"
            except AssertionError as failure:
                spoken.append(str(failure))
                verdict = "FAILED"
                failures += 1
            shown = word if len(word) <= 20 else f"{word[0]} x {len(word)}"
            print(f"{shown}{f' ({language})' if language else ''}: {verdict}")
            for line in spoken:
                print(f"    {line}")
            key("shift+Tab")
        return 1 if failures else 0
    finally:
        end(program)
        # unshare takes no notice of SIGTERM; killed, it takes its namespace, and Orca, with it.
        orca.kill()
        orca.wait()


if __name__ == "__main__":
    sys.exit(main())
