#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: installer_pages_under_wine.sh SETUP.exe PREFIX WINDOW_PROBE.exe CONTROL_TEXTS.exe
#
# Goes through the installer's pages as a user would, with Enter: the licence shown as information, with
# "Next" and nothing to accept, the project's own branding, and a finish page whose "Run Tavrin A=1",
# ticked, starts the installed program. Then uninstalls silently, leaving the prefix as it was.
set -euo pipefail
setup=$1 control_texts=$4
source "$(dirname "$0")/wine_session.sh" "$2" "$3"
setup_title="Tavrin A=1 Setup"

# Prints the texts of the installer's window's controls, one a line; none while it has no window.
setup_texts() {
    wine "$control_texts" "$setup_title" 2>/dev/null | tr -d '\r' || true
}
# Waits up to 30 seconds for the installer's window to show a control with the given text; prints its texts.
page_with() {
    local deadline=$((SECONDS + 30)) texts
    until texts=$(setup_texts); grep -qxF -- "$1" <<<"$texts"; do
        if ((SECONDS >= deadline)); then
            echo "no page with '$1'; the last one held:" >&2
            printf '%s\n' "$texts" >&2
            return 1
        fi
        sleep 0.1
    done
    printf '%s\n' "$texts"
}
has() { grep -qF -- "$2" <<<"$1" && echo yes || echo no; }
# Presses Enter in the installer's window, made the active one first so that the key cannot go elsewhere.
press_enter() {
    xdotool search --onlyvisible --name "^$setup_title" windowactivate --sync 2>/dev/null || true
    xdotool key Return
}

# A page's checks are made of the texts read at once, again until they all hold: a page comes up control by
# control, and what it must not show is absent from it only once it shows all it must.
licence_checks() {
    local licence
    licence=$(setup_texts)
    expect '"I Agree" on the licence page' "$(has "$licence" "I &Agree")" no
    expect "the licence page says it need not be accepted" "$(has "$licence" "You need not accept this licence")" yes
    expect "the footer names Tavrin A=1 1.0.0" "$(has "$licence" "Tavrin A=1 1.0.0")" yes
    expect "the footer names Nullsoft" "$(has "$licence" Nullsoft)" no
}
# The Next button is relabelled "Finish" before the finish page's own controls are there.
finish_checks() {
    local finish
    finish=$(setup_texts)
    expect '"Run Tavrin A=1" on the finish page' "$(has "$finish" "Run Tavrin A=1")" yes
    expect '"Finish" on the finish page' "$(has "$finish" "&Finish")" yes
}

wine "$setup" >"$x_session_work/setup.log" 2>&1 &
page_with "&Next >" >/dev/null
expect_all_within 30 licence_checks
press_enter
page_with "Destination Folder" >/dev/null
press_enter
# After the files are installed, which a loaded machine takes its time over.
expect_all_within 120 finish_checks
press_enter

# Started by the installer, so waited for, not launched; closed through the window manager.
started=no
wait_until 30 window_present && started=yes
expect "the ticked \"Run Tavrin A=1\" started the program" "$started" yes
if [[ $started == yes ]]; then
    wmctrl -i -c "$(x_window_of_exe)"
    wait_until 10 windows_shown 0 || true
fi

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.tavrin.TavrinA1'
uninstaller=$(wine reg query "$uninstall_key" /v UninstallString | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r"')
wine "$uninstaller" /S
wineserver -w
if wine reg query "$uninstall_key" >/dev/null 2>&1; then echo "FAILED: still installed"; failures=$((failures + 1)); fi
((failures == 0)) || { cat "$x_session_work/setup.log"; exit 1; }
