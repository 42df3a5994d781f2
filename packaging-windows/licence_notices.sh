#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: licence_notices.sh STAGE QT_PREFIX QT_VERSION VERSION
#
# Adds to STAGE/LICENSES (which already holds the program's own licence) the notices of what else the zip
# carries: Qt, the third-party code that Qt's build compiles into its DLLs, Qt's French translations and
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
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
gcc_package=gcc-mingw-w64-x86-64-posix-runtime
mingw_package=mingw-w64-x86-64-dev
translations_package=qt6-translations-l10n
translations_source_version=$(dpkg-query -W -f='${source:Version}' $translations_package)
# The catalogue must be of the Qt it translates.
[[ "$translations_source_version" == "$qt_version"-* ]] \
  || { echo "licence_notices.sh: $translations_package $translations_source_version is not of Qt $qt_version" >&2; exit 1; }

# Prints the stanzas of a machine-readable Debian copyright file whose Files field lists one of the given
# patterns exactly, then the text of each licence they name that the file gives in a paragraph of its own.
copyright_extract() {
  local copyright=$1
  shift
  awk -v wanted="$(printf '%s\n' "$@")" '
    BEGIN { RS = ""; FS = "\n"; n = split(wanted, list, "\n"); for (i = 1; i <= n; i++) want[list[i]] = 1 }
    $1 ~ /^License:/ { name = substr($1, 10); sub(/^ +/, "", name); text[name] = $0; next }
    $1 ~ /^Files:/ {
      matched = 0
      for (i = 1; i <= NF; i++) {
        line = $i
        if (i == 1) sub(/^Files:/, "", line)
        else if (line !~ /^[ \t]/) break
        gsub(/^[ \t]+|[ \t]+$/, "", line)
        if (line in want) matched = 1
      }
      if (!matched) next
      stanzas = stanzas $0 "\n\n"
      for (i = 1; i <= NF; i++) if ($i ~ /^License:/) {
        names = substr($i, 10); gsub(/ (and|or) /, "\n", names)
        k = split(names, parts, "\n")
        for (j = 1; j <= k; j++) { gsub(/^ +| +$/, "", parts[j]); if (parts[j] != "") named[parts[j]] = 1 }
      }
    }
    END {
      if (stanzas == "") exit 1
      printf "%s", stanzas
      for (name in named) if (name in text) print text[name] "\n"
    }' "$copyright"
}

# The cross Qt's feature switches: 1 for on, -1 for off (qconfig-bootstrapped.h is for Qt's own tools).
declare -A feature=()
while read -r name value; do
  feature[$name]=$value
done < <(find "$qt_prefix/include/QtCore" "$qt_prefix/include/QtGui" -name '*config*.h' \
  ! -name qconfig-bootstrapped.h -exec cat {} + \
  | sed -n 's/^#define QT_FEATURE_\([a-z0-9_]*\) \(-\?1\)$/\1 \2/p')
on() {
  [[ -n "${feature[$1]:-}" ]] || { echo "licence_notices.sh: Qt has no feature $1" >&2; exit 1; }
  [[ "${feature[$1]}" == 1 ]]
}
bundled() { on "$1" && ! on "system_$2"; }

