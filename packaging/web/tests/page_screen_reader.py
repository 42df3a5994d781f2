#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a real screen reader (Orca) says of the page, used from the keyboard alone, in one browser.

Run inside accessibility_session.sh: Orca and the browser (its own profile, on the session's display and
accessibility bus) see nothing of the desktop's. The page is served from 127.0.0.1. Where Orca reads the page
as it loads, it must say the loading bar, once. As a blind user would: Tab until Orca says Qt's hidden "Enable Screen Reader" button, activate it (Orca must then say the word
field, where the focus is), type Hello, Tab to "Coder" and press it, Tab through the three results (Orca
must say each one's name and value), back to the word, then abc1, Hello, and "Coder" once more: Orca must
say each of the four results, the same message twice in a row too. Then, in a browser of another language
each (LANGUAGES), one round more, in the program's words in that language. Prints what Orca said at each step.

usage: page_screen_reader.py chromium|firefox|webkit BROWSER SITE [LANGUAGE...]
(for webkit, BROWSER is WebKitGTK's MiniBrowser): the rounds of the LANGUAGEs named, en-US for the English
one, or every round
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the checkout
from orca_speech import ORCA_START_SECONDS, SPEECH_SECONDS, end_process, key, start_orca, stop_orca  # noqa: E402
from desktop_browser import browser_command  # noqa: E402
from page_support import PAGE_TEXTS, Handler, serve  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

ENABLE = "Enable Screen Reader"
HELLO = "Letter sum 52, Encoded word URYYB, Encoded letter sum 91"
# The loading bar's name, as far as its ellipsis, which Orca may speak or not.
LOADING = PAGE_TEXTS["en"]["loading"].rstrip("…")
ERREUR = "Letter sum Erreur"
# The result fields Tab reaches from "Coder" after Hello, each with its name and text.
FIELDS = [("Letter sum", "52"), ("Encoded word", "URYYB"), ("Encoded letter sum", "91")]
# For each browser language, the word field's name in it, the word typed, and the results the program speaks,
# in its own words for that language; Orca itself goes on in English.
LANGUAGES = {
    "de-DE": ("Wort", "abc1", "Buchstabensumme Erreur"),
    "pl-PL": ("Słowo", "Hello", "Suma liter 52, Zakodowane słowo URYYB, Suma zakodowanych liter 91"),
}
# Tab stops before Qt's button: the browser's own controls (Firefox starts in its toolbar) and the page's.
MOST_TABS = 16
# Orca speaks a focus move within a second or two when it speaks it at all.
FOCUS_SECONDS = 5


def no_reading_on_load():
    """Whether Orca reads the page on load. Orca 51 reads a page through from its top once it has loaded (Say All), and while it reads it says
    nothing of the focus moving; its reading ends with the synthesizer's word that it has spoken, which this
    Orca, without one, never gets. Turned off over Orca's D-Bus service, where it has one (Orca 51): the earlier
    ones end their reading at the first key."""
    setting = GLib.Variant("(ssv)", ("org.gnome.Orca1.DocumentPresenter", "SayAllOnLoad", GLib.Variant("b", False)))
    try:
        Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
            "org.gnome.Orca1.Service", "/org/gnome/Orca1/Service/DocumentPresenter",
            "org.freedesktop.DBus.Properties", "Set", setting, None, Gio.DBusCallFlags.NO_AUTO_START, 10000)
    except GLib.Error as error:
        print(f"    (Orca's reading on load left as it is: {error.message})")
        return True
    return False


def says(*words):
    """Whether what Orca said since the last wait holds the words, in this order, as words."""
    pattern = re.compile(r"\b" + r"\b.*\b".join(map(re.escape, words)) + r"\b", re.DOTALL)
    return lambda fresh: bool(pattern.search(" ".join(fresh)))


def after_tab(fresh):
    """What Orca said after its echo of the last Tab pressed ("tab", "tab " in Orca 43); all it said where it
    has not echoed it (Orca 51 echoes no Tab)."""
    echoes = [index for index, heard in enumerate(fresh) if heard.strip() == "tab"]
    return fresh[echoes[-1] + 1:] if echoes else fresh


def back_to_word(word):
    """Whether Orca said the focus coming back to the word field: by its name, or, as Chromium's Orca does
    for a field it has just left, as "entry" with its text, or its text alone, selected."""
    return lambda fresh: says("Word")(fresh) or says("entry")(fresh) or says(word, "selected")(fresh)


# Orca's debug output names an element as "[role | name]" (Orca 43), "[role: 'name']" (Orca 48) or
# "[role: 'name' (address)]" (Orca 51), an unnamed one without its name.
ELEMENT = r"\[(?P<role>[a-z ]+?)(?: \| (?P<bar_name>[^\]]*?)|: '(?P<quoted_name>.*?)')?(?: \(0x[0-9a-f]+\))?\]"
# Orca moving its locus of focus, the element it presents as focused, to an element.
LOCUS_MOVED = re.compile(r"Changing locus(?:OfFocus| of focus) from (?:None|\[.*?\]) to " + ELEMENT)
# Orca putting its own browse-mode caret, and its focus, on an element without a focus event of the element's.
CONTEXT_SET = re.compile(r"WEB: Setting context and focus to: " + ELEMENT)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'")


def element_name(match):
    return match.group("bar_name") or match.group("quoted_name") or ""


def one_line(text, most=300):
    """TEXT in one line of at most MOST characters, for a line of the log."""
    text = " ".join(str(text).split())
    return text if len(text) <= most else text[:most - 1] + "…"


class OutsideFault:
    """A failure that the output of a program outside the project, Orca or the browser, puts down to a fault of
    that program: its NAME and the EVIDENCE, a line of that output. Such a failure says nothing of the page,
    so the round is worth a try with an Orca and a browser of its own."""

    ORCA_DID_NOT_START = "Orca did not start"
    FOCUS_UNSAID = "Orca took the focus move but left it unsaid"
    LATE_CARET_MOVE = "Orca took a late caret move of the word field for a move of its own"
    BROWSER_ENDED = "the browser ended"

    def __init__(self, name, evidence):
        self.name, self.evidence = name, one_line(evidence)


class TryFailed(Exception):
    """A step of a try that did not come about: the STEP, WHY, and the fault outside the project that the
    output of Orca or of the browser shows to be its cause, or None when nothing there names one (the page's
    fault, as far as the test can tell)."""

    def __init__(self, step, why, fault=None):
        super().__init__(f"{step}: {why}")
        self.step, self.why, self.fault = step, one_line(why, 500), fault


class Try:
    """One Orca and one browser: the English round (LANGUAGE "en-US") or the round in LANGUAGE, each of its
    steps a method. A step that Orca does not say raises TryFailed, since what comes after depends on it."""

    def __init__(self, engine, program, site, language):
        self.engine, self.program, self.language = engine, program, language
        self.scratch = tempfile.mkdtemp(prefix="tavrin-screen-reader-")
        served = os.path.join(self.scratch, "site")
        shutil.copytree(site, served)
        self.server = serve(served)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/tavrin.html"
        self.reads_on_load = True
        self.speech = self.orca = self.orca_ended = self.browser = None
        # What the browser prints itself: read only to tell why it ended, if it does.
        self.browser_output = None
        # Where Orca's output had come to as the key of the step now waited for was pressed, and as the key of
        # the focus step before it was.
        self.mark = self.focus_mark = 0

    def run(self):
        try:
            self.start_orca()
            if self.language == "en-US":
                self.english()
            else:
                field, word, message = LANGUAGES[self.language]
                self.open_page(field)
                self.type_and_code(word, message)
        finally:
            end_process(self.browser)
            if self.orca is not None:
                stop_orca(self.orca)
            self.server.shutdown()
            shutil.rmtree(self.scratch, ignore_errors=True)

    # What the steps share.

    def press(self, *names):
        """Presses the keys, marking where Orca's output was before them: what it says of them comes after."""
        self.mark = self.speech.log_mark()
        key(*names)

    def settle(self):
        """Orca switches between browse and focus mode after the focus has moved, and says so; a key pressed
        before that is taken in the mode it leaves, so each key waits until Orca is quiet."""
        for line in self.speech.settle():
            print(f"    (settling) {line}")

    def step(self, what, heard, seconds=SPEECH_SECONDS, focus=None):
        """Waits until Orca has said what HEARD looks for since the last key; FOCUS, for a focus move, is the
        name of the element the focus must reach."""
        try:
            spoken = self.speech.wait_until(heard, what, seconds)
        except AssertionError as failure:
            print(f"{what}: FAILED")
            print(f"    {failure}")
            for line in self.speech.settle():
                print(f"    (then) {line}")
            raise TryFailed(what, failure, self.outside_fault(focus)) from None
        print(f"{what}: ok")
        for line in spoken:
            print(f"    {line}")
        if focus is not None:
            self.focus_mark = self.mark

    def focus_step(self, what, heard, name):
        self.step(what, heard, FOCUS_SECONDS * 3, focus=name)

    def focus_mode(self, what):
        """Once Orca has settled: where it last said "Browse mode", its own key for focus mode, as a user would
        who means to work the page's controls. In browse mode Orca takes letters as its commands, and a Space
        or a Shift+Tab that moves the browser's focus is its own to present, or not."""
        self.settle()
        if self.speech.last_of("Browse mode", "Focus mode") == "Browse mode":
            self.press("Insert+a")
            self.step(f"{what}: focus mode turned on", lambda fresh: "Focus mode" in fresh, FOCUS_SECONDS)
            self.settle()

    # Why a step failed, where Orca's output or the browser's tells.

    def outside_fault(self, focus):
        """The fault outside the project that made the step fail, or None where the output names none."""
        if self.browser is not None and self.browser.poll() is not None:
            return OutsideFault(OutsideFault.BROWSER_ENDED,
                                f"status {self.browser.returncode}; its last words: {self.browser_last_words()}")
        if focus is None:
            return None
        return self.focus_left_unsaid(self.speech.log_since(self.mark), focus) or self.late_caret_move()

    def focus_left_unsaid(self, log, name):
        """Orca moved its locus of focus to the element named NAME, where the page put the focus, and then said
        nothing of it: the page did its part."""
        for index, line in enumerate(log):
            moved = LOCUS_MOVED.search(line)
            if moved and name and element_name(moved) == name:
                spoken = [said.group(1) for said in map(SPOKEN.search, log[index:]) if said]
                if not any(name in heard for heard in spoken):
                    mode = self.speech.last_of("Browse mode", "Focus mode") or "no mode said"
                    return OutsideFault(OutsideFault.FOCUS_UNSAID,
                                        f"its log: \"{line.strip()}\"; then it said {spoken or 'nothing'} "
                                        f"({mode.lower()})")
        return None

    def late_caret_move(self):
        """Since the focus step before: Orca put its own caret and focus into the word field (a caret move of
        the field's, handled after the focus had left it) while its locus of focus was elsewhere; the browser's
        focus then follows Orca's, away from where the page put it."""
        word_field = "Word" if self.language == "en-US" else LANGUAGES[self.language][0]
        locus = None
        for line in self.speech.log_since(self.focus_mark):
            moved = LOCUS_MOVED.search(line)
            if moved:
                locus = element_name(moved)
                continue
            context = CONTEXT_SET.search(line)
            if context and context.group("role") == "entry" and element_name(context) == word_field \
                    and locus is not None and locus != word_field:
                return OutsideFault(OutsideFault.LATE_CARET_MOVE,
                                    f"its log: \"{line.strip()}\" with its locus of focus on '{locus}'")
        return None

    def browser_last_words(self):
        self.browser_output.seek(0)
        lines = [line for line in self.browser_output.read().decode(errors="replace").splitlines() if line.strip()]
        return lines[-1] if lines else "nothing"

    # The steps.

    def start_orca(self):
        """Orca on the session's buses, its reading of a page on load turned off where it can be."""
        self.speech, self.orca, self.orca_ended = start_orca()
        try:
            self.speech.wait_for("Screen reader on.", ORCA_START_SECONDS, self.orca_ended)
        except AssertionError as failure:
            print(f"Orca's start: FAILED\n    {failure}")
            raise TryFailed("Orca's start", failure, OutsideFault(OutsideFault.ORCA_DID_NOT_START, failure)) from None
        print("Orca's start: ok")
        self.reads_on_load = no_reading_on_load()

    def open_browser(self):
        """The try's browser, asking for the try's language, on the page."""
        profile = tempfile.mkdtemp(prefix=f"profile-{self.language}-", dir=self.scratch)
        command, environment = browser_command(self.engine, self.program, profile, self.url, self.language)
        self.browser_output = tempfile.TemporaryFile(dir=self.scratch)
        self.browser = subprocess.Popen(command, env={**os.environ, **environment},
                                        stdout=subprocess.DEVNULL, stderr=self.browser_output)

    def hear_page_load(self):
        """The page is up once Orca has said it has loaded it; the window (and Qt's button) comes after the
        program. The server holds the program back until Orca, reading the page, has said the loading bar,
        which it then says no more as the bytes come and go."""
        Handler.released.clear()
        try:
            self.step(f"{self.language}: the page loaded", says("Finished", "loading", "Tavrin"))
            if self.reads_on_load and self.language == "en-US":
                self.step(f"{self.language}: the loading bar", lambda fresh: any(LOADING in heard for heard in fresh))
        finally:
            Handler.released.set()
        # Orca then reads the page's text, the button's name with it, where the focus may not be: a Tab
        # pressed before that would have it heard as where the Tab went.
        self.settle()

    def tab_to_qt_button(self):
        """Tab until Orca says Qt's button."""
        what = f"{self.language}: Tab to Qt's button"
        start = self.speech.log_mark()
        passed_unheard = False
        for _ in range(MOST_TABS):
            self.press("Tab")
            # Only what Orca says after its echo of this Tab tells where the focus went, where it echoes
            # keys: Firefox's Orca may read the button from the page's text, where the focus is not. A Tab
            # pressed before Orca has said the last one's stop would go past the button unseen.
            try:
                fresh = after_tab(self.speech.wait_until(after_tab, "where Tab went", FOCUS_SECONDS * 3))
            except AssertionError as silence:
                print(f"    {silence}")
                self.settle()
                passed_unheard = True
                continue
            if says("Finished", "loading")(fresh):
                # Orca's reading of the page, late, not where this Tab went.
                print(f"    {fresh}")
                continue
            if not says(ENABLE)(fresh):
                # The rest of what Orca says of this stop, before the next Tab.
                fresh += self.speech.settle(quiet=0.5, seconds=FOCUS_SECONDS)
            print(f"    {fresh}")
            if says(ENABLE)(fresh):
                print(f"{what}: ok")
                break
            if passed_unheard:
                # Orca says nothing of a focus move onto what its own caret is on already: Orca 43 in Firefox
                # puts it on Qt's button as the focus comes into the page, and the Tab onto the button is
                # silent. A user who heard nothing there goes back to it.
                self.press("shift+Tab")
                back = self.speech.settle(quiet=0.5, seconds=FOCUS_SECONDS)
                print(f"    back: {back}")
                if says(ENABLE)(back):
                    print(f"{self.language}: Shift+Tab back to Qt's button: ok")
                    break
                self.press("Tab")
                self.settle()
                passed_unheard = False
        else:
            print(f"{what}: FAILED")
            raise TryFailed(what, f"Orca never said Qt's button in {MOST_TABS} presses of Tab",
                            self.focus_left_unsaid(self.speech.log_since(start), ENABLE))
        self.focus_mark = self.mark

    def check_loading_bar_said_once(self):
        """Where Orca reads the page as it loads: the loading bar said once, by the time the window is up."""
        if not (self.reads_on_load and self.language == "en-US"):
            return
        loading = [heard for heard in self.speech.everything() if LOADING in heard]
        if len(loading) != 1:
            what = f"{self.language}: the loading bar said once"
            print(f"{what}: FAILED")
            raise TryFailed(what, f"Orca said the loading bar {len(loading)} times, not once: {loading}")
        print(f"{self.language}: the loading bar said once, the window then: ok")

    def turn_mirror_on(self, field):
        """Space on Qt's button: Orca must then say the word field, by its name FIELD, where the focus is."""
        self.focus_mode(f"{self.language}: Qt's button")
        self.press("space")
        self.focus_step(f"{self.language}: the focus in the word field once the mirror is on", says(field), field)

    def open_page(self, field):
        self.open_browser()
        self.hear_page_load()
        self.tab_to_qt_button()
        self.check_loading_bar_said_once()
        self.turn_mirror_on(field)

    def type_word(self, word):
        """WORD typed over what the word field holds, in focus mode: in browse mode Orca takes letters as its
        commands, and the Shift+Tab that brought the focus back into the field may have left it there."""
        self.focus_mode(word)
        # Orca may still be in browse mode as the focus comes into the field, and then takes the first key as
        # its own (H: the next heading) before it turns to focus mode: Ctrl+A first loses nothing.
        self.press("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "150", word], check=True)
        # Orca takes focus events before any other that waits: a Tab pressed while it is still behind with the
        # typing would have it take the field's last caret move, handled after the focus had left, for a move
        # of its own browse-mode caret, and go back into the field unsaid.
        self.speech.caught_up()

    def tab_to_coder(self, what):
        self.press("Tab")
        self.focus_step(what, says("Coder"), "Coder")
        self.settle()

    def press_coder(self, what, message):
        """Space on Coder: Orca must say MESSAGE, the program's announcement of the results."""
        self.press("space")
        self.step(what, lambda fresh: message in fresh or any(heard.strip().rstrip(".") == message for heard in fresh))

    def type_and_code(self, word, message):
        self.type_word(word)
        self.tab_to_coder(f"{word}: Tab to Coder")
        self.press_coder(f"{word}: the results", message)

    def read_result_fields(self, word):
        """Tab through the three results, Orca saying each one's name and value, and on back to the word."""
        for name, value in FIELDS:
            self.settle()
            self.press("Tab")
            self.focus_step(f"Tab to {name}", says(name, value), name)
        self.settle()
        self.press("Tab")
        self.focus_step("Tab back to the word", back_to_word(word), "Word")

    def shift_tab_to_word(self, word):
        self.focus_mode(word)
        self.press("shift+Tab")
        self.focus_step(f"{word}: Shift+Tab back to the word", back_to_word(word), "Word")

    def english(self):
        """In an English browser: every result, the same message twice in a row too, and the result fields
        read back."""
        self.open_page("Word")
        for word, message, read_fields in [("Hello", HELLO, True), ("abc1", ERREUR, False), ("Hello", HELLO, False)]:
            self.type_and_code(word, message)
            if read_fields:
                self.read_result_fields(word)
            else:
                self.shift_tab_to_word(word)
        # The same message twice in a row: a second press of Coder, with the focus moved back to it.
        self.settle()
        self.tab_to_coder("Tab to Coder again")
        self.press_coder("Coder again: the same results", HELLO)


def one_try(engine, program, site, language):
    """One try of the round in LANGUAGE: None when Orca said all it must, or what failed."""
    try:
        Try(engine, program, site, language).run()
    except TryFailed as failure:
        print(f"{engine}, {language}: failed at {failure.step}: {failure.why}")
        return failure
    print(f"{engine}, {language}: Orca said all it must")
    return None


# A round that fails for a fault outside the project, which Orca's output or the browser's names, is tried
# again with an Orca and a browser of its own, up to this many times in all; a failure that no output puts
# down to such a fault is the page's, and fails the round at once.
RUNS = 3


def main():
    # Line by line, so that a test cut short by its time limit still shows how far it came.
    sys.stdout.reconfigure(line_buffering=True)
    rounds = sys.argv[4:] or ["en-US", *LANGUAGES]
    unknown = [language for language in rounds if language != "en-US" and language not in LANGUAGES]
    if len(sys.argv) < 4 or unknown:
        print(__doc__)
        return 2
    engine, program, site = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
    failed = []
    for language in rounds:
        for run in range(1, RUNS + 1):
            failure = one_try(engine, program, site, language)
            if failure is None:
                break
            if failure.fault is None:
                print(f"{language}: failed at its try {run}, for no fault outside the page that Orca's or the "
                      f"browser's output names: not tried again")
                failed.append(language)
                break
            if run == RUNS:
                print(f"{language}: {failure.fault.name} in each of {RUNS} tries")
                failed.append(language)
                break
            # One line, counted by CI's summary: the fault's name, then the evidence.
            print(f"retried: {failure.fault.name}: {failure.fault.evidence} "
                  f"[{engine}, {language}, at {failure.step}, try {run} of {RUNS}]")
    if failed:
        print(f"failed: {', '.join(failed)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
