#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: french_under_wine.sh ZIP PREFIX WINDOW_PROBE.exe
#
# Runs the zip's tavrin.exe under Wine in a French locale and expects Qt's own texts in French too: the
# input field's context menu copies on "Cop&ier", its French mnemonic, which the English menu ("&Copy",
# "Cu&t", ...) does not have.
set -euo pipefail
zip=$1
source "$(dirname "$0")/wine_session.sh" "$2" "$3"

use_locale fr_FR
unzip -q "$zip" -d "$x_session_work/unpacked"
launch_exe "$(find "$x_session_work/unpacked" -name tavrin.exe)"

click_at "${text1[@]}"
xdotool type --delay 20 Bonjour
xdotool key ctrl+a
marker="(nothing copied)"
printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
xdotool mousemove $((client_x + text1[0])) $((client_y + text1[1])) click 3
# The mnemonic only once the menu is up: before, it would be typed into the field.
if ! wait_until 30 popup_shown; then
    echo "FAILED: no context menu came up"
    cat "$x_session_work/program.log"
    exit 1
fi
xdotool key i
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
copied=$(read_until 30 Bonjour clipboard) || true
xdotool key Escape
if [[ "$copied" == Bonjour ]]; then
    echo "ok: the context menu's French \"Copier\" copied the field's text"
else
    echo "FAILED: the context menu has no French \"Cop&ier\": the clipboard holds '$copied'"
    cat "$x_session_work/program.log"
    exit 1
fi
close_by_close_box
