#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian package, starts the installed program under a window manager, waits for its window,
# closes it, and removes the package again. A package for another processor (a cross build's, installed beside
# the host's packages through multiarch) has its program started under qemu-user.
# usage: check_deb_package.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
as_root=()
((EUID == 0)) || as_root=(sudo)

source "$(dirname "$0")/../../../test_support/sessions/x_session.sh"
remove_package() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq tavrin >/dev/null || true
    end_x_session
}
trap remove_package EXIT

echo "Depends: $(dpkg-deb -f "$package" Depends)"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "$package" >/dev/null
installed=$(command -v tavrin)
[[ "$installed" == /usr/bin/tavrin ]] || { echo "tavrin is not installed in /usr/bin"; exit 1; }
[[ -f /usr/share/applications/org.tavrin.TavrinA1.desktop ]] || { echo "no desktop entry"; exit 1; }

launcher=$installed emulator=""
architecture=$(dpkg-deb -f "$package" Architecture)
if [[ "$architecture" != all && "$architecture" != "$(dpkg --print-architecture)" ]]; then
    emulator=qemu-$(dpkg-architecture -a "$architecture" -q DEB_HOST_GNU_CPU 2>/dev/null)
    launcher="$x_session_work/tavrin-under-qemu"
    printf '#!/bin/sh\nexec %s %s "$@"\n' "$emulator" "$installed" >"$launcher"
    chmod +x "$launcher"
fi

start_x_session
launch_program "$launcher"
close_and_expect_exit "$window" "$program_pid"
echo "installed $(basename "$package"), started $installed${emulator:+ under $emulator}, saw its window, closed it"
