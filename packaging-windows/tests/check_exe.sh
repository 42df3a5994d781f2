#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: check_exe.sh ZIP OBJDUMP
#
# Checks the zip's tavrin.exe as Windows reads it: a GUI-subsystem program, linked for address-space
# randomisation and no-execute data, whose icon resource holds the 48-pixel drawing in 256 colours; and the
# zip itself: the program, the three Qt plugins and exactly the DLLs something in it imports, every one
# stripped, and the licence notices of all of them with an index naming each.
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

# The program's licence, Qt's, the notices of the third-party code compiled into Qt's DLLs and of the
# compiler's runtime, and their index.
notices=(README.txt GPL-3.0-or-later.txt LGPL-3.0.txt Qt.txt zlib.txt PCRE2.txt double-conversion.txt easing.txt
  TinyCBOR.txt MD4-MD5.txt SHA-2.txt SHA-3.txt Unicode.txt libpng.txt HarfBuzz.txt MD4C.txt GCC-runtime.txt
  winpthreads.txt)
listed=(tavrin.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll "${notices[@]/#/LICENSES/}")

# Each DLL at the top is imported by some file of the zip; anything else is one of the listed files.
(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
for file in $(grep -Ei '\.(exe|dll)$' "$work/files"); do
  "$objdump" -p "$top/$file" | awk '/DLL Name:/ {print tolower($3)}'
done | sort -u >"$work/imported"
printf '%s\n' "${listed[@]}" >"$work/listed"
while read -r file; do
  if grep -qxF "$file" "$work/listed"; then continue; fi
  case "$file" in
    */*) fail "unexpected file $file" ;;
    *.dll) grep -qx "${file,,}" "$work/imported" || fail "$file is in the zip but nothing imports it" ;;
    *) fail "unexpected file $file" ;;
  esac
done <"$work/files"
for wanted in "${listed[@]}"; do
  grep -qxF "$wanted" "$work/files" || fail "$wanted is missing"
done

# The index names every notice and every DLL, so that nothing is shipped without its licence.
index="$top/LICENSES/README.txt"
if [[ -f "$index" ]]; then
  for file in "${notices[@]:1}" $(grep -Ei '\.dll$' "$work/files" | xargs -r -n1 basename); do
    grep -qF "$file" "$index" || fail "LICENSES/README.txt does not name $file"
  done
  grep -q 'apt-get source qt6-base=[0-9]' "$index" || fail "LICENSES/README.txt does not name Qt's source package version"
  grep -qF scripts/build-windows-qt "$index" || fail "LICENSES/README.txt does not say what rebuilds Qt"
fi
while read -r file; do
  [[ "$file" =~ \.(exe|dll)$ ]] || continue
  "$objdump" -t "$top/$file" | grep -q '^\[ *0\]' && fail "$file still has its symbol table"
done <"$work/files"
echo "zip: $(tr '\n' ' ' <"$work/files")"
((failures == 0))
