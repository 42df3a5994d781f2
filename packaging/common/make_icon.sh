#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: make_icon.sh DRAWING.xpm OUTPUT.ico
#
# The program file's icon: the 48-pixel drawing as it is, and 32- and 16-pixel reductions of it for
# Explorer's smaller views, each stored with a 256-colour palette. The reductions average each pixel's area
# and keep a pixel opaque when more than half of it was.
set -euo pipefail
drawing=$1 output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# netpbm reads the classic XPM declaration only, not a const one.
sed 's/^static const char \*const /static char */' "$drawing" \
  | xpmtoppm --alphaout="$work/alpha.pbm" >"$work/colour.ppm"
pnmtopng -alpha="$work/alpha.pbm" "$work/colour.ppm" >"$work/48.png"
images=("$work/48.png")
for size in 32 16; do
  pamscale -quiet -width "$size" -height "$size" "$work/colour.ppm" >"$work/colour$size.ppm"
  pamscale -quiet -width "$size" -height "$size" "$work/alpha.pbm" | pamditherbw -quiet -threshold -value 0.5 \
    >"$work/alpha$size.pbm"
  pnmtopng -alpha="$work/alpha$size.pbm" "$work/colour$size.ppm" >"$work/$size.png"
  images+=("$work/$size.png")
done
icotool --create --bit-depth=8 --output="$output" "${images[@]}"
