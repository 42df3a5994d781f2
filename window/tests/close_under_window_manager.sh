#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program under a window manager, checks the window it maps, closes it as its close box
# would, and expects the program to end with status 0.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../test_support/sessions/x_session.sh"
start_x_session
launch_program "$program"

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ "$title" == " Tavrin A=1" ]] || { echo "title is '$title'"; exit 1; }

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ "$size" == "298x61" ]] || { echo "client area is $size, not 298x61"; exit 1; }

# Motif hints: the functions (second field) must offer neither minimize (8) nor maximize (16).
hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
IFS=', ' read -r -a fields <<<"$hints"
(( ${#fields[@]} >= 2 )) || { echo "no Motif hints: '$hints'"; exit 1; }
(( (fields[0] & 1) && !(fields[1] & 24) )) || { echo "Motif hints allow minimize or maximize: $hints"; exit 1; }

close_and_expect_exit "$window" "$program_pid" || { cat "$x_session_work/program.log"; exit 1; }
echo "window ' Tavrin A=1' $size mapped, closed by the window manager, exit status 0"
