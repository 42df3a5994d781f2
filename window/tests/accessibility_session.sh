#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in an accessibility session of its own: a private D-Bus session bus (and with it a private
# accessibility bus, started on demand by at-spi2-core), settings kept in memory, an empty home and a
# virtual X display with a window manager. Nothing reaches the desktop's buses, settings or files.
# usage: accessibility_session.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [[ -z "${TAVRIN_PRIVATE_BUS:-}" ]]; then
    # dbus-run-session ends the bus, and the accessibility bus with it, when the command ends.
    TAVRIN_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/x_session.sh"
start_x_session
export HOME="$x_session_work/home" XDG_RUNTIME_DIR="$x_session_work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$HOME"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
# Qt turns its bridge on when a screen reader says it runs; a test client says nothing, so ask for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

"$@"
