#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's controls as one browser engine's own accessibility tree gives them to a screen reader, read
over AT-SPI as the desktop program's tests read it.

Run inside accessibility_session.sh. The page is served from 127.0.0.1 to an English browser of its own.
Qt's hidden "Enable Screen Reader" button is given the focus and pressed with Space, as a screen reader's
user would;
then each control of the mirror must be there with its role, name, description, value and whether it can be
written to, before and after Hello is typed and "Coder" pressed from the keyboard.

usage: page_accessibility_tree.py chromium|firefox|webkit BROWSER SITE
(for webkit, BROWSER is WebKitGTK's MiniBrowser)
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the checkout
import pyatspi  # noqa: E402
from accessibility_client import let_events_in, states, text_of, wait_for  # noqa: E402
from desktop_browser import browser_command  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402
from orca_speech import end_process, key  # noqa: E402
from page_support import FOLDER, served  # noqa: E402

TITLE = "Tavrin A=1"
ENABLE = "Enable Screen Reader"
# Each control of the window in its tab order: its role, name and description, and for a text field whether
# it can be written to; the description is the window's own, in English.
CONTROLS = [
    (pyatspi.ROLE_ENTRY, "Word", "The word to code, in the letters A to Z and a to z", True),
    (pyatspi.ROLE_PUSH_BUTTON, "Coder", "Codes the word into the three result fields", None),
    (pyatspi.ROLE_ENTRY, "Letter sum",
     "The word's letter sum, A=1 to Z=26, or Erreur if it holds anything but letters", False),
    (pyatspi.ROLE_ENTRY, "Encoded word", "The word moved thirteen letters on (ROT13), in capitals", False),
    (pyatspi.ROLE_ENTRY, "Encoded letter sum", "The letter sum of the encoded word", False),
]
# What the text fields hold, in the order of CONTROLS less the button, on the page's opening and after Hello.
EMPTY = ("", "", "", "")
HELLO = ("Hello", "52", "URYYB", "91")
# A browser takes a few seconds to start and load the page and Qt; a loaded machine many more.
LOAD_SECONDS = 90


def descendants(accessible):
    """Every accessible below this one; one that goes away while it is read is passed over."""
    try:
        children = list(accessible)
    except GLib.GError:
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def turn_accessibility_on():
    """Turns the session's accessibility on, as Orca does when it starts: Chromium and WebKitGTK open their
    accessibility to AT-SPI only then."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                      None, 0, -1)


def find_in(top, role, name):
    """The first accessible of ROLE and NAME under TOP, or None."""
    for accessible in descendants(top):
        try:
            if accessible.getRole() == role and accessible.name == name:
                return accessible
        except GLib.GError:
            continue
    return None


def page():
    """The page's document in the browser's tree (only the browser is on the bus), or None before it has
    loaded."""
    let_events_in()
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None:
            document = find_in(application, pyatspi.ROLE_DOCUMENT_WEB, TITLE)
            if document is not None:
                return document
    return None


def controls(document):
    """The mirror's controls of CONTROLS, in that order, once every one is in the page's tree; None before."""
    found = [find_in(document, role, name) for role, name, _, _ in CONTROLS]
    return found if all(found) else None


def values(found):
    return tuple(text_of(accessible) for accessible, (role, *_) in zip(found, CONTROLS)
                 if role == pyatspi.ROLE_ENTRY)


def check_controls(engine, found, failures):
    """Every property each control promises, each fault noted in FAILURES."""
    for accessible, (role, name, description, writable) in zip(found, CONTROLS):
        state = accessible.getState()
        print(f"{name}: {accessible.getRoleName()}, {accessible.description!r}, {sorted(states(accessible))}")
        if accessible.description != description:
            failures.append(f"{name}: description {accessible.description!r}, not {description!r}")
        if not state.contains(pyatspi.STATE_FOCUSABLE):
            failures.append(f"{name}: not focusable")
        if writable is None:
            continue
        editable, read_only = state.contains(pyatspi.STATE_EDITABLE), state.contains(pyatspi.STATE_READ_ONLY)
        # Firefox gives a read-only field no read-only state, only no editable one: its map of states to
        # AT-SPI's leaves that state out on purpose.
        if engine == "firefox":
            read_only = not editable
        if writable and (not editable or read_only):
            failures.append(f"{name}: not told as a field to write in")
        if not writable and (editable or not read_only):
            failures.append(f"{name}: not told as read only")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    # Line by line, so that a test cut short by its time limit still shows how far it came.
    sys.stdout.reconfigure(line_buffering=True)
    engine, program, site = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
    failures = []
    # The browser's helpers may still write to its profile for a moment after it has ended.
    scratch = tempfile.TemporaryDirectory(prefix="tavrin-tree-", ignore_cleanup_errors=True)
    with served(site) as origin, scratch as profile:
        command, environment = browser_command(engine, program, profile, f"{origin}/{FOLDER}/tavrin.html", "en-US")
        turn_accessibility_on()
        browser = subprocess.Popen(command, env={**os.environ, **environment},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            document = wait_for(page, "the page in the browser's tree", LOAD_SECONDS)
            enable = wait_for(lambda: find_in(document, pyatspi.ROLE_PUSH_BUTTON, ENABLE),
                              f"Qt's {ENABLE!r} button", LOAD_SECONDS)
            # Its keyboard focus and a Space, as Orca's user presses it: Firefox's press action on it clicks at
            # its place, where the window's canvas is over it, and misses it.
            enable.queryComponent().grabFocus()
            wait_for(lambda: enable.getState().contains(pyatspi.STATE_FOCUSED), f"the focus on {ENABLE!r}")
            key("space")
            try:
                found = wait_for(lambda: controls(document), "the mirror's controls", LOAD_SECONDS)
            except AssertionError:
                missing = [f"{pyatspi.Atspi.role_get_name(role)} {name!r}" for role, name, _, _ in CONTROLS
                           if not find_in(document, role, name)]
                seen = []
                for accessible in descendants(document):
                    try:
                        seen.append(f"{accessible.getRoleName()} {accessible.name!r}")
                    except GLib.GError:
                        continue
                raise AssertionError(f"no {', '.join(missing)} in the page; it holds: {', '.join(seen)}") from None
            check_controls(engine, found, failures)
            print(f"opened: {values(found)}")
            if values(found) != EMPTY:
                failures.append(f"the fields hold {values(found)} on opening, not {EMPTY}")
            # As a user would, from the keyboard, where the focus is once the mirror is on: the word field.
            wait_for(lambda: "focused" in states(found[0]), "the focus in the word field")
            subprocess.run(["xdotool", "type", "--delay", "50", HELLO[0]], check=True)
            wait_for(lambda: values(found)[0] == HELLO[0], "Hello in the word field")
            key("Tab")
            wait_for(lambda: "focused" in states(found[1]), "the focus on Coder")
            key("space")
            try:
                wait_for(lambda: values(found) == HELLO, f"the fields to hold {HELLO}")
            except AssertionError as failure:
                failures.append(f"{failure}; they hold {values(found)}")
            print(f"after Hello and Coder: {values(found)}")
            # What is promised still holds once the fields have changed.
            check_controls(engine, found, failures)
        except AssertionError as failure:
            failures.append(str(failure))
        finally:
            end_process(browser)
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{engine}: {'every control as promised' if not failures else f'{len(failures)} failed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
