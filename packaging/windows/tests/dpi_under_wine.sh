#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: dpi_under_wine.sh ZIP PREFIX WINDOW_PROBE.exe
#
# Runs the zip's tavrin.exe under Wine at 96, 120, 144 and 192 dots per inch: each time the window's client
# area is its 298 x 61 pixels scaled to the display, "Hello" still codes, and closing it ends it. It is
# closed through the window manager: the close box that Wine's hit test reports lies where openbox draws its
# own only at 96 dpi, as Wine's caption metrics scale and openbox's title bar does not.
set -euo pipefail
zip=$1
source "$(dirname "$0")/wine_session.sh" "$2" "$3"

# The prefix is shared with the other tests: back to Wine's default however this test ends.
trap 'wine reg delete "HKCU\\Control Panel\\Desktop" /v LogPixels /f >/dev/null 2>&1 || true; end_wine_session' EXIT

unzip -q "$zip" -d "$x_session_work/unpacked"
exe=$(find "$x_session_work/unpacked" -name tavrin.exe)
failures=0
# Succeeds once the probe reads the window's client area as width x height, give or take a pixel.
size_near() {
    window_present && read_probe_line || return 1
    size_ok=$(( client_width - width <= 1 && width - client_width <= 1
        && client_height - height <= 1 && height - client_height <= 1 ))
    ((size_ok))
}
for dpi in 96 120 144 192; do
    set_wine_dpi "$dpi"
    launch_exe "$exe"
    # Qt scales by dpi / 96 and rounds to whole pixels.
    width=$(( (298 * dpi + 48) / 96 )) height=$(( (61 * dpi + 48) / 96 ))
    size_ok=0
    # The probe read again until the window is that size, or for 30 seconds; the clicks below go by its last
    # line.
    wait_until 30 size_near || true
    code_word Hello
    coded=$(read_until 30 52/URYYB/91 results) || true
    if ((size_ok)) && [[ "$coded" == 52/URYYB/91 ]]; then
        echo "ok: $dpi dpi: client area ${client_width}x${client_height}, \"Hello\" gives $coded"
    else
        echo "FAILED: $dpi dpi: client area ${client_width}x${client_height} (about ${width}x${height} expected), \"Hello\" gives '$coded'"
        failures=$((failures + 1))
    fi
    close_and_expect_exit "$(x_window_of_exe)" "$program_pid" || failures=$((failures + 1))
done
((failures == 0)) || { cat "$x_session_work/program.log"; exit 1; }