# The version a DLL states of itself, where it does.
stated_version() {
  local pattern=$1 dll
  for dll in "$stage"/*.dll; do
    strings -a "$dll" | sed -n "s/$pattern/\1/p" | head -n1
  done | head -n1
}

index_rows=()
# Writes one component's notice and adds its row to the index: NAME, VERSION, DLL, FILE, then the Debian
# copyright file and the patterns of its stanzas.
notice() {
  local name=$1 version=$2 dll=$3 file=$4 copyright=$5
  shift 5
  {
    echo "$name, in $dll. From Debian's copyright record of its source:"
    echo
    copyright_extract "$copyright" "$@"
  } >"$out/$file" || { echo "licence_notices.sh: no entry for $name in $copyright" >&2; exit 1; }
  index_rows+=("$name|$version|$dll|$file")
}

bundled_in="bundled in Qt $qt_version's source"
zlib_version=$(stated_version '^ inflate \([0-9.]*\) Copyright.*')
pcre2_version=$(stated_version '^\(10\.[0-9]*\) [0-9-]*$')
png_version=$(stated_version '^libpng version \([0-9.]*\)$')

! on system_zlib && notice zlib "${zlib_version:-$bundled_in}" Qt6Core.dll zlib.txt "$qt_copyright" \
  'src/3rdparty/zlib/src/*'
bundled regularexpression pcre2 && notice PCRE2 "${pcre2_version:-$bundled_in}" Qt6Core.dll PCRE2.txt "$qt_copyright" \
  'src/3rdparty/pcre2/src/*' 'src/3rdparty/pcre2/src/sljit/*'
bundled doubleconversion doubleconversion && notice double-conversion "$bundled_in" Qt6Core.dll \
  double-conversion.txt "$qt_copyright" 'src/3rdparty/double-conversion/*'
on easingcurve && notice "Robert Penner's easing equations" "$bundled_in" Qt6Core.dll easing.txt "$qt_copyright" \
  'src/3rdparty/easing/*'
{ on cborstreamreader || on cborstreamwriter; } && notice TinyCBOR "$bundled_in" Qt6Core.dll TinyCBOR.txt \
  "$qt_copyright" 'src/3rdparty/tinycbor/*'
# QCryptographicHash's algorithms and the Unicode and CLDR tables are always part of QtCore.
notice "MD4 and MD5" "$bundled_in" Qt6Core.dll MD4-MD5.txt "$qt_copyright" 'src/3rdparty/md4/*'
notice "SHA-2 (RFC 6234)" "$bundled_in" Qt6Core.dll SHA-2.txt "$qt_copyright" 'src/3rdparty/rfc6234/*'
notice "SHA-3 (Keccak)" "$bundled_in" Qt6Core.dll SHA-3.txt "$qt_copyright" \
  'src/3rdparty/sha3/*' 'src/3rdparty/sha3/brg_endian.h'
notice "Unicode character and CLDR locale data" "$bundled_in" Qt6Core.dll Unicode.txt "$qt_copyright" \
  'src/corelib/text/qlocale_data_p.h'
bundled png png && notice libpng "${png_version:-$bundled_in}" Qt6Gui.dll libpng.txt "$qt_copyright" \
  'src/3rdparty/libpng/*.c'
bundled harfbuzz harfbuzz && notice HarfBuzz "$bundled_in" Qt6Gui.dll HarfBuzz.txt "$qt_copyright" \
  'src/3rdparty/harfbuzz-ng/*' 'src/3rdparty/harfbuzz-ng/src/hb-ucd.cc'
bundled textmarkdownreader textmarkdownreader && notice MD4C "$bundled_in" Qt6Gui.dll MD4C.txt "$qt_copyright" \
  'src/3rdparty/md4c/*'

# Qt itself: its copyright and the LGPL, version 3, under which it is used here.
{
  echo "Qt $qt_version (Core, Gui, Widgets and the qwindows, Windows Vista style and ICO plugins), used under the"
  echo "GNU Lesser General Public License, version 3 (LGPL-3.0.txt), which builds on the GNU General Public"
  echo "License, version 3 (GPL-3.0-or-later.txt). From Debian's copyright record of its source:"
  echo
  copyright_extract "$qt_copyright" '*'
} >"$out/Qt.txt"
cp "$common_licenses/LGPL-3" "$out/LGPL-3.0.txt"

# Qt's French texts (qtbase_fr.qm), from Debian's binary package of Qt's translations.
notice "Qt's French translations" "Qt $qt_version, Debian's $translations_package $translations_source_version" \
  translations/qtbase_fr.qm Qt-translations.txt "$translations_copyright" '*'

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
styles/qwindowsvistastyle.dll, imageformats/qico.dll. Under the GNU Lesser General Public License,
version 3 (LGPL-3.0.txt, with the GNU GPL version 3 it builds on, GPL-3.0-or-later.txt); the
copyright holders are in Qt.txt. You may replace these DLLs with your own build of Qt.

Third-party code that Qt's build compiles into its DLLs, Qt's translations, and the compiler's
runtime:

EOF
  for row in "${index_rows[@]}"; do
    IFS='|' read -r name version dll file <<<"$row"
    printf -- '- %s, %s\n  in %s; notice: %s\n' "$name" "$version" "$dll" "$file"
  done
  cat <<EOF

Where the source is
-------------------

Qt and the third-party code in it are built, unchanged, from Debian's source package qt6-base,
version $qt_source_version (Debian 12, "bookworm": apt-get source qt6-base=$qt_source_version, or
from the Debian archive), cross-compiled for Windows by scripts/build-windows-qt, which holds every
configure option used and rebuilds these DLLs. That script is in tavrin-$version.tar.gz, the source
of Tavrin A=1 $version, published beside this program's zip and installer. qtbase_fr.qm is
Debian's, from the source package qt6-translations, version $translations_source_version
(apt-get source qt6-translations=$translations_source_version). The compiler's runtime DLLs are
Debian's own, from the packages named above (source packages gcc-mingw-w64 and mingw-w64).
EOF
} >"$out/README.txt"
echo "Licence notices: $(cd "$out" && printf "%s " *)"
