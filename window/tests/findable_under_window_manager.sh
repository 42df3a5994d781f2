#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# usage: findable_under_window_manager.sh PROGRAM WINDOW_MANAGER
#
# Starts the real program under the named window manager and checks that its window is one that task bars
# and window switchers list: a normal top-level window, transient for nothing, not kept out of either, and
# active at start; and that the window manager offers closing it but no maximizing, nor the action its hints
# rule out and it honours.
set -euo pipefail
program=$1 window_manager=$2
source "$(dirname "$0")/../../test_support/sessions/x_session.sh"
start_x_session "$window_manager"
launch_program "$program"

# openbox offers minimizing whatever the Motif hints say, icewm resizing whatever the size hints say; each
# honours the other, and both leave out maximizing a window of fixed size.
case "$window_manager" in
    openbox) not_offered=(RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT) ;;
    icewm) not_offered=(MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT) ;;
    *) echo "no expectations for the window manager $window_manager"; exit 2 ;;
esac

# The atoms of one of the window's properties, one per line.
atoms() { xprop -id "$window" "$1" | sed -n 's/^[^=]*= //p' | tr ',' '\n' | sed 's/^ *//'; }
has_atom() { atoms "$1" | grep -qx "$2" && echo yes || echo no; }

expect "window type" "$(atoms _NET_WM_WINDOW_TYPE)" _NET_WM_WINDOW_TYPE_NORMAL
expect "transient for" "$(xprop -id "$window" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')" ""
expect "skips the task bar" "$(has_atom _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR)" no
expect "skips the pager" "$(has_atom _NET_WM_STATE _NET_WM_STATE_SKIP_PAGER)" no
expect "close offered" "$(has_atom _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_CLOSE)" yes
for action in "${not_offered[@]}"; do
    expect "$action offered" "$(has_atom _NET_WM_ALLOWED_ACTIONS "_NET_WM_ACTION_$action")" no
done

# Active at start, with nothing done to it: typing goes to it. The window manager activates a window some
# time after it maps it; given 5 s.
active=""
deadline=$((SECONDS + 5))
while ((SECONDS < deadline)); do
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p')
    [[ -n "$active" ]] && (( active == window )) && break
    sleep 0.05
done
expect "active at start" "$( [[ -n "$active" ]] && (( active == window )) && echo yes || echo no)" yes

close_and_expect_exit "$window" "$program_pid" || failures=$((failures + 1))
((failures == 0)) || { cat "$x_session_work/program.log"; exit 1; }
