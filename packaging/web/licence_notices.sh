#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: licence_notices.sh SITE QT_PREFIX QT_VERSION TEXT_FONT FIELD_FONT SOURCE_TARBALL
#
# Adds to SITE/LICENSES (which already holds the program's own licence) the notices of what else the page
# carries: Qt and the third-party code its build compiles in, emscripten's runtime, and the two fonts, with
# an index, README.txt, naming each one, its version and where its source is.
# SOURCE_TARBALL is the program's source, by its path inside SITE. The texts are Debian's copyright records
# of the packages these come from, so they match the versions built.
set -euo pipefail
site=$1 qt_prefix=$2 qt_version=$3 text_font=$4 field_font=$5 source_tarball=$6
out="$site/LICENSES"
mkdir -p "$out"
# The patches scripts/build-qt applies to Qt's source for the page, by their paths in the program's source.
qt_patches=()
for patch in "$(dirname "$0")"/qt-patches/*.patch; do
  qt_patches+=("packaging/web/qt-patches/$(basename "$patch")")
done

qt_copyright=/usr/share/doc/qt6-base-dev/copyright
emscripten_copyright=/usr/share/doc/emscripten/copyright
font_package=$(dpkg-query -S "$(realpath "$field_font")" | cut -d: -f1)
font_copyright=/usr/share/doc/$font_package/copyright
text_font_package=$(dpkg-query -S "$(realpath "$text_font")" | cut -d: -f1)
text_font_copyright=/usr/share/doc/$text_font_package/copyright
common_licenses=/usr/share/common-licenses
for file in "$qt_copyright" "$emscripten_copyright" "$font_copyright" "$text_font_copyright" \
  "$common_licenses/LGPL-3"; do
  [[ -f "$file" ]] || { echo "licence_notices.sh: $file is missing" >&2; exit 1; }
done
version_of() { dpkg-query -W -f='${Version}' "$1"; }

# shellcheck source=packaging/common/qt_notices.sh
source "$(dirname "$0")/../common/qt_notices.sh"
read_qt_features "$qt_prefix"
qt_bundled_notices tavrin.wasm tavrin.wasm "$site/tavrin.wasm"

{
  echo "Qt $qt_version (Core, Gui, Widgets and the wasm platform plugin, in tavrin.wasm, and its loader"
  echo "qtloader.js), used under the GNU Lesser General Public License, version 3 (LGPL-3.0.txt), which builds"
  echo "on the GNU General Public License, version 3 (GPL-3.0-or-later.txt). From Debian's copyright record of"
  echo "its source:"
  echo
  copyright_extract "$qt_copyright" '*'
} >"$out/Qt.txt"
cp "$common_licenses/LGPL-3" "$out/LGPL-3.0.txt"

# Emscripten's JavaScript runtime (tavrin.js) and the C and C++ libraries it compiles in (musl, libc++,
# libc++abi, compiler-rt, its allocator): Debian's whole record, which has every one of their licences.
{
  echo "Emscripten's runtime, in tavrin.js and tavrin.wasm. Debian's copyright record of emscripten:"
  echo
  cat "$emscripten_copyright"
} >"$out/Emscripten.txt"
emscripten_version=$(version_of emscripten)
index_rows+=("Emscripten's runtime (its JavaScript, musl, libc++, libc++abi, compiler-rt)|emscripten ${emscripten_version%%+*}, Debian's emscripten $emscripten_version|tavrin.js, tavrin.wasm|Emscripten.txt")

# The page has none of the system's fonts: the program brings its two faces, a subset of each in tavrin.wasm
# and each whole as a file of the page. Each face's notice: FACE ROLE PACKAGE COPYRIGHT NAME NOTICE.
font_notice() {
  local face=$1 role=$2 package=$3 copyright=$4 name=$5 notice=$6 version
  {
    echo "$(basename "$face"), the font of the window's $role, a subset of it in tavrin.wasm and the whole"
    echo "face as $(basename "$face"). Debian's copyright record of $package:"
    echo
    cat "$copyright"
  } >"$out/$notice"
  version=$(version_of "$package")
  index_rows+=("$name|${version#*:}, Debian's $package $version|tavrin.wasm, $(basename "$face")|$notice")
}
font_notice "$text_font" text "$text_font_package" "$text_font_copyright" "DejaVu Sans" DejaVu.txt
font_notice "$field_font" fields "$font_package" "$font_copyright" "Liberation Sans Bold" Liberation.txt

{
  cat <<EOT
Licences of Tavrin A=1 for the web and of what comes with it
============================================================

Tavrin A=1 (tavrin.html, tavrin.wasm, tavrin.js) is free software under the GNU General Public
License, version 3 or later: GPL-3.0-or-later.txt. Its source comes with it, in
$source_tarball.

Qt $qt_version is compiled into tavrin.wasm, and qtloader.js is Qt's. Under the GNU Lesser General
Public License, version 3 (LGPL-3.0.txt, with the GNU GPL version 3 it builds on,
GPL-3.0-or-later.txt); the copyright holders are in Qt.txt. You may relink the program with your own
build of Qt: the program's source and the script that builds this Qt are in the source above.

Third-party code that Qt's build compiles in, emscripten's runtime and the fonts:

EOT
  list_notices
  cat <<EOT

Where the source is
-------------------

EOT
  qt_source_offer wasm "compiled to WebAssembly into tavrin.wasm" "$source_tarball, the source of Tavrin A=1" \
    "${qt_patches[@]}"
  cat <<EOT
Emscripten and the fonts are Debian's own, from the packages named above
(source packages emscripten, $(dpkg-query -W -f='${source:Package}' "$text_font_package") and $(dpkg-query -W -f='${source:Package}' "$font_package")).
EOT
} >"$out/README.txt"
echo "Licence notices: $(cd "$out" && printf "%s " *)"
