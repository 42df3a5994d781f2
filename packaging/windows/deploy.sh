#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: deploy.sh STAGE PROGRAM.exe LIBRARY_DIRS OBJDUMP STRIP PLUGIN... -- LICENCE...
#
# Fills STAGE with what the portable program needs and nothing more: the program, the given Qt plugins in
# their folders, and every DLL these load, found by following their import tables (objdump -p) through the
# colon-separated LIBRARY_DIRS; a DLL found in none of them is the system's. Then strips the copies and adds
# the licence texts under LICENSES/.
set -euo pipefail
stage=$1 program=$2 library_dirs=$3 objdump=$4 strip=$5
shift 5
plugins=()
while (($#)) && [[ "$1" != "--" ]]; do plugins+=("$1"); shift; done
shift
licences=("$@")

rm -rf "$stage"
mkdir -p "$stage"
cp "$program" "$stage/tavrin.exe"
queue=("$stage/tavrin.exe")
for plugin in "${plugins[@]}"; do
  folder="$stage/$(basename "$(dirname "$plugin")")"
  mkdir -p "$folder"
  cp "$plugin" "$folder/"
  queue+=("$folder/$(basename "$plugin")")
done

IFS=: read -r -a dirs <<<"$library_dirs"
declare -A seen=()
system=()
while ((${#queue[@]})); do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [[ -n "${seen[$key]:-}" ]] && continue
    seen[$key]=1
    found=""
    for dir in "${dirs[@]}"; do
      [[ -f "$dir/$dll" ]] && { found="$dir/$dll"; break; }
    done
    if [[ -z "$found" ]]; then
      system+=("$dll")
      continue
    fi
    cp "$found" "$stage/"
    queue+=("$stage/$dll")
  done < <("$objdump" -p "$file" | awk '/DLL Name:/ {print $3}')
done

find "$stage" -name '*.exe' -o -name '*.dll' | xargs "$strip" --strip-all
mkdir -p "$stage/LICENSES"
cp "${licences[@]}" "$stage/LICENSES/"
echo "Staged $(find "$stage" -type f | wc -l) files; from the system: ${system[*]}"
