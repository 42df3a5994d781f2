# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the accessibility tests share as AT-SPI clients: waiting, and finding the program on the bus."""

import time
import warnings

import pyatspi
from gi.repository import GLib

# pyatspi calls libatspi's older names; that is no concern of these tests.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def wait_for(condition, what, seconds=10):
    """Polls condition() until it gives a true value, which it returns; fails after the given time."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def let_events_in():
    """Takes in the registry's events, from which libatspi keeps its list of applications and their trees up
    to date: a main loop would, and these clients have none."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def find_application(pid):
    """The accessible application of the process, or None while it has not registered."""
    let_events_in()
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None
