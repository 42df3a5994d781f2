#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program driven from outside through AT-SPI, as an assistive technology sees it.

Run inside accessibility_session.sh, with test_support/sessions on PYTHONPATH (CTest sets it). usage: accessibility_test.py PROGRAM [unittest options]
"""

import os
import subprocess
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import Atspi, Gio, GLib

sys.dont_write_bytecode = True  # nothing written into the checkout
from accessibility_client import find_application, states, text_of, wait_for

PROGRAM = sys.argv.pop(1)

OVERFLOW_SENTENCE = "A length or a letter sum went past 32767, so the results stop there; the program goes on."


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


# What the window says in each language it speaks besides English: the five controls' names and descriptions,
# the overflow report's sentence and its icon's name, then Qt's own words (the Press action's description and
# the report's button) from Qt's translations, and the locale the program reports. "Coder", "Erreur" and the
# title stay the window's own in every language. Portugal's Portuguese has no Qt translation: Qt's words stay
# English there.
LANGUAGES = {
    "fr_FR": ([
        ("Mot", "Le mot à coder, en lettres de A à Z et de a à z"),
        ("Coder", "Code le mot dans les trois champs de résultat"),
        ("Somme des lettres",
         "La somme des lettres du mot, de A=1 à Z=26, ou Erreur s'il contient autre chose que des lettres"),
        ("Mot codé", "Le mot décalé de treize lettres (ROT13), en capitales"),
        ("Somme des lettres codées", "La somme des lettres du mot codé"),
    ], "Une longueur ou une somme de lettres a dépassé 32767, les résultats s'arrêtent donc là ; le programme "
       "continue.",
        "Erreur", "Déclenche l'action", "OK"),
    "de_DE": ([
        ("Wort", "Das zu codierende Wort, in den Buchstaben A bis Z und a bis z"),
        ("Coder", "Codiert das Wort in die drei Ergebnisfelder"),
        ("Buchstabensumme",
         "Die Buchstabensumme des Wortes, A=1 bis Z=26, oder Erreur, wenn es etwas anderes als Buchstaben enthält"),
        ("Codiertes Wort", "Das Wort, um dreizehn Buchstaben verschoben (ROT13), in Großbuchstaben"),
        ("Codierte Buchstabensumme", "Die Buchstabensumme des codierten Wortes"),
    ], "Eine Länge oder eine Buchstabensumme hat 32767 überschritten, daher enden die Ergebnisse dort; das Programm "
       "läuft weiter.", "Fehler", "Aktion auslösen", "OK"),
    "es_ES": ([
        ("Palabra", "La palabra que se va a codificar, con las letras de la A a la Z y de la a a la z"),
        ("Coder", "Codifica la palabra en los tres campos de resultado"),
        ("Suma de letras",
         "La suma de letras de la palabra, de A=1 a Z=26, o Erreur si contiene algo que no sean letras"),
        ("Palabra codificada", "La palabra desplazada trece letras (ROT13), en mayúsculas"),
        ("Suma de letras codificadas", "La suma de letras de la palabra codificada"),
    ], "Una longitud o una suma de letras ha superado 32767, así que los resultados se detienen ahí; el programa "
       "continúa.", "Error", "Desencadena la acción", "Aceptar"),
    "it_IT": ([
        ("Parola", "La parola da codificare, con le lettere dalla A alla Z e dalla a alla z"),
        ("Coder", "Codifica la parola nei tre campi dei risultati"),
        ("Somma delle lettere",
         "La somma delle lettere della parola, da A=1 a Z=26, oppure Erreur se contiene qualcosa di diverso dalle "
         "lettere"),
        ("Parola codificata", "La parola spostata di tredici lettere (ROT13), in maiuscolo"),
        ("Somma delle lettere codificate", "La somma delle lettere della parola codificata"),
    ], "Una lunghezza o una somma delle lettere ha superato 32767, quindi i risultati si fermano lì; il programma "
       "continua.", "Errore", "Attiva l'azione", "OK"),
    "nl_NL": ([
        ("Woord", "Het te coderen woord, met de letters A tot en met Z en a tot en met z"),
        ("Coder", "Codeert het woord in de drie resultaatvelden"),
        ("Lettersom",
         "De lettersom van het woord, A=1 tot en met Z=26, of Erreur als het iets anders dan letters bevat"),
        ("Gecodeerd woord", "Het woord dertien letters opgeschoven (ROT13), in hoofdletters"),
        ("Gecodeerde lettersom", "De lettersom van het gecodeerde woord"),
    ], "Een lengte of een lettersom is boven 32767 uitgekomen, dus de resultaten houden daar op; het programma gaat "
       "door.", "Fout", "Zet de actie in werking", "OK"),
    "pl_PL": ([
        ("Słowo", "Słowo do zakodowania, z liter od A do Z i od a do z"),
        ("Coder", "Koduje słowo i wypełnia trzy pola wyników"),
        ("Suma liter", "Suma liter słowa, od A=1 do Z=26, albo Erreur, jeśli zawiera ono coś innego niż litery"),
        ("Zakodowane słowo", "Słowo przesunięte o trzynaście liter (ROT13), wielkimi literami"),
        ("Suma zakodowanych liter", "Suma liter zakodowanego słowa"),
    ], "Długość lub suma liter przekroczyła 32767, więc wyniki kończą się w tym miejscu; program działa "
       "dalej.",
        "Błąd", "Przełącza akcję", "OK"),
    "pt_PT": ([
        ("Palavra", "A palavra a codificar, com as letras de A a Z e de a a z"),
        ("Coder", "Codifica a palavra nos três campos de resultado"),
        ("Soma das letras",
         "A soma das letras da palavra, de A=1 a Z=26, ou Erreur se contiver algo que não sejam letras"),
        ("Palavra codificada", "A palavra deslocada treze letras (ROT13), em maiúsculas"),
        ("Soma das letras codificadas", "A soma das letras da palavra codificada"),
    ], "Um comprimento ou uma soma das letras ultrapassou 32767, pelo que os resultados param aí; o programa "
       "continua.",
        "Erro", "Triggers the action", "OK"),
    "pt_BR": ([
        ("Palavra", "A palavra a ser codificada, com as letras de A a Z e de a a z"),
        ("Coder", "Codifica a palavra nos três campos de resultado"),
        ("Soma das letras",
         "A soma das letras da palavra, de A=1 a Z=26, ou Erreur se contiver algo que não sejam letras"),
        ("Palavra codificada", "A palavra deslocada treze letras (ROT13), em maiúsculas"),
        ("Soma das letras codificadas", "A soma das letras da palavra codificada"),
    ], "Um comprimento ou uma soma das letras passou de 32767, por isso os resultados param aí; o programa continua.",
        "Erro", "Ativa a ação", "OK"),
}


class InTheUsersLanguage(unittest.TestCase):
    """The program's own names, descriptions and report follow the language, the first of the user's that it
    has; Qt's words come from Qt's translations for that same language."""

    ROWS = [
        # environment, the language the program speaks (its locale), or None for English
        ({"LANG": "C.UTF-8", "LANGUAGE": "fr"}, "fr_FR"),
        ({"LANG": "de_AT.UTF-8"}, "de_DE"),
        ({"LANG": "es_MX.UTF-8"}, "es_ES"),
        ({"LANG": "C.UTF-8", "LC_MESSAGES": "it_CH.UTF-8"}, "it_IT"),
        ({"LANG": "nl_BE.UTF-8"}, "nl_NL"),
        ({"LANG": "C.UTF-8", "LC_ALL": "pl_PL.UTF-8"}, "pl_PL"),
        # Portugal's Portuguese for every country but Brazil.
        ({"LANG": "pt_AO.UTF-8"}, "pt_PT"),
        ({"LANG": "C.UTF-8", "LANGUAGE": "pt_BR:pt"}, "pt_BR"),
        # A language the program lacks before one it has: the one it has, and Qt's words in it too, although
        # Qt has the first.
        ({"LANG": "ja_JP.UTF-8", "LANGUAGE": "ja:de"}, "de_DE"),
        ({"LANG": "C.UTF-8", "LANGUAGE": "sv:ja:pl"}, "pl_PL"),
        # English first: the English catalogue is found before the others.
        ({"LANG": "fr_FR.UTF-8", "LANGUAGE": "en:fr"}, None),
        ({"LANG": "pl_PL.UTF-8", "LANGUAGE": "en_GB:pl"}, None),
        # Only languages the program lacks: English, Qt's words too.
        ({"LANG": "ja_JP.UTF-8"}, None),
    ]

    def test_the_first_language_the_program_has(self):
        for environment, language in self.ROWS:
            with self.subTest(environment=environment):
                if language is None:
                    word, letter_sum, press_description, locale = "Word", "Letter sum", "Triggers the action", "en_US"
                else:
                    controls, _, _, press_description, _ = LANGUAGES[language]
                    word, letter_sum, locale = controls[0][0], controls[2][0], language
                program = Program(**environment)
                try:
                    frame = program.frame()
                    self.assertEqual(frame.name, " Tavrin A=1")
                    self.assertEqual([frame[0].name, frame[1].name, frame[2].name], [word, "Coder", letter_sum])
                    self.assertEqual(frame[1].queryAction().getDescription(0), press_description)
                    self.assertEqual(program.locale(), locale)
                finally:
                    program.close()

    def test_texts_and_report(self):
        for language, (controls, report, icon, press_description, ok_caption) in LANGUAGES.items():
            with self.subTest(language=language):
                program = Program(LANG=f"{language}.UTF-8")
                try:
                    frame = program.frame()
                    self.assertEqual([(control.name, control.description) for control in frame], controls)
                    self.assertEqual(frame[1].queryAction().getDescription(0), press_description)
                    program.code("abc1")
                    wait_for(lambda: program.results() == ("Erreur", "", ""), "Erreur in every language")
                    program.code("A" * 32768)
                    box = wait_for(lambda: next(iter(program.windows_other_than_the_frame()), None),
                                   "the overflow box")
                    self.assertEqual(box.name, " Tavrin A=1")
                    labels, ok = box_parts(box)
                    self.assertIn(report, labels)
                    self.assertIn(icon, labels, "the icon's name")
                    self.assertEqual(ok.name, ok_caption)
                    press(ok)
                    wait_for(lambda: not program.windows_other_than_the_frame(), "the box to close")
                finally:
                    program.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
