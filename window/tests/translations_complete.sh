#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless every catalogue translates every text the window's sources mark for translation, and no
# other, with every plural form its language has: lupdate brings a scratch copy of each catalogue up to date
# with the sources, and nothing in it may be left untranslated or be gone from the sources, nor any plural
# form empty (lupdate adds an empty one where a catalogue has fewer than its language takes, Polish's three).
# usage: translations_complete.sh LUPDATE WINDOW_SOURCE_DIR
set -euo pipefail
lupdate=$1
window=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for catalogue in "$window"/translations/*.ts; do
    copy="$scratch/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    options=(-locations none -silent)
    # English is the sources' own language: its catalogue holds the plural forms only.
    [[ "$copy" == *_en.ts ]] && options+=(-pluralonly)
    "$lupdate" "${options[@]}" "$window"/*.cpp "$window"/*.h -ts "$copy"
    if grep -n -B3 -E 'type="(unfinished|vanished|obsolete)"|<numerusform( [^>]*)?(/>|></numerusform>)' "$copy"; then
        echo "$(basename "$catalogue"): the texts above are untranslated, lack a plural form or are no longer in the sources"
        status=1
    fi
done
exit $status
