#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: zip_under_wine.sh ZIP PREFIX WINDOW_PROBE.exe
#
# Unpacks the portable zip and runs its tavrin.exe under Wine as a user would: the window's title, frame
# and client area, its task-bar button, a word typed right after start, three words coded, an overflow
# reported in a message box after which the program goes on, and the close box ending it with status 0.
set -euo pipefail
zip=$1
source "$(dirname "$0")/wine_session.sh" "$2" "$3"

unzip -q "$zip" -d "$x_session_work/unpacked"
launch_exe "$(find "$x_session_work/unpacked" -name tavrin.exe)"

echo "ok: a window titled '$title' appeared"
expect_within 30 "client area" 298x61 client_area
expect_within 30 "tool window with a task-bar button, no minimize box, no maximize box" 1100 frame_flags

# The X window Wine makes for it: in the task bar and the pager, with the program's icon, active at start.
x_window=$(x_window_of_exe) || { echo "FAILED: no X window for the program's window"; exit 1; }
has_icon() { echo $(($(xprop -id "$x_window" _NET_WM_ICON | grep -c 'Icon (' || true) > 0)); }
expect_within 30 "X window has an icon" 1 has_icon
if wait_until_active "$x_window"; then echo "ok: active at start"; else expect "active at start" no yes; fi
# Read once the window manager has taken the window, as the active one: kept out of the task bar or pager, it
# would be so by then.
skipping() { xprop -id "$x_window" _NET_WM_STATE | grep -c 'SKIP_TASKBAR\|SKIP_PAGER' || true; }
expect_within 30 "X window kept out of the task bar or pager" 0 skipping
xdotool type --delay 20 Hello
click_at "${command1[@]}"
expect_within 30 '"Hello" typed right after start' 52/URYYB/91 results

code_word Hello
expect_within 30 '"Hello"' 52/URYYB/91 results
code_word abc1
expect_within 30 '"abc1"' Erreur// results

paste_word "$(printf 'A%.0s' $(seq 32768))"
expect_within 30 "windows after 32768 letters" 2 windows_count
# The keys below go to the message box once it, not the window, is the active one.
message_box_active() {
    local active
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p')
    [[ -n "$active" ]] && ((active != 0 && active != x_window))
}
wait_until 30 message_box_active || true
# Qt's message boxes copy their title, text and buttons on ctrl+c.
message_box_says() { copy_focused | grep -c '^A length or a letter sum went past 32767' || true; }
expect_within 30 "message box text" 1 message_box_says
xdotool key Return
expect_within 30 "windows once the message box is closed" 1 windows_count
# And the clicks below to the window once it is the active one again.
wait_until_active "$x_window" || true
code_word Hello
expect_within 30 '"Hello" after the overflow' 52/URYYB/91 results

if close_by_close_box; then echo "ok: closed through the close box, status 0"; else failures=$((failures + 1)); fi
((failures == 0)) || { cat "$x_session_work/program.log"; exit 1; }
