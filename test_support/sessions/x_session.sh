# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests, the package checks and the benchmarks: a private virtual X display with a
# window manager, torn down on exit, and helpers to find, drive and close the program's window.

x_session_pids=()
x_session_work=$(mktemp -d)
end_x_session() {
    local pid
    for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$x_session_work"
}
trap end_x_session EXIT

# Starts Xvfb on a free display, with no window manager; exports DISPLAY.
start_x_display() {
    exec {display_fd}>"$x_session_work/display"
    Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$x_session_work/xvfb.log" 2>&1 &
    x_session_pids+=($!)
    local _
    for _ in $(seq 100); do [[ -s "$x_session_work/display" ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$x_session_work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts Xvfb on a free display and openbox on it; exports DISPLAY.
start_x_session() {
    start_x_display
    local _
    openbox >"$x_session_work/openbox.log" 2>&1 &
    x_session_pids+=($!)
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
}

# Prints the id of the program's visible window, waiting up to 10 seconds for it.
wait_for_window() {
    timeout 10 xdotool search --sync --onlyvisible --name '^ Tavrin A=1$' | head -n1
}

# Starts the program (with a private runtime folder) and waits for its window; sets program_pid and window,
# or fails with the program's output.
launch_program() {
    export XDG_RUNTIME_DIR="$x_session_work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    "$1" >"$x_session_work/program.log" 2>&1 &
    program_pid=$!
    x_session_pids+=("$program_pid")
    window=$(wait_for_window)
    if [[ -z "$window" ]]; then
        echo "no window titled ' Tavrin A=1' appeared"
        cat "$x_session_work/program.log"
        return 1
    fi
}

# Types a word into the focused input field and clicks "Coder".
type_and_click() {
    local window=$1 word=$2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool type --window "$window" --delay 20 "$word"
    xdotool mousemove --window "$window" 212 30 click 1
}

# Asks the window manager to close the window, as its close box does, and waits up to 5 seconds for the
# process to end; fails unless it ends with status 0.
close_and_expect_exit() {
    wmctrl -i -c "$1"
    expect_exit "$2"
}

# Waits up to 5 seconds for the process whose window was just closed to end; fails unless it ends with
# status 0.
expect_exit() {
    local pid=$1 _ status=0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program was still running 5 seconds after its window was closed"
        return 1
    fi
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || { echo "the program ended with status $status"; return 1; }
}
