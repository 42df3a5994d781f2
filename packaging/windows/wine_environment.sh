# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced with the path of a Wine prefix: points Wine at that prefix alone and keeps it from touching the
# user's home. Mono, Gecko and the desktop-menu builder are off, so a fresh prefix asks nothing and writes
# no menu entries outside itself.
wine_prefix=$(realpath -m "$1")
export WINEPREFIX="$wine_prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# Wine keeps a few files of its own under the home folder (fonts cache, desktop files): give it one.
export HOME="$wine_prefix.home"
export XDG_CACHE_HOME="$HOME/.cache" XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"

# Makes the prefix if it is missing; wineboot ends with the prefix's wineserver stopped.
make_wine_prefix() {
    [[ -f "$WINEPREFIX/system.reg" ]] && return 0
    wineboot --init >/dev/null 2>&1
    wineserver -w
}
