#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: licence_notices.sh STAGE QT_PREFIX QT_VERSION VERSION
#
# Adds to STAGE/LICENSES (which already holds the program's own licence) the notices of what else the zip
# carries: Qt, the third-party code that Qt's build compiles into its DLLs, Qt's translations and
# the compiler's runtime DLLs, with an index, README.txt, that names each one, its version and where its
# source is, the program's own (tavrin-VERSION.tar.gz) included. The texts are taken
# from Debian's copyright files of the packages these come from, so they match the versions built; which of
# Qt's bundled components count is read from the cross Qt's own feature switches.
set -euo pipefail
stage=$1 qt_prefix=$2 qt_version=$3 version=$4
out="$stage/LICENSES"
mkdir -p "$out"

qt_copyright=/usr/share/doc/qt6-base-dev/copyright
gcc_copyright=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
mingw_copyright=/usr/share/doc/mingw-w64-x86-64-dev/copyright
translations_copyright=/usr/share/doc/qt6-translations-l10n/copyright
common_licenses=/usr/share/common-licenses
for file in "$qt_copyright" "$gcc_copyright" "$mingw_copyright" "$translations_copyright" "$common_licenses/LGPL-3"; do
  [[ -f "$file" ]] || { echo "licence_notices.sh: $file is missing" >&2; exit 1; }
done
version_of() { dpkg-query -W -f='${Version}' "$1"; }
gcc_package=gcc-mingw-w64-x86-64-posix-runtime
mingw_package=mingw-w64-x86-64-dev
translations_package=qt6-translations-l10n
translations_source_version=$(dpkg-query -W -f='${source:Version}' $translations_package)
# The catalogue must be of the Qt it translates.
[[ "$translations_source_version" == "$qt_version"-* ]] \
  || { echo "licence_notices.sh: $translations_package $translations_source_version is not of Qt $qt_version" >&2; exit 1; }

# shellcheck source=packaging/common/qt_notices.sh
source "$(dirname "$0")/../common/qt_notices.sh"
read_qt_features "$qt_prefix"
qt_bundled_notices Qt6Core.dll Qt6Gui.dll "$stage"/*.dll

# Qt itself: its copyright and the LGPL, version 3, under which it is used here.
{
  echo "Qt $qt_version (Core, Gui, Widgets and the qwindows, Windows styles and ICO plugins), used under the"
  echo "GNU Lesser General Public License, version 3 (LGPL-3.0.txt), which builds on the GNU General Public"
  echo "License, version 3 (GPL-3.0-or-later.txt). From Debian's copyright record of its source:"
  echo
  copyright_extract "$qt_copyright" '*'
} >"$out/Qt.txt"
cp "$common_licenses/LGPL-3" "$out/LGPL-3.0.txt"

# Qt's texts in the program's languages (translations/qtbase_*.qm), from Debian's binary package of Qt's
# translations.
catalogues=$(cd "$stage/translations" && printf '%s, ' qtbase_*.qm)
notice "Qt's translations" "Qt $qt_version, Debian's $translations_package $translations_source_version" \
  "translations/ (${catalogues%, })" Qt-translations.txt "$translations_copyright" '*'

# The GCC runtime: GPL-3.0 with the GCC Runtime Library Exception, whose text Debian's record holds.
{
  echo "libstdc++ and libgcc (libstdc++-6.dll, libgcc_s_seh-1.dll), part of GCC: the GNU General Public"
  echo "License, version 3 or later (GPL-3.0-or-later.txt), with the GCC Runtime Library Exception, version 3.1:"
  echo
  # From its title to the blank line that ends its last section.
  awk '/^GCC RUNTIME LIBRARY EXCEPTION$/ { copying = 1 } copying { print }
    /^2\. No Weakening/ { last = 1; next } last && /^$/ && ++blanks == 2 { exit }' "$gcc_copyright"
} >"$out/GCC-runtime.txt"
grep -q '^2\. No Weakening of GCC Copyleft' "$out/GCC-runtime.txt" \
  || { echo "licence_notices.sh: no GCC Runtime Library Exception in $gcc_copyright" >&2; exit 1; }
gcc_version=$(version_of $gcc_package)
index_rows+=("libstdc++ and libgcc (GCC)|GCC ${gcc_version%%-*}, Debian's $gcc_package $gcc_version|libstdc++-6.dll, libgcc_s_seh-1.dll|GCC-runtime.txt")

notice winpthreads "mingw-w64, Debian's $mingw_package $(version_of $mingw_package)" libwinpthread-1.dll \
  winpthreads.txt "$mingw_copyright" 'mingw-w64-libraries/winpthreads/*' \
  'mingw-w64-libraries/winpthreads/include/pthread.h' 'mingw-w64-libraries/winpthreads/src/clock.c' \
  'mingw-w64-libraries/winpthreads/src/libgcc/dll_math.c'

{
  cat <<EOF
Licences of Tavrin A=1 for 64-bit Windows and of what comes with it
====================================================================

Tavrin A=1 (tavrin.exe) is free software under the GNU General Public License, version 3 or
later: GPL-3.0-or-later.txt. Its source is tavrin-$version.tar.gz, published beside this
program's zip and installer.

Beside it are Qt's DLLs and plugins and the compiler's runtime DLLs, each under its own licence.

Qt $qt_version: Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll,
styles/qmodernwindowsstyle.dll, imageformats/qico.dll. Under the GNU Lesser General Public License,
version 3 (LGPL-3.0.txt, with the GNU GPL version 3 it builds on, GPL-3.0-or-later.txt); the
copyright holders are in Qt.txt. You may replace these DLLs with your own build of Qt.

Third-party code that Qt's build compiles into its DLLs, Qt's translations, and the compiler's
runtime:

EOF
  list_notices
  cat <<EOF

Where the source is
-------------------

EOF
  qt_source_offer windows "cross-compiled for Windows into these DLLs" \
    "tavrin-$version.tar.gz, the source of Tavrin A=1 $version, published beside this program's zip and installer"
  cat <<EOF
The qtbase_*.qm files are Debian's, from the source package qt6-translations, version $translations_source_version
(apt-get source qt6-translations=$translations_source_version). The compiler's runtime DLLs are
Debian's own, from the packages named above (source packages gcc-mingw-w64 and mingw-w64).
EOF
} >"$out/README.txt"
echo "Licence notices: $(cd "$out" && printf "%s " *)"
