# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the end-to-end tests under Wine, with the Wine prefix and the frame probe (win32_frame_probe.cpp):
# a private X display with a window manager, the prefix to itself for the whole test (tests sharing it take
# turns), and helpers to drive tavrin.exe as a user would. On exit the prefix's wineserver is stopped, then
# the display.
wine_session_prefix=$1 win32_frame_probe=$2
tests_dir=$(dirname "${BASH_SOURCE[0]}")
source "$tests_dir/../../../test_support/sessions/x_session.sh"
source "$tests_dir/../wine_environment.sh" "$wine_session_prefix"
# Wine takes the Windows user locale from these; the texts checked are the English ones.
unset LANGUAGE LC_MESSAGES
export LANG=C.UTF-8 LC_ALL=C.UTF-8
end_wine_session() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    end_x_session
}
trap end_wine_session EXIT

exec {wine_lock_fd}>"$WINEPREFIX.lock"
flock "$wine_lock_fd"
start_x_session
make_wine_prefix

# Runs the Wine programs started from here on in a locale such as fr_FR. Wine takes the Windows user locale,
# and so the user's language, from the C library's, so that locale must exist: compiled into the test's own
# folder rather than installed on the machine.
use_locale() {
    mkdir -p "$x_session_work/locales"
    localedef -i "$1" -f UTF-8 "$x_session_work/locales/$1.UTF-8"
    # Only Wine needs it; bash, which took LOCPATH at its own start, would warn that it cannot switch to it.
    export LOCPATH="$x_session_work/locales"
    export LANG="$1.UTF-8" LC_ALL="$1.UTF-8" 2>/dev/null
}

# Sets Wine's dots per inch (LogPixels) for the programs started from here on: Wine 10 reads it when its
# server starts, so the server is stopped for the next program to start a new one.
set_wine_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

title=" Tavrin A=1"
# Controls' centres in the client area, in pixels at 96 dots per inch (the window's twips over 15); Qt
# scales the window with the display's dots per inch, dpi, and click_at the points with it.
text1=(96 16) command1=(212 30) text2=(265 16) text3=(96 45) text4=(265 44)
dpi=96

# Runs the command until it succeeds, for at most the given seconds; fails if it never does.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Prints one line per visible window titled " Tavrin A=1", as win32_frame_probe.cpp describes.
probe_windows() {
    wine "$win32_frame_probe" "$title" | tr -d '\r'
}

# Succeeds once a window titled " Tavrin A=1" shows, the probe's first line then in probe_line.
window_present() {
    probe_line=$(probe_windows | head -n1)
    [[ -n "$probe_line" ]]
}

# Prints how many windows titled " Tavrin A=1" show.
windows_count() {
    probe_windows | wc -l
}

# Succeeds when exactly the given number of windows titled " Tavrin A=1" show.
windows_shown() {
    (($(windows_count) == $1))
}

# Sets, from the probe's line for the window in probe_line, client_width, client_height, client_x, client_y,
# close_x, close_y, tool, minimize, maximize, sizable and appwindow.
read_probe_line() {
    local _
    read -r _ client_width client_height client_x client_y close_x close_y tool minimize maximize sizable appwindow \
        <<<"$probe_line"
}

# Each prints, from the probe, the window's client area as WIDTHxHEIGHT, and its frame's flags tool, appwindow,
# minimize and maximize run together.
client_area() {
    window_present && read_probe_line && echo "${client_width}x${client_height}"
}
frame_flags() {
    window_present && read_probe_line && echo "$tool$appwindow$minimize$maximize"
}

# Succeeds while the program shows a popup, such as a menu, beside its window.
popup_shown() {
    [[ -n "$(wine "$win32_frame_probe" --popups "$title" | tr -d '\r')" ]]
}

# Starts a Windows program and waits up to 30 seconds for its window; sets program_pid and, from the probe,
# client_width, client_height, client_x, client_y, close_x, close_y, tool, minimize, maximize, sizable and
# appwindow.
launch_exe() {
    wine "$1" >"$x_session_work/program.log" 2>&1 &
    program_pid=$!
    if ! wait_until 30 window_present; then
        echo "no window titled '$title' appeared"
        cat "$x_session_work/program.log"
        return 1
    fi
    read_probe_line
}

click_at() {
    xdotool mousemove $((client_x + $1 * dpi / 96)) $((client_y + $2 * dpi / 96)) click 1
    sleep 0.2
}

# Replaces the input field's text with the word, typed, and clicks "Coder".
code_word() {
    click_at "${text1[@]}"
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    click_at "${command1[@]}"
}

# Replaces the input field's text with the clipboard's: for inputs too long to type.
paste_word() {
    printf '%s' "$1" | xclip -i -selection clipboard >/dev/null 2>&1
    click_at "${text1[@]}"
    xdotool key ctrl+a ctrl+v
    sleep 0.5
    click_at "${command1[@]}"
}

# Puts a marker on the X clipboard, sends ctrl+c to the focused window and prints the clipboard, empty when
# the marker is still there after five seconds (copying an empty selection leaves the clipboard alone). Wine
# learns only later that the marker took the X clipboard from it: a copy made before it has learned stays in
# Wine's own clipboard, so ctrl+c is sent again each second, and on a loaded machine Wine can take seconds to
# hand the copy to X. Either way a late copy must not read as an empty field.
copy_focused() {
    local marker="(nothing copied)" copied deadline=$((SECONDS + 5)) sent_at
    printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
    while ((SECONDS <= deadline)); do
        xdotool key ctrl+c
        sent_at=$SECONDS
        while ((SECONDS <= sent_at + 1 && SECONDS <= deadline)); do
            sleep 0.15
            copied=$(xclip -o -selection clipboard 2>/dev/null || true)
            [[ "$copied" == "$marker" ]] || break 2
        done
    done
    [[ "$copied" == "$marker" ]] || printf '%s' "$copied"
}

# Prints the text of the field at the given client point: clicked, all selected, copied.
field_text() {
    click_at "$1" "$2"
    xdotool key ctrl+a
    copy_focused
}

# Prints the three result fields, separated by "/".
results() {
    echo "$(field_text "${text2[@]}")/$(field_text "${text3[@]}")/$(field_text "${text4[@]}")"
}

# Prints the X window that Wine made for the program's window, waiting up to 30 seconds for it to be mapped;
# fails if it is not.
x_window_of_exe() {
    local deadline=$((SECONDS + 30)) window
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1); [[ -n "$window" ]]; do
        ((SECONDS < deadline)) || { echo "no X window titled '$title' within 30 s" >&2; return 1; }
        sleep 0.1
    done
    echo "$window"
}

# Waits up to 5 seconds for the X window to become the active one; fails if it does not.
wait_until_active() {
    local _ active
    for _ in $(seq 50); do
        active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p')
        [[ -n "$active" ]] && (( active == $1 )) && return 0
        sleep 0.1
    done
    return 1
}

# Clicks the window's close box and waits for the program to end; fails unless it ends with status 0.
close_by_close_box() {
    xdotool mousemove "$close_x" "$close_y" click 1
    expect_exit "$program_pid"
}
