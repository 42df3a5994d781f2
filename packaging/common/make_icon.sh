#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: make_icon.sh DRAWING.xpm OUTPUT.ico
#        make_icon.sh DRAWING.xpm OUTPUT.png SIZE
#
# The program file's icon: the 48-pixel drawing as it is, and 32- and 16-pixel reductions of it for
# Explorer's smaller views, each stored with a 256-colour palette. The reductions average each pixel's area
# and keep a pixel opaque when more than half of it was.
# With a SIZE, one PNG of SIZE x SIZE instead (the desktop's icons, the page's app icons): the drawing enlarged by the largest
# whole factor that fits, pixel for pixel, centred on a transparent square.
set -euo pipefail
drawing=$1 output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# netpbm reads the classic XPM declaration only, not a const one.
sed 's/^static const char \*const /static char */' "$drawing" \
  | xpmtoppm --alphaout="$work/alpha.pbm" >"$work/colour.ppm"
if (($# > 2)); then
  size=$3
  read -r width _ < <(pamfile -size "$work/colour.ppm")
  factor=$((size / width)) margin=$(((size - size / width * width) / 2))
  ((factor >= 1)) || { echo "make_icon.sh: $size is smaller than the drawing" >&2; exit 1; }
  pad=(-left "$margin" -top "$margin" -right "$((size - factor * width - margin))" -bottom "$((size - factor * width - margin))")
  pamenlarge "$factor" "$work/colour.ppm" | pnmpad "${pad[@]}" >"$work/big.ppm"
  # Black in the mask is transparent.
  pamenlarge "$factor" "$work/alpha.pbm" | pnmpad -black "${pad[@]}" >"$work/big.pbm"
  pnmtopng -compression=9 -alpha="$work/big.pbm" "$work/big.ppm" >"$output"
  exit 0
fi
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
