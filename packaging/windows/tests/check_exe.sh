#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: check_exe.sh ZIP OBJDUMP SOURCE_TARBALL SOURCE_DIR
#
# Checks the zip's tavrin.exe as Windows reads it: a GUI-subsystem program, linked for address-space
# randomisation and no-execute data, whose icon resource holds the 48-pixel drawing in 256 colours, with its
# manifest and a copyright line; the zip itself: the program, the three Qt plugins, Qt's French texts and
# exactly the DLLs something in it imports, every one stripped, a README, and the licence notices of all of
# them with an index naming each; and the source tarball beside it: the source of a commit of SOURCE_DIR's
# repository, byte for byte as scripts/make-dist makes it again, which the README and the index name.
set -euo pipefail
zip=$1 objdump=$2 tarball=$3 source_dir=$4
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

# The manifest Windows reads at start (resource 1 of type 24): made for Windows 10 and 11, scaling itself per
# monitor as Qt asks at run time, not elevated, UTF-8 for narrow-character calls, common controls 6.
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe" | tr -s ' \t\r\n' ' ')
for wanted in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' '>PerMonitorV2</dpiAwareness>' \
  '>true/pm</dpiAware>' '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
  '>UTF-8</activeCodePage>' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
  grep -qF -- "$wanted" <<<"$manifest" || fail "the manifest lacks $wanted"
done
version_info=$(wrestool -x --raw --type=16 "$exe" | iconv -c -f UTF-16LE -t UTF-8 | tr -d '\0')
grep -qF 'Copyright © 2026 The Tavrin A=1 developers' <<<"$version_info" || fail "the version resource has no copyright line"

# The program's licence, Qt's, the notices of the third-party code compiled into Qt's DLLs and of the
# compiler's runtime, and their index.
notices=(README.txt GPL-3.0-or-later.txt LGPL-3.0.txt Qt.txt zlib.txt PCRE2.txt double-conversion.txt easing.txt
  TinyCBOR.txt MD4-MD5.txt SHA-2.txt SHA-3.txt Unicode.txt libpng.txt HarfBuzz.txt FreeType.txt GCC-runtime.txt
  winpthreads.txt Qt-translations.txt)
listed=(tavrin.exe README.txt platforms/qwindows.dll styles/qmodernwindowsstyle.dll imageformats/qico.dll
  translations/qtbase_fr.qm "${notices[@]/#/LICENSES/}")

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
  grep -qF "scripts/build-qt windows" "$index" || fail "LICENSES/README.txt does not say what rebuilds Qt"
  grep -qF "$(basename "$tarball")" "$index" || fail "LICENSES/README.txt does not name the source tarball"
fi

# The README: in Windows' line ends, saying how to start the program, its licence and where its source is.
readme="$top/README.txt"
if [[ -f "$readme" ]]; then
  [[ $(grep -c $'\r$' "$readme") -eq $(wc -l <"$readme") ]] || fail "README.txt does not end every line with CR LF"
  readme_text=$(tr -d '\r' <"$readme" | tr '\n' ' ')
  for wanted in "Extract the whole folder, then start tavrin.exe" "GNU General Public License, version 3 or later" \
    "$(basename "$tarball")"; do
    grep -qF "$wanted" <<<"$readme_text" || fail "README.txt does not say '$wanted'"
  done
fi

# The source beside the zip: a commit's, with the script that rebuilds Qt, and made again the same.
if [[ -f "$tarball" ]]; then
  name=$(basename "$tarball" .tar.gz)
  tar -tzf "$tarball" >"$work/source_files"
  grep -qx "$name/scripts/build-qt" "$work/source_files" || fail "$name.tar.gz lacks scripts/build-qt"
  commit=$(gzip -dc "$tarball" | git get-tar-commit-id || true)
  if [[ -z "$commit" ]]; then
    fail "$name.tar.gz names no commit"
  else
    again=$("$source_dir/scripts/make-dist" "$work/again" "$commit")
    cmp -s "$tarball" "$again" || fail "$name.tar.gz is not what make-dist makes of commit $commit"
    echo "source: $name.tar.gz, commit $commit, made again the same"
  fi
else
  fail "no source tarball $(basename "$tarball") beside the zip"
fi
while read -r file; do
  [[ "$file" =~ \.(exe|dll)$ ]] || continue
  "$objdump" -t "$top/$file" | grep -q '^\[ *0\]' && fail "$file still has its symbol table"
done <"$work/files"
echo "zip: $(tr '\n' ' ' <"$work/files")"
((failures == 0))
