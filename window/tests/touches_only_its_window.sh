#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program under strace with an empty home, codes one word and closes it; fails if it opened
# any file for writing, created anything, or connected to anything but the X display.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../test_support/sessions/x_session.sh"
start_x_session

home="$x_session_work/home"
runtime="$x_session_work/runtime"
trace="$x_session_work/trace"
mkdir "$home"
mkdir -m 700 "$runtime"

# A clean environment, so nothing of the caller's (a session bus, a settings path) leaks in; only the
# sanitizers' settings pass, for sanitized builds. LeakSanitizer cannot run under ptrace, so it is off here
# (the other tests run it).
sanitizer_settings=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
[[ -n "${UBSAN_OPTIONS:-}" ]] && sanitizer_settings+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
env -i DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    "${sanitizer_settings[@]}" strace -f -qq -o "$trace" -e trace=%file,%network "$program" >"$x_session_work/program.log" 2>&1 &
tracer_pid=$!
x_session_pids+=("$tracer_pid")

window=$(wait_for_window "$tracer_pid") || { echo "the program ended without a window"; cat "$x_session_work/program.log"; exit 1; }
type_and_click "$window" Hello "$tracer_pid" || { cat "$x_session_work/program.log"; exit 1; }
close_and_expect_exit "$window" "$tracer_pid" || { cat "$x_session_work/program.log"; exit 1; }

failures=$(awk -v display="${DISPLAY#:}" '
    # Opens meant for writing, whether or not they succeeded; /dev/null is the one harmless sink.
    /open(at|at2)?\(|creat\(/ && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(/ && !/"\/dev\/null"/ { print "write: " $0; next }
    # Anything made, moved or removed on disk.
    /(mkdir|mkdirat|rename|renameat2?|link|linkat|symlink|symlinkat|unlink|unlinkat|mknod|mknodat)\(/ && / = 0$/ { print "change: " $0; next }
    # Sockets: only the X display, and the local name-service cache, may be reached.
    /connect\(/ {
        if ($0 ~ ("/tmp/\\.X11-unix/X" display "\"")) next
        if ($0 ~ /"\/(var\/)?run\/nscd\/socket"/) next
        print "connect: " $0
    }
' "$trace")
created=$(find "$home" "$runtime" -mindepth 1)

if [[ -n "$failures$created" ]]; then
    [[ -n "$failures" ]] && printf '%s\n' "$failures"
    [[ -n "$created" ]] && printf 'created: %s\n' $created
    exit 1
fi
echo "read and wrote nothing but its window ($(wc -l <"$trace") traced calls)"
