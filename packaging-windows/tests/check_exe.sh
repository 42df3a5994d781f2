#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: check_exe.sh ZIP OBJDUMP
#
# Checks the zip's tavrin.exe as Windows reads it: a GUI-subsystem program, linked for address-space
# randomisation and no-execute data, whose icon resource holds the 48-pixel drawing in 256 colours; and the
# zip itself: the program, its licence, the three Qt plugins and exactly the DLLs something in it imports,
# every one stripped.
set -euo pipefail
zip=$1 objdump=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
top=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
exe="$top/tavrin.exe"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

headers=$("$objdump" -p "$exe")
grep -q '^Subsystem[[:space:]]*00000002[[:space:]]*(Windows GUI)' <<<"$headers" || fail "not a Windows GUI program"
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  grep -qx "[[:space:]]*$flag" <<<"$headers" || fail "tavrin.exe lacks $flag"
done
grep -E '^Subsystem|^DllCharacteristics|^[[:space:]]+(HIGH_ENTROPY_VA|DYNAMIC_BASE|NX_COMPAT)$' <<<"$headers"

wrestool -x --type=group_icon "$exe" >"$work/icon.ico"
icons=$(icotool -l "$work/icon.ico")
echo "$icons"
grep -q -- '--width=48 --height=48 --bit-depth=8 --palette-size=256' <<<"$icons" || fail "no 48x48 icon in 256 colours"

# Each DLL at the top is imported by some file of the zip; anything else is one of the listed files.
(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
for file in $(grep -Ei '\.(exe|dll)$' "$work/files"); do
  "$objdump" -p "$top/$file" | awk '/DLL Name:/ {print tolower($3)}'
done | sort -u >"$work/imported"
while read -r file; do
  case "$file" in
    tavrin.exe | LICENSES/GPL-3.0-or-later.txt | platforms/qwindows.dll | styles/qwindowsvistastyle.dll | imageformats/qico.dll) ;;
    */*) fail "unexpected file $file" ;;
    *.dll) grep -qx "${file,,}" "$work/imported" || fail "$file is in the zip but nothing imports it" ;;
    *) fail "unexpected file $file" ;;
  esac
done <"$work/files"
for wanted in tavrin.exe LICENSES/GPL-3.0-or-later.txt platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll; do
  grep -qx "$wanted" "$work/files" || fail "$wanted is missing"
done
while read -r file; do
  [[ "$file" =~ \.(exe|dll)$ ]] || continue
  "$objdump" -t "$top/$file" | grep -q '^\[ *0\]' && fail "$file still has its symbol table"
done <"$work/files"
echo "zip: $(tr '\n' ' ' <"$work/files")"
((failures == 0))
