#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: make_installer.sh STAGE VERSION ICON OUTPUT.exe
#
# Builds the NSIS installer of the staged files, each with the time SOURCE_DATE_EPOCH gives
# (copy_at_source_time.sh). The install and uninstall lists are written from the stage, in one fixed order, so
# the uninstaller removes each file and folder the installer made, and nothing it did not make (RMDir leaves a
# folder that still holds something of the user's); the files apart from the folders, so that it can tell
# whether every file went.
set -euo pipefail
version=$2 icon=$(realpath "$3") output=$(realpath -m "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The installer keeps each file's time, and puts it on the installed file.
stage="$work/stage"
"$(dirname "$0")/../common/copy_at_source_time.sh" "$1" "$stage"

windows_path() { local path=${1#./}; echo "${path//\//\\}"; }
{
  cd "$stage"
  find . -type f | LC_ALL=C sort | while read -r file; do
    folder=$(dirname "$file")
    if [[ "$folder" == . ]]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\$(windows_path "$folder")\""; fi
    echo "File \"$stage/${file#./}\""
  done
  echo 'SetOutPath "$INSTDIR"'
} >"$work/install.nsh"
(cd "$stage" && find . -type f | LC_ALL=C sort | while read -r file; do echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""; done) \
  >"$work/uninstall_files.nsh"
(cd "$stage" && find . -type d ! -name . | LC_ALL=C sort -r | while read -r dir; do echo "RMDir \"\$INSTDIR\\$(windows_path "$dir")\""; done) \
  >"$work/uninstall_folders.nsh"

# What the files hold, not what they take on this file system.
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
makensis -V2 -NOCD -INPUTCHARSET UTF8 \
  "-DVERSION=$version" "-DSTAGE=$stage" "-DICON=$icon" "-DOUTPUT=$output" "-DSIZE_KB=$size_kb" \
  "-DINSTALL_LIST=$work/install.nsh" "-DUNINSTALL_FILES=$work/uninstall_files.nsh" \
  "-DUNINSTALL_FOLDERS=$work/uninstall_folders.nsh" \
  "$(dirname "$0")/installer.nsi"
