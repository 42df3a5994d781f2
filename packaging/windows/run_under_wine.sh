#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: run_under_wine.sh PREFIX LIBRARY_DIRS PROGRAM.exe [ARGUMENTS...]
#
# Runs a cross-built console program under Wine, in the private prefix PREFIX (made on first use), with the
# colon-separated LIBRARY_DIRS searched for its DLLs, and exits with the program's status. Runs in one
# prefix take turns, and each ends by stopping the prefix's wineserver, so none outlives its test.
set -euo pipefail
prefix=$1 library_dirs=$2
shift 2
source "$(dirname "$0")/wine_environment.sh" "$prefix"

# Console programs need no display; never reach for the user's.
unset DISPLAY WAYLAND_DISPLAY
winepath=""
IFS=: read -r -a dirs <<<"$library_dirs"
for dir in "${dirs[@]}"; do winepath+="Z:${dir//\//\\};"; done
export WINEPATH="$winepath"

exec 9>"$prefix.lock"
flock 9
make_wine_prefix
status=0
wine "$@" || status=$?
# Gone before the lock is let go: a wine started by the next run must not meet a server still ending.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
exit "$status"
