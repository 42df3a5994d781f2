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
# Orca is taken to have said all a key made it say once it has been silent this long, within the second limit.
QUIET_SECONDS = 1.5
SETTLE_SECONDS = 15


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

    def wait_until(self, heard, what, seconds=SPEECH_SECONDS, ended=None):
        """Waits until heard(utterances) is true of what Orca has said since the last wait, and gives those
        utterances; fails, with what it said meanwhile, if that has not come within the time, or as soon as
        ended (if given) tells why Orca will not say it."""
        deadline = time.monotonic() + seconds
        with self._arrived:
            while True:
                fresh = self._spoken[self.seen:]
                if heard(fresh):
                    self.seen = len(self._spoken)
                    return fresh
                remaining = deadline - time.monotonic()
                why = ended() if ended else None
                if remaining <= 0 or why:
                    print("Orca's last words:", *self._lines[-15:], sep="\n    ", file=sys.stderr)
                    raise AssertionError(why or f"Orca did not say {what} within {seconds} s; it said {fresh}")
                # Orca's end brings no output to wake this wait, so it looks again now and then.
                self._arrived.wait(min(remaining, 0.5) if ended else remaining)

    def settle(self, quiet=QUIET_SECONDS, seconds=SETTLE_SECONDS):
        """Waits until Orca has said nothing for QUIET seconds, or SECONDS have passed, and gives what it said
        meanwhile: Orca says a switch of its browse and focus modes after the focus move that made it, and a
        key pressed before then may reach it in the mode it is leaving."""
        with self._arrived:
            self._wait_for_quiet(self._spoken, quiet, seconds)
            fresh = self._spoken[self.seen:]
            self.seen = len(self._spoken)
            return fresh

    def caught_up(self, quiet=1.0, seconds=SETTLE_SECONDS):
        """Waits until Orca has written nothing at all for QUIET seconds, or SECONDS have passed: it has then
        handled every event it was sent, the silent ones too (a field's text and caret moves as it is typed
        in), which speech alone does not show."""
        with self._arrived:
            self._wait_for_quiet(self._lines, quiet, seconds)

    def _wait_for_quiet(self, growing, quiet, seconds):
        """With the lock held: until the list GROWING has not grown for QUIET seconds, or SECONDS have passed."""
        deadline = time.monotonic() + seconds
        count, changed = len(growing), time.monotonic()
        while True:
            now = time.monotonic()
            if len(growing) != count:
                count, changed = len(growing), now
            if now - changed >= quiet or now >= deadline:
                return
            self._arrived.wait(min(changed + quiet, deadline) - now)

    def log_mark(self):
        """Where Orca's debug output has come to, for log_since."""
        with self._arrived:
            return len(self._lines)

    def log_since(self, mark):
        """Every line of Orca's debug output from MARK (a log_mark) on: what a test reads to tell why Orca did
        not say something."""
        with self._arrived:
            return self._lines[mark:]

    def everything(self):
        """All that Orca has said, from its start."""
        with self._arrived:
            return list(self._spoken)

    def last_of(self, *texts):
        """The one of TEXTS that Orca said last, of all it has said; None if it said none of them."""
        with self._arrived:
            return next((heard for heard in reversed(self._spoken) if heard in texts), None)

    def wait_for(self, text, seconds=SPEECH_SECONDS, ended=None):
        """Waits until Orca has said the text, as one utterance, and gives everything it said since the last
        wait."""
        return self.wait_until(lambda fresh: any(same_words(heard, text) for heard in fresh), repr(text), seconds,
                               ended)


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


def start_orca():
    """Orca on the session's accessibility bus, with settings of its own, in a process namespace of its own;
    gives the speech, the process (kill it to end Orca) and a function that tells why Orca ended, if it has."""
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

    return speech, orca, orca_ended


def stop_orca(orca):
    """Ends Orca: unshare takes no notice of SIGTERM; killed, it takes its namespace, and Orca, with it."""
    orca.kill()
    orca.wait()


def end_process(process):
    """Ends a program the test started (the one Orca reads, or its browser), killing it if it does not
    end within 10 s; None is no program."""
    if process is not None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)
