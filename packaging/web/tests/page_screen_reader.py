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
from page_checks import PAGE_TEXTS, Handler, serve  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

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


class StepFailed(Exception):
    """Orca did not say what a step needs."""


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


def one_run(language):
    """One Orca and one browser: the English rounds (LANGUAGE None), or the round in LANGUAGE; 0 when Orca said
    all it must."""
    # Line by line, so that a test cut short by its time limit still shows how far it came.
    sys.stdout.reconfigure(line_buffering=True)
    engine, program, site = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
    scratch = tempfile.mkdtemp(prefix="tavrin-screen-reader-")
    served = os.path.join(scratch, "site")
    shutil.copytree(site, served)
    server = serve(served)
    url = f"http://127.0.0.1:{server.server_address[1]}/tavrin.html"
    reads_on_load = True

    speech, orca, orca_ended = start_orca()
    browser = None
    failures = []

    def step(what, heard, seconds=SPEECH_SECONDS):
        """Waits until Orca has said what HEARD looks for; a step Orca did not say ends the try, as what comes
        after it depends on it."""
        try:
            spoken = speech.wait_until(heard, what, seconds)
            print(f"{what}: ok")
        except AssertionError as failure:
            print(f"{what}: FAILED")
            print(f"    {failure}")
            for line in speech.settle():
                print(f"    (then) {line}")
            raise StepFailed(what) from None
        for line in spoken:
            print(f"    {line}")

    def type_and_code(word, message):
        """Types WORD over what the word field holds, Tabs to Coder and presses it: Orca must say MESSAGE."""
        # Orca turns to browse mode as the focus leaves the field for Coder, and, under load, has been seen not
        # to turn back as Shift+Tab brought the focus into the field again (it said only the text, selected);
        # in browse mode it takes letters as its commands.
        focus_mode(word)
        # Over what the field holds. Orca may still be in browse mode as the focus comes into the field,
        # and then takes the first key as its own (H: the next heading) before it turns to focus mode:
        # Ctrl+A first loses nothing.
        key("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "150", word], check=True)
        # Orca takes focus events before any other that waits: a Tab pressed while it is still behind with the
        # typing has it take the field's last caret move, handled after the focus had left, for a move of its
        # own browse-mode caret, and it goes back into the field unsaid (its focus-mode key then moves the
        # browser's focus there too).
        speech.caught_up()
        key("Tab")
        step(f"{word}: Tab to Coder", says("Coder"), FOCUS_SECONDS * 3)
        settle()
        key("space")
        step(f"{word}: the results", lambda fresh: message in fresh
             or any(heard.strip().rstrip(".") == message for heard in fresh))

    def focus_mode(what):
        """Once Orca has settled: where it last said "Browse mode", its own key for focus mode, as a user would
        who means to work the page's controls. In browse mode Orca, under load, has left the new focus unsaid
        after a Space on Qt's button (in Chromium, and the Space pressed nothing at all before that button
        kept its keys) and after a Shift+Tab."""
        settle()
        if speech.last_of("Browse mode", "Focus mode") == "Browse mode":
            key("Insert+a")
            step(f"{what}: focus mode turned on", lambda fresh: "Focus mode" in fresh, FOCUS_SECONDS)
            settle()

    def settle():
        # Orca switches between browse and focus mode after the focus has moved, and says so; a key pressed
        # before that may be taken in the mode it leaves (in Firefox a Space on Coder went unheard so).
        for line in speech.settle():
            print(f"    (settling) {line}")

    def open_page(language, field):
        """The try's browser, asking for LANGUAGE, on the page; Tab to Qt's button and press it: Orca must then
        say the word field, by its name FIELD."""
        nonlocal browser
        profile = tempfile.mkdtemp(prefix=f"profile-{language}-", dir=scratch)
        command, environment = browser_command(engine, program, profile, url, language)
        browser = subprocess.Popen(command, env={**os.environ, **environment},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The page is up once Orca has said it has loaded it; the window (and Qt's button) comes after the
        # program. Orca then reads the page's text, the button's name with it, where the focus may not be: a
        # Tab pressed before that would have it heard as where the Tab went.
        # The program held back by the server until Orca, reading the page, has said the loading bar, which it
        # then says no more as the bytes come and go.
        Handler.released.clear()
        try:
            step(f"{language}: the page loaded", says("Finished", "loading", "Tavrin"))
            if reads_on_load and language == "en-US":
                step(f"{language}: the loading bar", lambda fresh: any(LOADING in heard for heard in fresh))
        finally:
            Handler.released.set()
        settle()
        passed_unheard = False
        for _ in range(MOST_TABS):
            key("Tab")
            # Only what Orca says after its echo of this Tab tells where the focus went, where it echoes
            # keys: Firefox's Orca may read the button from the page's text, where the focus is not. A Tab
            # pressed before Orca has said the last one's stop would go past the button unseen.
            try:
                fresh = after_tab(speech.wait_until(after_tab, "where Tab went", FOCUS_SECONDS * 3))
            except AssertionError as silence:
                print(f"    {silence}")
                settle()
                passed_unheard = True
                continue
            if says("Finished", "loading")(fresh):
                # Orca's reading of the page, late, not where this Tab went.
                print(f"    {fresh}")
                continue
            if not says("Enable Screen Reader")(fresh):
                # The rest of what Orca says of this stop, before the next Tab.
                fresh += speech.settle(quiet=0.5, seconds=FOCUS_SECONDS)
            print(f"    {fresh}")
            if says("Enable Screen Reader")(fresh):
                print(f"{language}: Tab to Qt's button: ok")
                break
            if passed_unheard:
                # Orca says nothing of a focus move onto what its own caret is on already: Orca 43 in Firefox
                # puts it on Qt's button as the focus comes into the page, and the Tab onto the button is
                # silent. A user who heard nothing there goes back to it.
                key("shift+Tab")
                back = speech.settle(quiet=0.5, seconds=FOCUS_SECONDS)
                print(f"    back: {back}")
                if says("Enable Screen Reader")(back):
                    print(f"{language}: Shift+Tab back to Qt's button: ok")
                    break
                key("Tab")
                settle()
                passed_unheard = False
        else:
            raise AssertionError(f"Orca never said Qt's button in {MOST_TABS} presses of Tab")
        if reads_on_load and language == "en-US":
            loading = [heard for heard in speech.everything() if LOADING in heard]
            if len(loading) != 1:
                raise AssertionError(f"Orca said the loading bar {len(loading)} times, not once: {loading}")
            print(f"{language}: the loading bar said once, the window then: ok")
        focus_mode(f"{language}: Qt's button")
        key("space")
        step(f"{language}: the focus in the word field once the mirror is on", says(field))

    def english():
        """In an English browser: every result, the same message twice in a row too, and the result fields
        read back."""
        open_page("en-US", "Word")
        rounds = [("Hello", HELLO, True), ("abc1", ERREUR, False), ("Hello", HELLO, False)]
        for word, message, read_fields in rounds:
            type_and_code(word, message)
            if read_fields:
                for name, value in FIELDS:
                    settle()
                    key("Tab")
                    step(f"Tab to {name}", says(name, value), FOCUS_SECONDS * 3)
                settle()
                key("Tab")
                step("Tab back to the word", back_to_word(word), FOCUS_SECONDS * 3)
            else:
                focus_mode(word)
                key("shift+Tab")
                step(f"{word}: Shift+Tab back to the word", back_to_word(word), FOCUS_SECONDS * 3)
        # The same message twice in a row: a second press of Coder, with the focus moved back to it.
        settle()
        key("Tab")
        step("Tab to Coder again", says("Coder"), FOCUS_SECONDS * 3)
        settle()
        key("space")
        step("Coder again: the same results",
             lambda fresh: any(heard.strip().rstrip(".") == HELLO for heard in fresh))

    try:
        speech.wait_for("Screen reader on.", ORCA_START_SECONDS, orca_ended)
        reads_on_load = no_reading_on_load()
        if language is None:
            english()
        else:
            field, word, message = LANGUAGES[language]
            open_page(language, field)
            type_and_code(word, message)
    except StepFailed as failure:
        failures.append(str(failure))
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        failures.append(str(failure))
    finally:
        end_process(browser)
        stop_orca(orca)
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        print(f"{engine}, {language or 'en-US'}: {len(failures)} failed: {failures}")
        return 1
    print(f"{engine}, {language or 'en-US'}: Orca said all it must")
    return 0


# Orca under a loaded machine now and then misses a focus move of the browser's that a run cannot go on from (a
# Space on Qt's button, or a Shift+Tab, in browse mode, the new focus left unsaid): each browser's round, the
# English one and each language's, is tried up to this many times, with an Orca and a browser of its own. A
# page that does not speak fails every try.
RUNS = 3


def main():
    failed = []
    rounds = sys.argv[4:] or ["en-US", *LANGUAGES]
    unknown = [language for language in rounds if language != "en-US" and language not in LANGUAGES]
    if unknown:
        print(__doc__)
        return 2
    for language in rounds:
        for run in range(1, RUNS + 1):
            if one_run(None if language == "en-US" else language) == 0:
                break
            print(f"{language}: try {run} of {RUNS} failed")
        else:
            failed.append(language)
    if failed:
        print(f"failed in every try: {', '.join(failed)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
