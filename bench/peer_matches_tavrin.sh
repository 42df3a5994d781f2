#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless the tkinter peer's command leaves in the result fields what tavrin's window does, for words
# that reach each of its outcomes: letters, "Erreur", an empty input, and an overflow at each step. A peer
# that computes something else is no peer, so bench/startup runs this before it times anything.
# usage: peer_matches_tavrin.sh TAVRIN_FACTS PEER
set -euo pipefail
facts=$1
peer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Z is the dearest letter (26) and A the cheapest (1, though 14 once encoded); a face outside the BMP is two
# UTF-16 units, the units a length is counted in.
zs=$(printf 'Z%.0s' $(seq 1261))
as=$(printf 'A%.0s' $(seq 2341))
longest=$(printf 'A%.0s' $(seq 32767))
faces=$(printf '\U0001F600%.0s' $(seq 16384))
words=(Hello abc1 "" AbCz "Hello World" $'\u0141odz' "caf"$'\u00e9' $'\uff21'
    "${zs:1}" "$zs" "${as:1}" "$as" "$longest" "${longest}A" "$faces")

"$facts" "${words[@]}" >"$work/tavrin"
python3 -B "$peer" --results "${words[@]}" >"$work/peer"
if ! cmp -s "$work/tavrin" "$work/peer"; then
    echo "the tkinter peer's results differ from tavrin's (line N is the N-th word; lines cut at 100 characters):"
    diff "$work/tavrin" "$work/peer" | sed 's/^</tavrin/; s/^>/peer  /' | cut -c1-100
    exit 1
fi
echo "the tkinter peer shows what tavrin shows for all ${#words[@]} words"
