#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: installer_under_wine.sh SETUP.exe PREFIX WINDOW_PROBE.exe ZIP
#
# Installs silently into the Wine prefix, checks the files (the zip's, licence notices included, and the
# uninstaller), the Start-menu entry and the "Apps & features" entry, and starts the installed program.
# While it runs, a silent reinstall and a silent uninstall must stop with a non-zero status and change
# nothing. Once it is closed, a reinstall succeeds, and a silent uninstall leaves none of the installed
# files, nor the entries, in the prefix.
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
entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
for value in DisplayName DisplayVersion DisplayIcon Publisher EstimatedSize; do
  grep -q "^ *$value " <<<"$entry" || { echo "the uninstall entry has no $value"; exit 1; }
done
# The shortcut's description, which Explorer shows as its tip; a .lnk holds its strings in UTF-16.
shortcut_text=$(tr -d '\0' <"$(grep '/Start Menu/Programs/Tavrin A=1\.lnk$' "$x_session_work/added")")
grep -aqF "Letter sum and ROT13 of a word" <<<"$shortcut_text" || { echo "the Start-menu entry has no description"; exit 1; }
echo "installed: the zip's $(wc -l <"$x_session_work/zip_files") files and the uninstaller; $(wc -l <"$x_session_work/added") files and folders in all, with a Start-menu entry and an uninstall entry"

uninstaller=$(wine reg query "$uninstall_key" /v UninstallString | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r"')
windows_install_dir=$(wine winepath -w "$install_dir" 2>/dev/null | tr -d '\r')
shortcut=$(grep '/Start Menu/Programs/Tavrin A=1\.lnk$' "$x_session_work/added")
# Every installed file and folder with its size and time, the shortcut's, and the uninstall entry.
state() {
  find "$install_dir" "$shortcut" -printf '%p %s %T@\n' | LC_ALL=C sort
  wine reg query "$uninstall_key" 2>&1 | tr -d '\r'
}
# The uninstaller runs from a copy of itself in the temporary folder, and what was started returns at once;
# wait for that copy (the program may still run, so not for the whole wineserver).
wait_for_uninstaller_copy() {
  local _
  for _ in $(seq 120); do
    pgrep -f '~nsu[^/]*\.tmp' >/dev/null || return 0
    sleep 0.5
  done
  echo "the uninstaller's copy still ran after a minute"
  return 1
}

launch_exe "$program"
echo "the installed program shows its window, ${client_width}x${client_height}"
state >"$x_session_work/state_running"
unchanged() {
  if ! state | diff "$x_session_work/state_running" - >"$x_session_work/state_diff"; then
    echo "FAILED: $1 changed the installed program while it ran:"
    cat "$x_session_work/state_diff"
    exit 1
  fi
}
status=0
wine "$setup" /S || status=$?
((status != 0)) || { echo "FAILED: a silent reinstall went on while the program ran (status 0)"; exit 1; }
unchanged "a silent reinstall"
echo "while the program runs, a silent reinstall stops with status $status and changes nothing"
wine "$uninstaller" /S
wait_for_uninstaller_copy
unchanged "a silent uninstall"
# Run in place (_?=), the uninstaller's own status can be seen. _?= takes the rest of the command line, spaces
# and all, unquoted, which a batch file can pass and wine's own quoting of arguments cannot.
printf '@"%s" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$uninstaller" "$windows_install_dir" >"$x_session_work/uninstall_in_place.bat"
status=0
wine cmd /c "$(wine winepath -w "$x_session_work/uninstall_in_place.bat" 2>/dev/null | tr -d '\r')" || status=$?
((status != 0)) || { echo "FAILED: a silent uninstall went on while the program ran (status 0)"; exit 1; }
unchanged "a silent uninstall run in place"
echo "while the program runs, a silent uninstall stops with status $status and changes nothing"
close_by_close_box

wine "$setup" /S
wineserver -w
echo "with the program closed, a silent reinstall succeeds"
(cd "$install_dir" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | LC_ALL=C sort) \
  | diff "$x_session_work/zip_files" - || { echo "the reinstalled files are not the zip's"; exit 1; }

wine "$uninstaller" /S
wineserver -w

snapshot >"$x_session_work/after"
# A folder above the install folder that the installer had to make (a fresh prefix has no
# AppData/Local/Programs) is the user's to keep, as on Windows.
left=$(LC_ALL=C comm -12 "$x_session_work/added" "$x_session_work/after" \
  | while read -r path; do [[ "$install_dir" == "$path"/* ]] || echo "$path"; done)
[[ -z "$left" ]] || { echo "left behind by the uninstaller:"; echo "$left"; exit 1; }
if wine reg query "$uninstall_key" >/dev/null 2>&1; then echo "the uninstall entry is still there"; exit 1; fi
echo "uninstalled: none of the installed files, nor the entries, are left"
