#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch root and validates what a desktop reads: the desktop entry, the AppStream
# metadata and the icons. usage: validate_installed_files.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
app_id=org.tavrin.TavrinA1

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"

[[ -x "$usr/bin/tavrin" ]] || { echo "no program in bin/"; exit 1; }
desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop"
"$(dirname "$0")/validate_metainfo.sh" "$usr/share/metainfo/$app_id.metainfo.xml"
"$(dirname "$0")/validate_metainfo.sh" "$root"

# The menu starts what the package installs; desktop-file-validate does not look.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -n "$program" && -x "$usr/bin/$program" ]] || { echo "the desktop entry starts '$program', which is not installed"; exit 1; }

# The entry names its icon by the application id; the 48 px one is the program's icon, in a palette.
grep -qx "Icon=$app_id" "$desktop"
for size in 48 96 192; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    description=$(file -b "$icon")
    [[ "$description" == "PNG image data, $size x $size, "[1248]"-bit colormap"* ]] || { echo "$icon: $description"; exit 1; }
done

# The store's one-line summary is the README's.
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$usr/share/metainfo/$app_id.metainfo.xml")
grep -qF "$summary" "$source_dir/README.md" || { echo "the README does not carry the summary '$summary'"; exit 1; }
echo "desktop entry, metadata and icons valid"
