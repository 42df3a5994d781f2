#!/usr/bin/env bash
# Starts the real program on a virtual X display with a window manager, checks the window it maps, asks the
# window manager to close it as its close box would, and expects the program to end with status 0.
set -euo pipefail
program=$1

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^ Tavrin A=1$' | head -n1)
[[ -n "$window" ]] || { echo "no window titled ' Tavrin A=1' appeared"; exit 1; }

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ "$title" == " Tavrin A=1" ]] || { echo "title is '$title'"; exit 1; }

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ "$size" == "298x61" ]] || { echo "client area is $size, not 298x61"; exit 1; }

# Motif hints: functions (second field) must offer neither minimize (8) nor maximize (16).
hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
IFS=', ' read -r -a fields <<<"$hints"
(( ${#fields[@]} >= 2 )) || { echo "no Motif hints: '$hints'"; exit 1; }
(( (fields[0] & 1) && !(fields[1] & 24) )) || { echo "Motif hints allow minimize or maximize: $hints"; exit 1; }

wmctrl -i -c "$window"
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program was still running 5 seconds after its window was closed"
    exit 1
fi
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || { echo "the program ended with status $status"; cat "$work/program.log"; exit 1; }
echo "window ' Tavrin A=1' $size mapped, closed by the window manager, exit status 0"
