# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests: a private virtual X display with a window manager, torn down on exit,
# and helpers to find, drive and close the program's window.

x_session_pids=()
x_session_work=$(mktemp -d)
end_x_session() {
    local pid
    for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$x_session_work"
}
trap end_x_session EXIT

# Fails, with its log, unless the process started last is still running.
still_running() {
    kill -0 "${x_session_pids[-1]}" 2>/dev/null || { echo "$1 ended:"; cat "$x_session_work/$2"; return 1; }
}

# Starts Xvfb on a free display, with no window manager; exports DISPLAY.
start_x_display() {
    exec {display_fd}>"$x_session_work/display"
    # -noreset: a reset, each time the last client leaves, would turn away a client connecting meanwhile.
    Xvfb -noreset -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$x_session_work/xvfb.log" 2>&1 &
    x_session_pids+=($!)
    until [[ -s "$x_session_work/display" ]]; do still_running Xvfb xvfb.log || return 1; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$x_session_work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts Xvfb on a free display and a window manager on it, openbox unless another is named, and waits until
# it manages the display; exports DISPLAY.
start_x_session() {
    start_x_display || return 1
    local manager=${1:-openbox}
    if [[ "$manager" == openbox ]]; then
        # openbox claims the display before it manages (a window mapped in between stays unmapped), and
        # runs its startup command once it manages.
        openbox --startup "touch $x_session_work/window-manager-ready" >"$x_session_work/window-manager.log" 2>&1 &
    else
        "$manager" >"$x_session_work/window-manager.log" 2>&1 &
    fi
    x_session_pids+=($!)
    if [[ "$manager" == openbox ]]; then
        until [[ -e "$x_session_work/window-manager-ready" ]]; do
            still_running "$manager" window-manager.log || return 1
            sleep 0.05
        done
    else
        # Others answer for the display once they manage it.
        until wmctrl -m >/dev/null 2>&1; do still_running "$manager" window-manager.log || return 1; sleep 0.05; done
    fi
}

# Prints the id of the program's visible window once it has one; fails if the process PID ends first.
wait_for_window() {
    until xdotool search --onlyvisible --name '^ Tavrin A=1$' 2>/dev/null | awk 'NR == 1 {print} END {exit NR == 0}'; do
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.05
    done
}

# Starts the program (with a private runtime folder) and waits for its window; sets program_pid and window,
# or fails with the program's output.
launch_program() {
    export XDG_RUNTIME_DIR="$x_session_work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    "$1" >"$x_session_work/program.log" 2>&1 &
    program_pid=$!
    x_session_pids+=("$program_pid")
    if ! window=$(wait_for_window "$program_pid"); then
        echo "the program ended without showing a window titled ' Tavrin A=1'"
        cat "$x_session_work/program.log"
        return 1
    fi
}

# The X server's time now: the time of a change to a property of the root window, as a client watching it
# is told.
server_time() {
    local log="$x_session_work/server-time" watcher time mark=0
    : >"$log"
    xev -root -event property >"$log" 2>&1 &
    watcher=$!
    # The watcher is told of a change only once it listens, which nothing announces: the mark changes until
    # it has been told.
    until time=$(sed -n 's/.*(_TAVRIN_TEST_MARK), time \([0-9]*\),.*/\1/p' "$log" | head -n1) && [[ -n "$time" ]]; do
        kill -0 "$watcher" 2>/dev/null || { echo "xev ended:" >&2; cat "$log" >&2; return 1; }
        mark=$((mark + 1))
        xprop -root -f _TAVRIN_TEST_MARK 32c -set _TAVRIN_TEST_MARK "$mark"
        sleep 0.02
    done
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    echo "$time"
}

# The time of the last key or button press the program has taken, as it tells the window manager
# (_NET_WM_USER_TIME, on a window of its own for that where it keeps one); 0 before the first.
user_time() {
    local holder time
    holder=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
    time=$(xprop -id "${holder:-$1}" _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.* = //p')
    echo "${time:-0}"
}

# Types a word into the focused input field and clicks "Coder", and waits until the program has taken the
# click: its user time is then that of the button's press, which is later than any key typed. The program
# handles its events in order, so whatever reaches it afterwards (the window manager's close, say) comes
# after the word is coded. Fails if the program ends first, or has not taken the click within 30 seconds.
type_and_click() {
    local window=$1 word=$2 program_pid=$3 typed deadline=$((SECONDS + 30))
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool type --window "$window" --delay 20 "$word"
    typed=$(server_time) || return 1
    xdotool mousemove --window "$window" 212 30 click 1
    until (( $(user_time "$window") > typed )); do
        kill -0 "$program_pid" 2>/dev/null || { echo "the program ended before it took the click"; return 1; }
        ((SECONDS < deadline)) || { echo "the program did not take the click within 30 s"; return 1; }
        sleep 0.05
    done
}

# Asks the window manager to close the window, as its close box does, and waits for the process to end;
# fails unless it ends with status 0.
close_and_expect_exit() {
    wmctrl -i -c "$1"
    expect_exit "$2"
}

# Waits up to 30 seconds for the process whose window was just closed, a child of this shell, to end; fails
# unless it ends with status 0. One still running then (a window whose closing does not end the program) is
# stopped and fails.
expect_exit() {
    local pid=$1 status=0 deadline=$((SECONDS + 30))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program still runs 30 s after its window was closed"
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || { echo "the program ended with status $status"; return 1; }
}

# Says whether what was seen is what was expected; the misses are counted in failures.
failures=0
expect() {
    local what=$1 actual=$2 expected=$3
    if [[ "$actual" == "$expected" ]]; then
        echo "ok: $what: $actual"
    else
        echo "FAILED: $what: '$actual', expected '$expected'"
        failures=$((failures + 1))
    fi
}

# Runs the command, which reads something and prints it, until it prints the expected text, for at most the
# given seconds: what is read may not be there yet. Prints what it read last; fails unless that is the
# expected text.
read_until() {
    local deadline=$((SECONDS + $1)) expected=$2 actual
    shift 2
    until actual=$("$@"); [[ "$actual" == "$expected" ]]; do
        ((SECONDS < deadline)) || { printf '%s' "$actual"; return 1; }
        sleep 0.1
    done
    printf '%s' "$actual"
}

# As expect, with what the command reads (read_until) once it reads the expected text, or last read in the
# given seconds.
expect_within() {
    local seconds=$1 what=$2 expected=$3
    shift 3
    expect "$what" "$(read_until "$seconds" "$expected" "$@")" "$expected"
}

# Runs the command, which reads something and makes its checks of it with expect, again until none fails, for
# at most the given seconds: for the checks of what must be read at once, as the parts of one page, where
# those that expect a part's absence hold only once the others show the whole is there. Shows the checks of
# the last run and counts its failures.
expect_all_within() {
    local deadline=$((SECONDS + $1)) log="$x_session_work/checks" missed
    shift
    while :; do
        missed=$(failures=0; "$@" >"$log"; echo "$failures")
        ((missed == 0 || SECONDS >= deadline)) && break
        sleep 0.1
    done
    cat "$log"
    failures=$((failures + missed))
}
