#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program driven from outside through AT-SPI, as an assistive technology sees it.

Run inside accessibility_session.sh. usage: accessibility_test.py PROGRAM [unittest options]
"""

import os
import subprocess
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import Atspi, Gio, GLib

from accessibility_client import find_application, wait_for

PROGRAM = sys.argv.pop(1)

OVERFLOW_SENTENCE = "A length or a letter sum went past 32767, so the results stop there; the program goes on."


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def descendants(accessible):
    for child in accessible:
        yield child
        yield from descendants(child)


def box_parts(box):
    """The names of the overflow box's labels and picture, and its one button."""
    parts = list(descendants(box))
    labels = [part.name for part in parts if part.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE)]
    buttons = [part for part in parts if part.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) != 1:
        raise AssertionError(f"the box has {len(buttons)} buttons")
    return labels, buttons[0]


def press(accessible, action_name="Press"):
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if action_name not in names:
        raise AssertionError(f"{accessible.name!r} has no {action_name} action, only {names}")
    action.doAction(names.index(action_name))


class Program:
    """The program started with extra environment settings, and its accessible application."""

    def __init__(self, **environment):
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([PROGRAM], env={**os.environ, **environment},
                                        stdout=self.output, stderr=subprocess.STDOUT)
        try:
            self.application = wait_for(lambda: find_application(self.process.pid),
                                        "the program on the accessibility bus")
        except AssertionError:
            desktop = pyatspi.Registry.getDesktop(0)
            listed = [(application.name, application.get_process_id()) for application in desktop if application]
            self.output.seek(0)
            print(f"program {self.process.pid} not among {listed}; its output:",
                  self.output.read().decode(errors="replace"), file=sys.stderr)
            self.close()
            raise

    def frame(self):
        return wait_for(lambda: next((window for window in self.application
                                      if window.getRole() == pyatspi.ROLE_FRAME), None), "the frame")

    def control(self, index):
        return self.frame()[index]

    def windows_other_than_the_frame(self):
        # A window that closes while the list is read comes back as None (seen with Debian 13's AT-SPI), or
        # fails when asked its role.
        windows = []
        for window in self.application:
            try:
                if window is not None and window.getRole() != pyatspi.ROLE_FRAME:
                    windows.append(window)
            except GLib.GError:
                pass
        return windows

    def results(self):
        return tuple(text_of(self.control(index)) for index in (2, 3, 4))

    def code(self, word):
        """Types the word into Text1 and presses Coder, both through AT-SPI."""
        self.control(0).queryEditableText().setTextContents(word)
        press(self.control(1))

    def locale(self):
        """The locale Qt's bridge reports for the application (Application.GetLocale on its own bus name)."""
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), 0, -1).unpack()[0]
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

        def bus_call(name, method, arguments):
            return bus.call_sync(name, "/org/freedesktop/DBus", "org.freedesktop.DBus", method, arguments, None,
                                 0, -1).unpack()[0]

        for name in bus_call("org.freedesktop.DBus", "ListNames", None):
            if name.startswith(":") and bus_call("org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                                 GLib.Variant("(s)", (name,))) == self.process.pid:
                return bus.call_sync(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
                                     "GetLocale", GLib.Variant("(u)", (0,)), None, 0, -1).unpack()[0]
        raise AssertionError("the program has no connection on the accessibility bus")

    def close(self):
        """Ends the program, which must still be running."""
        status = self.process.poll()
        if status is None:
            self.process.terminate()
            self.process.wait(10)
        self.output.seek(0)
        output = self.output.read().decode(errors="replace")
        self.output.close()
        if status is not None:
            raise AssertionError(f"the program ended on its own with status {status}:\n{output}")


class InEnglish(unittest.TestCase):
    def setUp(self):
        self.program = Program()

    def tearDown(self):
        self.program.close()

    def test_the_window_is_a_frame_named_by_its_title_holding_the_five_controls_in_tab_order(self):
        applications = [window for window in self.program.application]
        self.assertEqual([window.getRole() for window in applications], [pyatspi.ROLE_FRAME])
        frame = self.program.frame()
        self.assertEqual(frame.name, " Tavrin A=1")
        # The window manager activates the window some time after it maps it.
        wait_for(lambda: "active" in states(frame), "the frame to be active")
        rows = [
            # role, name, words of the description, states it has, states it lacks, interfaces it lacks
            (pyatspi.ROLE_TEXT, "Word", "word to code", {"editable", "focusable"}, {"read only"}, set()),
            (pyatspi.ROLE_PUSH_BUTTON, "Coder", "Codes the word", {"focusable"}, set(), set()),
            (pyatspi.ROLE_TEXT, "Letter sum", "or Erreur", {"read only", "focusable"}, {"editable"},
             {"EditableText"}),
            (pyatspi.ROLE_TEXT, "Encoded word", "ROT13", {"read only", "focusable"}, {"editable"},
             {"EditableText"}),
            (pyatspi.ROLE_TEXT, "Encoded letter sum", "encoded word", {"read only", "focusable"}, {"editable"},
             {"EditableText"}),
        ]
        self.assertEqual(frame.childCount, len(rows))
        for index, (role, name, described_as, present, absent, missing) in enumerate(rows):
            with self.subTest(name=name):
                control = frame[index]
                self.assertEqual(control.getRole(), role)
                self.assertEqual(control.name, name)
                self.assertIn(described_as, control.description)
                self.assertLessEqual(present, states(control))
                self.assertFalse(absent & states(control), states(control))
                self.assertFalse(missing & set(pyatspi.listInterfaces(control)))

    def test_the_input_has_the_focus_at_start(self):
        wait_for(lambda: "focused" in states(self.program.control(0)), "Text1 to be focused")

    def test_pressing_coder_gives_the_results_through_the_text_interface(self):
        rows = [
            ("Hello", ("52", "URYYB", "91")),
            ("abc1", ("Erreur", "", "")),
            ("", ("0", "", "0")),
        ]
        for word, results in rows:
            with self.subTest(word=word):
                self.program.code("AbCz")
                wait_for(lambda: self.program.results() == ("32", "NOPM", "58"), "the first results")
                self.program.code(word)
                wait_for(lambda: self.program.results() == results,
                         f"{results}, last seen {self.program.results()}")

    def test_an_overflow_is_reported_in_a_box_and_the_program_goes_on(self):
        self.program.code("Z" * 1261)
        box = wait_for(lambda: next(iter(self.program.windows_other_than_the_frame()), None), "the overflow box")
        self.assertEqual(box.name, " Tavrin A=1")
        labels, ok = box_parts(box)
        self.assertIn(OVERFLOW_SENTENCE, labels)
        self.assertIn("Error", labels, "the icon has a name")
        self.assertEqual(ok.name, "OK")
        press(ok)
        wait_for(lambda: not self.program.windows_other_than_the_frame(), "the box to close")
        self.assertEqual(self.program.results(), ("", "", ""))

        self.program.code("abc")
        wait_for(lambda: self.program.results() == ("6", "NOP", "45"), "the results after the overflow")

    def test_no_accessibility_client_can_write_into_a_result(self):
        self.program.code("Hello")
        wait_for(lambda: self.program.results() == ("52", "URYYB", "91"), "the results of Hello")
        # Called on the bus whether or not the field says it offers EditableText.
        writes = [
            ("set the contents", lambda field: Atspi.EditableText.set_text_contents(field, "999")),
            ("insert", lambda field: Atspi.EditableText.insert_text(field, 0, "9", 1)),
            ("delete", lambda field: Atspi.EditableText.delete_text(field, 0, 1)),
            ("cut", lambda field: Atspi.EditableText.cut_text(field, 0, 1)),
            ("paste", lambda field: Atspi.EditableText.paste_text(field, 0)),
        ]
        for index in (2, 3, 4):
            field = self.program.control(index)
            for write, attempt in writes:
                with self.subTest(field=field.name, write=write):
                    try:
                        attempt(field)
                    except GLib.Error:
                        pass
                    self.assertEqual(self.program.results(), ("52", "URYYB", "91"))
        # Reading, selecting and copying stay.
        encoded = self.program.control(3).queryText()
        self.assertEqual(encoded.getText(1, 3), "RY")
        encoded.setSelection(0, 1, 4)
        self.assertEqual(encoded.getSelection(0), (1, 4))
        self.assertEqual(encoded.characterCount, 5)

    def test_the_locale_stays_the_systems(self):
        self.assertEqual(self.program.locale(), "C")


class InTheUsersLanguage(unittest.TestCase):
    """The program's own names, descriptions and report follow the language; Qt's words come from Qt's
    translations, in the same order of languages; "Coder", "Erreur" and the title never change."""

    ROWS = [
        # environment, name of Text1, of Text2, the Press action's description (Qt's), the locale reported
        ({"LANG": "fr_FR.UTF-8"}, "Mot", "Somme des lettres", "Déclenche l'action", "fr_FR"),
        ({"LANG": "C.UTF-8", "LANGUAGE": "fr"}, "Mot", "Somme des lettres", "Déclenche l'action", "fr_FR"),
        # English first: the English catalogue is found before the French one.
        ({"LANG": "fr_FR.UTF-8", "LANGUAGE": "en:fr"}, "Word", "Letter sum", "Triggers the action", "en_US"),
    ]

    def test_names_descriptions_and_locale(self):
        for environment, word, letter_sum, press_description, locale in self.ROWS:
            with self.subTest(environment=environment):
                program = Program(**environment)
                try:
                    frame = program.frame()
                    self.assertEqual(frame.name, " Tavrin A=1")
                    self.assertEqual(frame[0].name, word)
                    self.assertEqual(frame[1].name, "Coder")
                    self.assertEqual(frame[2].name, letter_sum)
                    action = frame[1].queryAction()
                    self.assertEqual(action.getDescription(0), press_description)
                    self.assertEqual(program.locale(), locale)
                finally:
                    program.close()

    def test_french_texts_and_report(self):
        program = Program(LANG="fr_FR.UTF-8")
        try:
            frame = program.frame()
            names = [(control.name, control.description) for control in frame]
            self.assertEqual(names, [
                ("Mot", "Le mot à coder, en lettres de A à Z et de a à z"),
                ("Coder", "Code le mot dans les trois champs de résultat"),
                ("Somme des lettres",
                 "La somme des lettres du mot, de A=1 à Z=26, ou Erreur s'il contient autre chose que des lettres"),
                ("Mot codé", "Le mot décalé de treize lettres (ROT13), en capitales"),
                ("Somme des lettres codées", "La somme des lettres du mot codé"),
            ])
            program.code("abc1")
            wait_for(lambda: program.results() == ("Erreur", "", ""), "Erreur in French too")
            program.code("A" * 32768)
            box = wait_for(lambda: next(iter(program.windows_other_than_the_frame()), None), "the overflow box")
            labels, ok = box_parts(box)
            self.assertIn("Une longueur ou une somme de lettres a dépassé 32767, les résultats s'arrêtent donc là ;"
                          " le programme continue.", labels)
            self.assertIn("Erreur", labels, "the icon's name")
            press(ok)
            wait_for(lambda: not program.windows_other_than_the_frame(), "the box to close")
        finally:
            program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
