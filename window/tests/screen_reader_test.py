#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a real screen reader (Orca) says after "Coder" is pressed from the keyboard, in English and in the
program's other languages.

Run inside accessibility_session.sh, with test_support/sessions on PYTHONPATH (CTest sets it). Orca's speech is read from its debug output, which logs every string
it sends to the speech synthesizer; no sound is made. The output goes to a terminal, where Python writes
line by line (into a file it would write in blocks, long after the fact). Prints what Orca spoke after each
press and fails unless it spoke the results.

Each wait ends as soon as Orca's output brings the words waited for, and otherwise at a time limit that a
loaded machine stays well within: a silence still fails, only later. usage: screen_reader_test.py PROGRAM
"""

import os
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the checkout
from accessibility_client import find_application, wait_for  # noqa: E402
from orca_speech import ORCA_START_SECONDS, SPEECH_SECONDS, end_process, key, start_orca, stop_orca  # noqa: E402

PROGRAM = sys.argv[1]
# The program's language (its LANG; None for the session's, English), the input field's name in it, the word
# put into Text1, and the message the window has spoken once the results are in. Orca itself speaks English.
# Orca 48 may take a program whose texts are those of the one just before it for that one, and say nothing of
# its controls: each row's language differs from the last one's in its texts.
CASES = [
    (None, "Word", "Hello", "Letter sum 52, Encoded word URYYB, Encoded letter sum 91"),
    (None, "Word", "abc1", "Letter sum Erreur"),
    (None, "Word", "Z" * 1261, "The results were emptied"),
    ("de_DE.UTF-8", "Wort", "abc1", "Buchstabensumme Erreur"),
    ("pl_PL.UTF-8", "Słowo", "Hello", "Suma liter 52, Zakodowane słowo URYYB, Suma zakodowanych liter 91"),
]


# Orca speaks a focus move within a second or two when it speaks it at all.
FOCUS_BACK_SECONDS = 15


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


def close(program):
    """Ends the program as a user does, through its window's close, and waits until it has left the
    accessibility bus, so that Orca has seen it go before the next program starts."""
    subprocess.run(["wmctrl", "-c", " Tavrin A=1"], check=True)
    program.wait(SPEECH_SECONDS)
    wait_for(lambda: find_application(program.pid) is None, "the program to leave the accessibility bus",
             SPEECH_SECONDS)


def main():
    speech, orca, orca_ended = start_orca()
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
            # Each round starts with the focus, and Orca, on the input field. Orca may say nothing of the
            # focus coming back by Shift+Tab right after an announcement, or say the window of a program just
            # started but not its input field; neither is what a round checks (the button and the results
            # being spoken), so from the second round on the focus is then taken from AT-SPI instead, the
            # silence printed, and the round goes on.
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
        end_process(program)
        stop_orca(orca)

if __name__ == "__main__":
    sys.exit(main())
