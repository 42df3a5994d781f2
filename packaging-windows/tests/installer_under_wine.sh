#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: installer_under_wine.sh SETUP.exe PREFIX WINDOW_PROBE.exe ZIP
#
# Installs silently into the Wine prefix, checks the files (the zip's, licence notices included, and the
# uninstaller), the Start-menu entry and the "Apps & features" entry, starts the installed program and
# closes it, then uninstalls silently and expects the prefix to hold none of the installed files, nor the
# entries, afterwards.
set -euo pipefail
setup=$1 zip=$4
source "$(dirname "$0")/wine_session.sh" "$2" "$3"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.tavrin.TavrinA1'
drive_c="$WINEPREFIX/drive_c"
snapshot() { find "$drive_c" -mindepth 1 | LC_ALL=C sort; }

snapshot >"$x_session_work/before"
wine "$setup" /S
wineserver -w

snapshot >"$x_session_work/installed"
LC_ALL=C comm -13 "$x_session_work/before" "$x_session_work/installed" >"$x_session_work/added"
program=$(grep '/Programs/Tavrin A=1/tavrin\.exe$' "$x_session_work/added" || true)
[[ -n "$program" ]] || { echo "no tavrin.exe installed; new files:"; cat "$x_session_work/added"; exit 1; }
install_dir=$(dirname "$program")
(cd "$install_dir" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | LC_ALL=C sort) >"$x_session_work/installed_files"
unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort >"$x_session_work/zip_files"
if ! diff "$x_session_work/zip_files" "$x_session_work/installed_files"; then
  echo "the installed files are not the zip's (< zip only, > installed only)"
  exit 1
fi
[[ -f "$install_dir/uninstall.exe" ]] || { echo "no uninstaller installed"; exit 1; }
grep -q '/Start Menu/Programs/Tavrin A=1\.lnk$' "$x_session_work/added" || { echo "no Start-menu entry"; exit 1; }
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || { echo "no uninstall entry"; exit 1; }
echo "installed: the zip's $(wc -l <"$x_session_work/zip_files") files and the uninstaller; $(wc -l <"$x_session_work/added") files and folders in all, with a Start-menu entry and an uninstall entry"

launch_exe "$program"
echo "the installed program shows its window, ${client_width}x${client_height}"
close_by_close_box

uninstaller=$(wine reg query "$uninstall_key" /v UninstallString | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r"')
wine "$uninstaller" /S
# The uninstaller runs from a copy of itself in the temporary folder; wait until it is done.
wineserver -w

snapshot >"$x_session_work/after"
# A folder above the install folder that the installer had to make (a fresh prefix has no
# AppData/Local/Programs) is the user's to keep, as on Windows.
left=$(LC_ALL=C comm -12 "$x_session_work/added" "$x_session_work/after" \
  | while read -r path; do [[ "$install_dir" == "$path"/* ]] || echo "$path"; done)
[[ -z "$left" ]] || { echo "left behind by the uninstaller:"; echo "$left"; exit 1; }
if wine reg query "$uninstall_key" >/dev/null 2>&1; then echo "the uninstall entry is still there"; exit 1; fi
echo "uninstalled: none of the installed files, nor the entries, are left"
