#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program natively on a headless Wayland compositor (weston) and watches the protocol:
# it must connect, title its toplevel, answer the compositor's configure and show a buffer, and give its
# toplevel the desktop entry's name as its app id, by which a Wayland desktop finds the entry's icon and name. A Wayland
# compositor, not the client, closes toplevels, so the program is then ended with SIGTERM.
set -euo pipefail
program=$1
desktop_entries=("$(dirname "$0")"/../../packaging/linux/*.desktop)
app_id=$(basename "${desktop_entries[0]}" .desktop)

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY

socket=tavrin-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
pids+=("$weston_pid")
# Until weston listens on its socket, for at most 10 s, or ends.
deadline=$((SECONDS + 10))
until [[ -S "$runtime/$socket" ]]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || ((SECONDS >= deadline)); then
        echo "weston did not start"
        cat "$runtime/weston.log"
        exit 1
    fi
    sleep 0.05
done

WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$runtime/protocol.log" &
program_pid=$!
pids+=("$program_pid")

# Shown: a buffer attached and committed after the surface's configure was acknowledged. libwayland's log
# names an object interface@id in Debian 12 (1.21) and interface#id in Debian 13 (1.23).
shown() {
    awk '/xdg_toplevel[@#][0-9]+\.set_title\(" Tavrin A=1"\)/ {titled = 1}
         titled && /-> xdg_surface[@#][0-9]+\.ack_configure/ {configured = 1}
         configured && /-> wl_surface[@#][0-9]+\.attach\(wl_buffer/ {attached = 1}
         attached && /-> wl_surface[@#][0-9]+\.commit\(\)/ {found = 1}
         END {exit !found}' "$runtime/protocol.log"
}
# Up to 90 s, by the clock: under an emulator on a loaded machine the first frame has taken over 10 s.
deadline=$((SECONDS + 90))
until shown; do
    kill -0 "$program_pid" 2>/dev/null && ((SECONDS < deadline)) || break
    sleep 0.1
done
if ! shown; then
    echo "the window did not show on Wayland"
    tail -20 "$runtime/protocol.log"
    exit 1
fi

grep -qE "xdg_toplevel[@#][0-9]+\.set_app_id\(\"${app_id//./\\.}\"\)" "$runtime/protocol.log" || {
    echo "the toplevel's app id is not the desktop entry's name, $app_id:"
    grep -E 'set_app_id' "$runtime/protocol.log" || echo "(no set_app_id)"
    exit 1
}

kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
[[ $status -eq 143 ]] || { echo "the program ended with status $status, not by the SIGTERM sent"; exit 1; }
echo "connected to weston, titled ' Tavrin A=1', app id $app_id, configured and showed a buffer; ended by SIGTERM"
