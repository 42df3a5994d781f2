#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in an accessibility session of its own: a virtual X display with a window manager, an
# empty home, settings kept in memory, and a private D-Bus session bus, on which at-spi2-core starts a
# private accessibility bus when the first client asks. Nothing reaches the desktop's buses, settings,
# display or files. usage: accessibility_session.sh COMMAND [ARGUMENT...]
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
start_x_session
# Set before the bus starts: the services it starts (the accessibility bus, its registry) take its
# environment, and would otherwise put their sockets in the real home and share them with other sessions.
export HOME="$x_session_work/home" XDG_RUNTIME_DIR="$x_session_work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$HOME"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
# Python (the tests and Orca) leaves no bytecode beside what it imports: the tests' own modules sit in the
# checkout.
export PYTHONDONTWRITEBYTECODE=1
# Qt turns its bridge on when a screen reader says it runs; a test client says nothing, so ask for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LANGUAGE LC_ALL LC_MESSAGES DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export LANG=C.UTF-8

# dbus-run-session ends the bus, and the accessibility bus with it, when the command ends.
dbus-run-session -- "$@"
