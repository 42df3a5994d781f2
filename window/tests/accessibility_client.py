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


def find_application(pid):
    """The accessible application of the process, or None while it has not registered."""
    # libatspi keeps the list of applications up to date from the registry's events, which a main loop
    # takes in; these clients have none, so they let them in here.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None
